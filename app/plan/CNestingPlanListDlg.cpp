/*
 * Lists the order's plans in sortable rows beside a drawn preview of the current one, as the base
 * of dialogs that act on the selected plans. DoModal fills the list and then runs the dialog; the
 * derived class supplies the actions behind the buttons. The list widget mirrors m_rows row by
 * row, so a change to m_rows has to be followed by ShowRows. A row leads to its plan through an
 * index into m_app.m_plans, which the preview uses and by which sorting finds the selection again.
 */
#include "CNestingPlanListDlg.h"
#include "UnitSettings.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <set>

#include "CListCtrlSort.h"
#include "CPlanLayout.h"
#include "KDrawPainter.h"
#include "CVornakApp.h"
#include "KPlatform.h"
#include "ui_CNestingPlanListDlg.h"

CNestingPlanListDlg::CNestingPlanListDlg(CVornakApp& app, QWidget* parent)
    : QDialog(parent), m_app(app), ui(new Ui::CNestingPlanListDlg)
{
    ui->setupUi(this);
    // The preview has no paint code of its own; eventFilter catches its paint events and draws the
    // plan.
    ui->preview->installEventFilter(this);
    connect(ui->list, &CListCtrlSort::ItemChanged, this, [this] { OnItemchangedList(); });
    connect(ui->list, &CListCtrlSort::ColumnClicked, this, [this](int column) { OnColumnclickList(column); });
    connect(ui->list, &CListCtrlSort::ItemDoubleClicked, this, [this] {
        if (CurrentRow() >= 0) DoAction();
    });
    connect(ui->buttonAction, &QPushButton::clicked, this, [this] { DoAction(); });
    connect(ui->buttonAll, &QPushButton::clicked, this, [this] { OnAll(); });
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, [this] { Platform().ShowHelp(HelpContext()); });
}

CNestingPlanListDlg::~CNestingPlanListDlg() = default;

int CNestingPlanListDlg::DoModal()
{
    // Called here and not in the constructor, where a virtual call would not reach the derived
    // class's override.
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

CListCtrlSort& CNestingPlanListDlg::List() const { return *ui->list; }
CListCtrlSort* CNestingPlanListDlg::ListWidget() const { return ui->list; }
QWidget* CNestingPlanListDlg::Preview() const { return ui->preview; }
QPushButton* CNestingPlanListDlg::ActionButton() const { return ui->buttonAction; }
QPushButton* CNestingPlanListDlg::AllButton() const { return ui->buttonAll; }
QPushButton* CNestingPlanListDlg::OkButton() const { return ui->buttonBox->button(QDialogButtonBox::Ok); }

void CNestingPlanListDlg::OnInitDialog()
{
    setWindowTitle(m_strTitle);
    SetColumns();
    m_rows.Load(m_app.m_plans);
    ShowRows();
    ui->list->SetCurSel(0, true);
    ui->list->setFocus();
    ui->buttonAction->setText(m_strButton1);
    ui->buttonAll->setText(m_strButton2);
}

void CNestingPlanListDlg::SetColumns()
{
    CListCtrlSort* list = ui->list;
    // Column widths are percentages of this: 600 pixels at 15 percent give 90. The division rounds
    // down.
    const int usable = list->UsableWidth();
    int col = 0;
    for (const CNestingPlanList::ColumnInfo& c : CNestingPlanList::Columns())
        list->InsertColumn(col++, QString::fromStdString(ColumnTitle(c.titleId, *pDB)), c.right ? CListCtrlSort::FmtRight : CListCtrlSort::FmtLeft,
                           usable * c.percent / 100);
    list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                           CListCtrlSort::ExHeaderDragDrop);
}

// Fills the list from the rows in their present order.
void CNestingPlanListDlg::ShowRows()
{
    CListCtrlSort* list = ui->list;
    // This drops the selection too, so callers restore what they need afterwards.
    list->DeleteAllItems();
    for (int r = 0; r < m_rows.RowCount(); ++r) {
        const auto& texts = m_rows.RowAt(r).texts;
        const int item = list->InsertItem(r, QString::fromStdString(texts[0]));
        for (int c = 1; c < CNestingPlanList::kColumns; ++c)
            list->SetItemText(item, c, QString::fromStdString(texts[static_cast<size_t>(c)]));
    }
}

int CNestingPlanListDlg::GetPlanOfRow(int row, CCart* plan) const
{
    const int index = m_rows.PlanOfRow(row);
    // On -1 `plan` is left untouched; it may be null when only the index is wanted.
    if (index < 0 || index >= static_cast<int>(m_app.m_plans.size())) return -1;
    if (plan) *plan = m_app.m_plans[static_cast<size_t>(index)];
    return index;
}

int CNestingPlanListDlg::CurrentRow() const
{
    const QModelIndex current = ui->list->currentIndex();
    // The current index can rest on a row that is no longer selected; then the list's own
    // selection decides.
    if (current.isValid() && ui->list->CheckSel(current.row())) return current.row();
    return ui->list->GetCurSel();
}

std::vector<int> CNestingPlanListDlg::SelectedRows() const
{
    std::vector<uint16_t> rows;
    ui->list->GetIndexSel(&rows);
    return std::vector<int>(rows.begin(), rows.end());
}

// The repaint looks up the current row afresh, so nothing has to be handed over.
void CNestingPlanListDlg::OnItemchangedList() { ui->preview->update(); }

// Sorting rebuilds the rows in the new order; the selection and the current
// row follow their plans.
void CNestingPlanListDlg::OnColumnclickList(int column)
{
    // Plans are remembered, not rows, and before the sort: if plan 7 moves from row 2 to row 5,
    // row 5 gets selected.
    std::set<int> selected;
    for (int row : SelectedRows()) selected.insert(m_rows.PlanOfRow(row));
    const int current = m_rows.PlanOfRow(CurrentRow());
    m_rows.Sort(column);
    ShowRows();
    CListCtrlSort* list = ui->list;
    for (int plan : selected) list->SetCurSel(m_rows.RowOfPlan(plan), true);
    const int currentRow = m_rows.RowOfPlan(current);
    if (currentRow >= 0) {
        // NoUpdate moves the current row without touching the selection just restored.
        list->selectionModel()->setCurrentIndex(list->model()->index(currentRow, 0), QItemSelectionModel::NoUpdate);
        list->EnsureVisible(currentRow);
    }
}

bool CNestingPlanListDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->preview && event->type() == QEvent::Paint) {
        PaintPreview();
        // Ends the event here, so the widget's own painting does not follow.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CNestingPlanListDlg::PaintPreview()
{
    // Qt allows painting on a widget only during its paint event, so other code must call update()
    // instead of this method.
    QPainter painter(ui->preview);
    painter.fillRect(ui->preview->rect(), palette().window());
    CCart plan;
    // Without a valid row, as in an empty list, only the background remains.
    if (GetPlanOfRow(CurrentRow(), &plan) < 0) return;
    KDrawPainter().Paint(painter, CPlanLayout::LayOutPlanPreview(plan, ui->preview->width(), ui->preview->height()));
}

void CNestingPlanListDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        Platform().ShowHelp(HelpContext());
        return;
    }
    QDialog::keyPressEvent(event);
}
