#pragma once
// "Open Nesting Plan": chooses the plans of the current order to open in
// plan windows. Its action (the "Open" button, a double-click, or "Open
// All" after selecting every row) adds the chosen plans that are not open
// yet to the application's open plans and to m_arOpened, and ends the
// dialog with OK; the caller opens one window per entry of m_arOpened.
#include <vector>

#include "CNestingPlanListDlg.h"

class COpenNestingPlansDlg : public CNestingPlanListDlg {
    Q_OBJECT
public:
    explicit COpenNestingPlansDlg(CVornakApp& app, QWidget* parent = nullptr);

    std::vector<uint16_t> m_arOpened;  // plans the last action added, in list order

    // The "Open All" button: every row selected, then the action.
    void OnOpenAll();

protected:
    void OnInitDialog() override;
    void OnItemchangedList() override;
    void DoAction() override;
    void OnAll() override { OnOpenAll(); }
    int HelpContext() const override { return 3; }

private:
    void EnableOpen();
};
