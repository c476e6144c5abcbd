#pragma once
// "Print nesting plans": chooses the plans of the current order to print.
// Its action ("Options" or a double-click) opens the print page of the
// options and leaves the list as it is; "Print" fills m_arPrint with the
// plans of the selected rows, in list order, and ends with OK.
#include <vector>

#include "CNestingPlanListDlg.h"

class CPrintNestingPlansDlg : public CNestingPlanListDlg {
    Q_OBJECT
public:
    explicit CPrintNestingPlansDlg(CVornakApp& app, QWidget* parent = nullptr);

    std::vector<int> m_arPrint;  // the chosen plans, in list order

    void accept() override;

protected:
    void OnInitDialog() override;
    void DoAction() override;
    int HelpContext() const override { return 5; }
};
