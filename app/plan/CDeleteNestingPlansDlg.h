#pragma once
// "Delete Nesting Plan": deletes the chosen plans of the current order. Its
// action (the "Delete" button, a double-click, the Delete key, or "Delete
// All" after selecting every row) asks first, then deletes every selected
// plan whose rests no other order uses, giving its parts back to the order
// and its sheet or rest back to stock. The changes stay in memory: the
// caller writes them on OK and reads the order back on Cancel.
#include "CDeleteNestingPlans.h"
#include "CNestingPlanListDlg.h"

class CDeleteNestingPlansDlg : public CNestingPlanListDlg {
    Q_OBJECT
public:
    explicit CDeleteNestingPlansDlg(CVornakApp& app, QWidget* parent = nullptr);

    // The "Delete All" button: every row selected, then the action.
    void OnDeleteAll();

protected:
    void OnInitDialog() override;
    void DoAction() override;
    void OnAll() override { OnDeleteAll(); }
    int HelpContext() const override { return 4; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    CDeleteNestingPlans m_delete;
};
