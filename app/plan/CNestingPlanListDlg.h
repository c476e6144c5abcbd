#pragma once
// The plan list dialog (dialog 105): the nesting plans of the current order,
// one row per plan, sortable by any column, beside a small drawing of the
// plan whose row is current. The dialogs that open, print or delete plans
// derive from it: each sets the caption and the two button texts, and
// supplies the action of the first button (also run by a double-click).
#include <QDialog>
#include <QString>
#include <memory>

#include "CNestingPlanList.h"
#include "Records.h"

class CListCtrlSort;
class CVornakApp;
class QPushButton;
namespace Ui {
class CNestingPlanListDlg;
}

class CNestingPlanListDlg : public QDialog {
    Q_OBJECT
public:
    CNestingPlanListDlg(CVornakApp& app, QWidget* parent = nullptr);
    ~CNestingPlanListDlg() override;

    // Set, and not empty, before the dialog runs.
    QString m_strTitle;    // caption
    QString m_strButton1;  // the action button
    QString m_strButton2;  // the "all" button

    // Runs the dialog; IDOK or IDCANCEL.
    int DoModal();

    CListCtrlSort& List() const;
    // The plan a list row shows (by its number), with a copy of the plan
    // when `plan` is given; -1 for a row out of range.
    int GetPlanOfRow(int row, CCart* plan = nullptr) const;

protected:
    virtual void OnInitDialog();
    // The current row changed (or the selection did).
    virtual void OnItemchangedList();
    // The first button and a double-click on a row; nothing in the base.
    virtual void DoAction() {}
    // The "all" button; nothing in the base.
    virtual void OnAll() {}
    // Help context of the Help button and F1.
    virtual int HelpContext() const = 0;

    QPushButton* ActionButton() const;
    QPushButton* AllButton() const;
    QPushButton* OkButton() const;
    // The row whose plan the drawing shows: the focused row when it is
    // selected, else the last selected one; -1 when none.
    int CurrentRow() const;
    // The selected rows, in list order.
    std::vector<int> SelectedRows() const;

    CVornakApp& m_app;
    CNestingPlanList m_rows;

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Fills the list from m_rows in their present order.
    void ShowRows();
    // The list and the drawing.
    CListCtrlSort* ListWidget() const;
    QWidget* Preview() const;

private:
    void SetColumns();
    void OnColumnclickList(int column);
    void PaintPreview();

    std::unique_ptr<Ui::CNestingPlanListDlg> ui;
};
