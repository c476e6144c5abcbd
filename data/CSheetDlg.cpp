#include "CSheetDlg.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>

#include "CDataBase.h"
#include "KPlatform.h"
#include "CAddSheetDlg.h"
#include "CFilterDlg.h"
#include "ListSortRules.h"
#include "RcrStringIds.h"
#include "ui_CSheetDlg.h"

namespace {

struct ColumnDef {
    int title;
    int format;
    int percent;
};
constexpr ColumnDef kSheetColumns[] = {
    {StrId::HeadNo, CListCtrlSort::FmtRight, 7},
    {StrId::HeadLength, CListCtrlSort::FmtRight, 12},
    {StrId::HeadWidth, CListCtrlSort::FmtRight, 12},
    {StrId::HeadQuantity, CListCtrlSort::FmtRight, 12},
    {StrId::HeadThickness, CListCtrlSort::FmtRight, 12},
    {StrId::HeadFiber, CListCtrlSort::FmtLeft, 21},
    {StrId::HeadMaterial, CListCtrlSort::FmtLeft, 21},
};

struct CommandDef {
    int id;
    const char* text;
    QKeySequence key;
};

}  // namespace

CSheetDlg::CSheetDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CSheetDlg), m_model(*pDB)
{
    ui->setupUi(this);
    ui->listMaterial->SetSingleSelection(true);
    CreateActions();
    connect(ui->buttonAdd, &QPushButton::clicked, this, [this] { RunCommand(kAdd); });
    connect(ui->buttonDelete, &QPushButton::clicked, this, [this] { RunCommand(kDelete); });
    connect(ui->buttonChange, &QPushButton::clicked, this, [this] { RunCommand(kChange); });
    connect(ui->buttonCut, &QToolButton::clicked, this, [this] { RunCommand(kCut); });
    connect(ui->buttonCopy, &QToolButton::clicked, this, [this] { RunCommand(kCopy); });
    connect(ui->buttonPaste, &QToolButton::clicked, this, [this] { RunCommand(kPaste); });
    connect(ui->buttonFilter, &QPushButton::clicked, this, [this] { OnFilter(); });
    connect(ui->buttonCatalogue, &QToolButton::clicked, this, [this] { OnAddMaterial(); });
    connect(ui->listMaterial, &CListCtrlSort::ItemChanged, this, [this] { OnItemchangedMaterialList(); });
    connect(ui->listSheet, &CListCtrlSort::ItemChanged, this, [this] {
        if (!m_bShowing) EnableRowButtons();
    });
    connect(ui->listSheet, &CListCtrlSort::ItemDoubleClicked, this, [this] {
        if (!SelectedRows().empty()) OnChange();
    });
    connect(ui->listSheet, &CListCtrlSort::ColumnClicked, this, [this](int c) { OnColumnclickList(c); });
    connect(ui->listMaterial, &CListCtrlSort::ColumnClicked, this, [this] { OnColumnclickMaterialList(); });
    ui->listSheet->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->listSheet, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { OnRclickList(p); });
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(156); });
}

CSheetDlg::~CSheetDlg() = default;

int CSheetDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CSheetDlg::CreateActions()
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

bool CSheetDlg::IsEnabled(int command) const
{
    switch (command) {
    case kCut:
    case kCopy:
    case kDelete: return !SelectedRows().empty();
    case kPaste: return !m_model.m_arBuffer.empty();
    case kAdd:
    case kChange: return true;
    default: return false;
    }
}

void CSheetDlg::RunCommand(int command)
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

void CSheetDlg::OnInitDialog()
{
    ui->buttonPaste->setEnabled(false);
    SetColumns();
    m_model.Init();
    ShowMaterials();
    ShowSheets({0});
    if (m_model.RowCount() == 0)
        for (QWidget* w : {ui->buttonDelete, ui->buttonChange, ui->buttonFilter}) w->setEnabled(false);
}

void CSheetDlg::SetColumns()
{
    const uint32_t styles = CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect | CListCtrlSort::ExHeaderDragDrop;
    ui->listMaterial->InsertColumn(0, QString::fromStdString(LoadStr(StrId::Material)), CListCtrlSort::FmtRight,
                                   ui->listMaterial->UsableWidth());
    ui->listMaterial->SetExtendedStyle(styles);
    const int w = ui->listSheet->UsableWidth();
    int col = 0;
    for (const ColumnDef& c : kSheetColumns)
        ui->listSheet->InsertColumn(col++, QString::fromStdString(LoadStr(c.title)), c.format, w * c.percent / 100);
    ui->listSheet->SetExtendedStyle(styles);
}

void CSheetDlg::ShowMaterials()
{
    m_bShowing = true;
    ui->listMaterial->DeleteAllItems();
    const auto& names = m_model.Materials();
    for (size_t i = 0; i < names.size(); ++i)
        ui->listMaterial->InsertItem(static_cast<int>(i), QString::fromStdString(names[i]));
    if (m_model.MaterialRow() >= 0) ui->listMaterial->SetCurSel(m_model.MaterialRow(), true);
    m_bShowing = false;
}

