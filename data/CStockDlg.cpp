/*
 * Runs a dialog with a material list on the left of the data flow and the stock rows of the chosen
 * material behind it. The derived class hands its widgets over through Bind, which must happen
 * before DoModal. Buttons, shortcuts and the context menu meet in RunCommand, which changes the
 * model through the On methods; ShowMaterials and ShowRows then rebuild the lists from it.
 * m_bShowing is set during a rebuild so that the lists' own signals are not taken for user
 * choices.
 */
#include "CStockDlg.h"
#include "UnitSettings.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>

#include "CDataBase.h"
#include "CFilterDlg.h"
#include "CListCtrlSort.h"
#include "CStockListModel.h"
#include "KPlatform.h"
#include "ListSortRules.h"
#include "RcrStringIds.h"

namespace {

struct CommandDef {
    int id;
    const char* text;
    QKeySequence key;
};
}  // namespace

// Only stores the reference: the model may be a member of the derived class that is not
// constructed yet, so it must not be used here.
CStockDlg::CStockDlg(CStockList& model, QWidget* parent) : QDialog(parent), m_list(model) {}

CStockDlg::~CStockDlg() = default;

// Called once, from the derived constructor after its widgets exist. A second call would connect
// each signal twice and add the actions again.
void CStockDlg::Bind(const Widgets& w, const std::vector<ColumnDef>& columns, int helpId, bool sortMaterialsOnClick)
{
    m_w = w;
    m_columns = columns;
    m_w.materials->SetSingleSelection(true);
    CreateActions();
    connect(m_w.add, &QAbstractButton::clicked, this, [this] { RunCommand(kAdd); });
    connect(m_w.remove, &QAbstractButton::clicked, this, [this] { RunCommand(kDelete); });
    connect(m_w.change, &QAbstractButton::clicked, this, [this] { RunCommand(kChange); });
    connect(m_w.cut, &QAbstractButton::clicked, this, [this] { RunCommand(kCut); });
    connect(m_w.copy, &QAbstractButton::clicked, this, [this] { RunCommand(kCopy); });
    connect(m_w.paste, &QAbstractButton::clicked, this, [this] { RunCommand(kPaste); });
    connect(m_w.filter, &QAbstractButton::clicked, this, [this] { OnFilter(); });
    connect(m_w.catalogue, &QAbstractButton::clicked, this, [this] { OnAddMaterial(); });
    connect(m_w.materials, &CListCtrlSort::ItemChanged, this, [this] { OnItemchangedMaterialList(); });
    connect(m_w.stock, &CListCtrlSort::ItemChanged, this, [this] {
        if (!m_bShowing) EnableRowButtons();
    });
    // A double click with nothing selected is ignored, so no change dialog opens for it.
    connect(m_w.stock, &CListCtrlSort::ItemDoubleClicked, this, [this] {
        if (!SelectedRows().empty()) OnChange();
    });
    connect(m_w.stock, &CListCtrlSort::ColumnClicked, this, [this](int c) { OnColumnclickList(c); });
    if (sortMaterialsOnClick)
        connect(m_w.materials, &CListCtrlSort::ColumnClicked, this, [this] { OnColumnclickMaterialList(); });
    m_w.stock->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_w.stock, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { OnRclickList(p); });
    connect(m_w.buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(m_w.buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_w.buttons, &QDialogButtonBox::helpRequested, this, [helpId] { Platform().ShowHelp(helpId); });
}

int CStockDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CStockDlg::OnOK() { accept(); }

