/*
 * Ties the plan list's action to the application's list of open plans: the current row decides
 * whether the action button is enabled, while the action itself takes the whole selection and
 * closes the dialog.
 */
#include "COpenNestingPlansDlg.h"

#include <QPushButton>

#include "CListCtrlSort.h"
#include "CVornakApp.h"

COpenNestingPlansDlg::COpenNestingPlansDlg(CVornakApp& app, QWidget* parent) : CNestingPlanListDlg(app, parent) {}

void COpenNestingPlansDlg::OnInitDialog()
{
    CNestingPlanListDlg::OnInitDialog();
    OkButton()->hide();
    EnableOpen();
    AllButton()->setEnabled(
        CNestingPlanList::CanOpenAll(static_cast<int>(m_app.m_plans.size()), m_app.m_openPlans));
}

void COpenNestingPlansDlg::OnItemchangedList()
{
    EnableOpen();
    CNestingPlanListDlg::OnItemchangedList();
}

// "Open" is offered unless the current row's plan is open already.
void COpenNestingPlansDlg::EnableOpen()
{
    const int plan = GetPlanOfRow(CurrentRow());
    ActionButton()->setEnabled(!CNestingPlanList::IsOpen(plan, m_app.m_openPlans));
}

void COpenNestingPlansDlg::DoAction()
{
    m_arOpened = m_rows.TakeForOpening(SelectedRows(), m_app.m_openPlans);
    accept();
}

void COpenNestingPlansDlg::OnOpenAll()
{
    // Row -1 stands for every row, so the action that follows finds the whole list selected.
    List().SetCurSel(-1, true);
    DoAction();
}