void CSheetDlg::ShowSheets(const std::vector<int>& select)
{
    m_bShowing = true;
    CListCtrlSort* list = ui->listSheet;
    list->DeleteAllItems();
    for (int r = 0; r < m_model.RowCount(); ++r) {
        list->InsertItem(r, QString::fromStdString(m_model.CellText(r, 0)));
        for (int c = 1; c < 7; ++c) list->SetItemText(r, c, QString::fromStdString(m_model.CellText(r, c)));
        list->SetItemData(r, ListSortRules::PackItemData(static_cast<uint32_t>(m_model.RowAt(r).index), 0));
    }
    for (int row : select) list->SetCurSel(row, true);
    if (!select.empty()) list->EnsureVisible(select.back());
    m_bShowing = false;
    SetTextColour();
    EnableRowButtons();
}

std::vector<int> CSheetDlg::SelectedRows() const
{
    std::vector<uint16_t> rows;
    ui->listSheet->GetIndexSel(&rows);
    return std::vector<int>(rows.begin(), rows.end());
}

void CSheetDlg::EnableRowButtons()
{
    const bool any = !SelectedRows().empty();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->buttonCut, ui->buttonCopy, ui->buttonDelete, ui->buttonChange})
        w->setEnabled(any);
    ui->buttonPaste->setEnabled(!m_model.m_arBuffer.empty());
}

void CSheetDlg::SetTextColour()
{
    QPalette palette = ui->listSheet->palette();
    palette.setColor(QPalette::Text, m_model.m_filter.AnyOn() ? QColor(0, 0, 255) : QColor(0, 0, 0));
    ui->listSheet->setPalette(palette);
}

void CSheetDlg::OnItemchangedMaterialList()
{
    if (m_bShowing) return;
    const int row = ui->listMaterial->GetCurSel();
    if (row < 0 || row == m_model.MaterialRow()) return;
    m_model.SelectMaterialRow(row);
    ShowSheets({0});
}

void CSheetDlg::OnAdd()
{
    CAddSheetDlg dlg;
    dlg.m_nMode = 0;
    if (dlg.DoModal() == IDCANCEL) return;
    const std::vector<int> added = m_model.AddRecords(dlg.m_arRecord);
    ShowMaterials();
    ShowSheets(added);
    if (m_model.RowCount() > 0)
        for (QWidget* w : {ui->buttonDelete, ui->buttonChange, ui->buttonFilter}) w->setEnabled(true);
}

void CSheetDlg::OnChange()
{
    const std::vector<int> rows = SelectedRows();
    CAddSheetDlg dlg;
    dlg.m_nMode = 1;
    for (int row : rows) {
        CSheet s;
        m_model.GetSheet(row, &s);
        dlg.m_arRecord.push_back(s);
    }
    if (dlg.DoModal() == IDCANCEL) return;
    const std::vector<int> changed = m_model.Change(rows, dlg.m_arRecord);
    ShowMaterials();
    ShowSheets(changed);
}

void CSheetDlg::OnDelete()
{
    if (!CSheetsModel::ConfirmDelete()) return;
    m_model.Delete(SelectedRows());
    ShowSheets({});
}

void CSheetDlg::OnCut()
{
    m_model.Cut(SelectedRows());
    ShowSheets({});
}

void CSheetDlg::OnCopy()
{
    m_model.Copy(SelectedRows());
    EnableRowButtons();
}

void CSheetDlg::OnPaste()
{
    ShowSheets(m_model.Paste());
}

void CSheetDlg::OnFilter()
{
    CFilterDlg dlg;
    dlg.SetFilter(m_model.m_filter);
    if (dlg.DoModal() == IDCANCEL) return;
    m_model.m_filter = dlg.Filter();
    m_model.FillList();
    ShowSheets({0});
}

void CSheetDlg::OnAddMaterial()
{
    const std::string chosen = m_model.SelectedMaterialText();
    if (pDB->EditRef(0, 1) == IDCANCEL) return;
    m_model.FillMaterialList();
    m_model.SelectMaterialRow(m_model.FindMaterialRow(chosen));
    ShowMaterials();
    ShowSheets({0});
}

void CSheetDlg::OnColumnclickList(int column)
{
    // A numeric sort moves the rows, a text sort moves the sheets between
    // rows: the selection follows the rows either way.
    std::vector<int> selectedIndex;
    for (int row : SelectedRows()) selectedIndex.push_back(m_model.RowAt(row).index);
    m_model.Sort(column);
    std::vector<int> select;
    for (int r = 0; r < m_model.RowCount(); ++r)
        if (std::find(selectedIndex.begin(), selectedIndex.end(), m_model.RowAt(r).index) != selectedIndex.end())
            select.push_back(r);
    ShowSheets(select);
}

void CSheetDlg::OnColumnclickMaterialList()
{
    m_model.SortMaterials();
    ShowMaterials();
}

void CSheetDlg::OnRclickList(const QPoint& pos)
{
    QMenu menu(this);
    for (QAction* action : m_actions) {
        action->setEnabled(IsEnabled(action->data().toInt()));
        menu.addAction(action);
        if (action->data().toInt() == kChange) menu.addSeparator();
    }
    menu.exec(ui->listSheet->viewport()->mapToGlobal(pos));
    for (QAction* action : m_actions) action->setEnabled(true);
}