void CStockDlg::CreateActions()
{
    const CommandDef defs[] = {
        {kAdd, "Add ...", {}},
        {kDelete, "Delete", QKeySequence(Qt::Key_Delete)},
        {kChange, "Change ...", {}},
        {kCut, "Cut", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {kCopy, "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {kPaste, "Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
    };
    for (const CommandDef& d : defs) {
        auto* action = new QAction(QString::fromUtf8(d.text), this);
        action->setData(d.id);
        // Only actions with a key are added to the dialog, which makes the shortcut work without
        // the menu being open. The others are reached through the menu or the buttons.
        if (!d.key.isEmpty()) {
            action->setShortcut(d.key);
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }
        const int id = d.id;
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        m_actions.push_back(action);
    }
}

// Judges by the present selection and buffer, not by the state of a button, so shortcuts and menu
// entries follow the same rules.
bool CStockDlg::IsEnabled(int command) const
{
    switch (command) {
    case kCut:
    case kCopy:
    case kDelete: return !SelectedRows().empty();
    case kPaste: return !m_list.BufferEmpty();
    case kAdd:
    case kChange: return true;
    default: return false;
    }
}

void CStockDlg::RunCommand(int command)
{
    if (!IsEnabled(command)) return;
    switch (command) {
    case kCut: OnCut(); break;
    case kCopy: OnCopy(); break;
    case kPaste: OnPaste(); break;
    case kDelete: OnDelete(); break;
    case kAdd: OnAdd(); break;
    case kChange: OnChange(); break;
    default: break;
    }
}

// The columns must exist before cells are filled, and Init must run before the model is asked for
// materials and rows.
void CStockDlg::OnInitDialog()
{
    m_w.paste->setEnabled(false);
    SetColumns();
    m_list.Init();
    ShowMaterials();
    ShowRows({0});
    // Comes after ShowRows, which sets the row buttons itself. The filter button is touched only
    // here and in EnableForRows.
    if (m_list.RowCount() == 0)
        for (QWidget* w : std::initializer_list<QWidget*>{m_w.remove, m_w.change, m_w.filter}) w->setEnabled(false);
}

void CStockDlg::SetColumns()
{
    const uint32_t styles = CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect | CListCtrlSort::ExHeaderDragDrop;
    m_w.materials->InsertColumn(0, QString::fromStdString(LoadStr(StrId::Material)), CListCtrlSort::FmtRight,
                                m_w.materials->UsableWidth());
    m_w.materials->SetExtendedStyle(styles);
    const int width = m_w.stock->UsableWidth();
    int col = 0;
    for (const ColumnDef& c : m_columns)
        m_w.stock->InsertColumn(col++, QString::fromStdString(ColumnTitle(c.title, *pDB)), c.format,
                                width * c.percent / 100);
    m_w.stock->SetExtendedStyle(styles);
}

void CStockDlg::ShowMaterials()
{
    m_bShowing = true;
    m_w.materials->DeleteAllItems();
    const auto& names = m_list.Materials();
    for (size_t i = 0; i < names.size(); ++i)
        m_w.materials->InsertItem(static_cast<int>(i), QString::fromStdString(names[i]));
    // A negative row means that no material is selected.
    if (m_list.MaterialRow() >= 0) m_w.materials->SetCurSel(m_list.MaterialRow(), true);
    m_bShowing = false;
}

// Rebuilds the whole stock list, then selects the given rows and scrolls to the last of them. An
// empty list of rows leaves nothing selected, as after deleting. Row numbers count in the model's
// present order.
void CStockDlg::ShowRows(const std::vector<int>& select)
{
    m_bShowing = true;
    CListCtrlSort* list = m_w.stock;
    list->DeleteAllItems();
    const int columns = m_list.ColumnCount();
    for (int r = 0; r < m_list.RowCount(); ++r) {
        list->InsertItem(r, QString::fromStdString(m_list.CellText(r, 0)));
        for (int c = 1; c < columns; ++c) list->SetItemText(r, c, QString::fromStdString(m_list.CellText(r, c)));
        // Each item carries the index of its record, packed together with a second value of 0.
        list->SetItemData(r, ListSortRules::PackItemData(static_cast<uint32_t>(m_list.RowAt(r).index), 0));
    }
    for (int row : select) list->SetCurSel(row, true);
    if (!select.empty()) list->EnsureVisible(select.back());
    m_bShowing = false;
    SetTextColour();
    // Item changes were ignored during the rebuild, so the buttons are brought up to date here.
    EnableRowButtons();
}

std::vector<int> CStockDlg::SelectedRows() const
{
    std::vector<uint16_t> rows;
    m_w.stock->GetIndexSel(&rows);
    return std::vector<int>(rows.begin(), rows.end());
}

void CStockDlg::EnableRowButtons()
{
    const bool any = !SelectedRows().empty();
    for (QWidget* w : std::initializer_list<QWidget*>{m_w.cut, m_w.copy, m_w.remove, m_w.change}) w->setEnabled(any);
    m_w.paste->setEnabled(!m_list.BufferEmpty());
}

// Only switches on; with an empty list it leaves the buttons as they are.
void CStockDlg::EnableForRows()
{
    if (m_list.RowCount() > 0)
        for (QWidget* w : std::initializer_list<QWidget*>{m_w.remove, m_w.change, m_w.filter}) w->setEnabled(true);
}

// The rows are blue while a filter is on, to show that records may be hidden, and black otherwise.
void CStockDlg::SetTextColour()
{
    QPalette palette = m_w.stock->palette();
    palette.setColor(QPalette::Text, m_list.m_filter.AnyOn() ? QColor(0, 0, 255) : QColor(0, 0, 0));
    m_w.stock->setPalette(palette);
}

void CStockDlg::OnItemchangedMaterialList()
{
    if (m_bShowing) return;
    const int row = m_w.materials->GetCurSel();
    // Choosing the material already shown is ignored; rebuilding would throw away the selection in
    // the stock list.
    if (row < 0 || row == m_list.MaterialRow()) return;
    m_list.SelectMaterialRow(row);
    ShowRows({0});
}

void CStockDlg::OnDelete()
{
    if (!m_list.ConfirmDelete()) return;
    m_list.Delete(SelectedRows());
    ShowRows({});
}

void CStockDlg::OnCut()
{
    m_list.Cut(SelectedRows());
    ShowRows({});
}

void CStockDlg::OnCopy()
{
    m_list.Copy(SelectedRows());
    // Copying leaves the rows alone, so no rebuild is needed, but the buffer may now be filled and
    // Paste must become available.
    EnableRowButtons();
}

// The model returns the rows of the pasted records, which become the new selection.
void CStockDlg::OnPaste() { ShowRows(m_list.Paste()); }

void CStockDlg::OnFilter()
{
    CFilterDlg dlg;
    dlg.SetFilter(m_list.m_filter);
    if (dlg.DoModal() == IDCANCEL) return;
    m_list.m_filter = dlg.Filter();
    // The new filter takes effect on the rows only when the list is filled again.
    m_list.FillList();
    ShowRows({0});
}

void CStockDlg::OnAddMaterial()
{
    // The catalogue may add materials and shift the rows, so the choice is remembered by its text
    // and looked up again afterwards.
    const std::string chosen = m_list.SelectedMaterialText();
    if (pDB->EditRef(0, 1) == IDCANCEL) return;
    m_list.FillMaterialList();
    m_list.SelectMaterialRow(m_list.FindMaterialRow(chosen));
    ShowMaterials();
    ShowRows({0});
}

void CStockDlg::OnColumnclickList(int column)
{
    // A numeric sort moves the rows, a text sort moves the items between
    // rows: the selection follows the rows either way.
    std::vector<int> selectedIndex;
    // Notes the record indexes, which stay with the records while the row numbers change. If
    // records 4 and 9 move from rows 0 and 1 to rows 3 and 1, select becomes 1, 3.
    for (int row : SelectedRows()) selectedIndex.push_back(m_list.RowAt(row).index);
    m_list.Sort(column);
    std::vector<int> select;
    for (int r = 0; r < m_list.RowCount(); ++r)
        if (std::find(selectedIndex.begin(), selectedIndex.end(), m_list.RowAt(r).index) != selectedIndex.end())
            select.push_back(r);
    ShowRows(select);
}

void CStockDlg::OnColumnclickMaterialList()
{
    // Only the material list is redrawn, with its selection taken from the model again; the stock
    // rows stay as they are.
    m_list.SortMaterials();
    ShowMaterials();
}

void CStockDlg::OnRclickList(const QPoint& pos)
{
    // The menu is local, but the actions belong to the dialog and outlive it.
    QMenu menu(this);
    for (QAction* action : m_actions) {
        action->setEnabled(IsEnabled(action->data().toInt()));
        menu.addAction(action);
        if (action->data().toInt() == kChange) menu.addSeparator();
    }
    menu.exec(m_w.stock->viewport()->mapToGlobal(pos));
    // A disabled action ignores its shortcut too. Paste greyed for an empty buffer would stay dead
    // after a later Copy, so all are enabled again and RunCommand makes the test.
    for (QAction* action : m_actions) action->setEnabled(true);
}
