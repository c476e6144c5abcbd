#include "CDeleteNestingPlansDlg.h"

#include <QKeyEvent>
#include <QPushButton>

#include "CListCtrlSort.h"

CDeleteNestingPlansDlg::CDeleteNestingPlansDlg(CVornakApp& app, QWidget* parent)
    : CNestingPlanListDlg(app, parent), m_delete(app)
{
}

// The Delete key runs the action wherever the focus is in the dialog (the
// list passes the key on).
void CDeleteNestingPlansDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        if (ListWidget()->isEnabled()) DoAction();
        return;
    }
    CNestingPlanListDlg::keyPressEvent(event);
}

void CDeleteNestingPlansDlg::OnInitDialog() { CNestingPlanListDlg::OnInitDialog(); }

void CDeleteNestingPlansDlg::DoAction()
{
    CListCtrlSort* list = ListWidget();
    std::vector<bool> selected(static_cast<size_t>(m_rows.RowCount()), false);
    for (int row : SelectedRows()) selected[static_cast<size_t>(row)] = true;
    const int current = m_delete.DoAction(m_rows, selected);
    if (!m_delete.Asked()) return;
    ShowRows();
    if (m_rows.RowCount() == 0) {
        list->setEnabled(false);
        Preview()->setEnabled(false);
        ActionButton()->setEnabled(false);
        AllButton()->setEnabled(false);
        Preview()->update();
        return;
    }
    // The refused rows stay selected; the current row is the one before the
    // last deleted row.
    for (size_t row = 0; row < selected.size(); ++row)
        if (selected[row]) list->SetCurSel(static_cast<int>(row), true);
    list->SetCurSel(current, true);
    list->selectionModel()->setCurrentIndex(list->model()->index(current, 0), QItemSelectionModel::NoUpdate);
    list->EnsureVisible(current);
    Preview()->update();
}

void CDeleteNestingPlansDlg::OnDeleteAll()
{
    List().SetCurSel(-1, true);
    DoAction();
}
