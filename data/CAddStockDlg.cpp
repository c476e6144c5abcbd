/*
 * Runs the shared part of the stock entry dialogs: a list of records, the edits for one of them
 * and the buttons that act on both. A derived constructor calls Bind, and OnInitDialog then fills
 * the widgets. Adding, deleting and sorting go through the rows object, after which ShowRows
 * rebuilds the list and OnItemchangedList loads the selected record into the edits. Mode 0 adds
 * records; a mode above 0 edits given ones.
 */
#include "CAddStockDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "CChangePropDlg.h"
#include "CDataBase.h"
#include "CListCtrlSort.h"
#include "RcrStringIds.h"
#include "StockDialogFields.h"
#include "UnitSettings.h"

namespace {
QString Str(int id) { return QString::fromStdString(LoadStr(id)); }
}  // namespace

// The rows object is kept as a plain pointer and must live as long as the dialog uses it. The
// widgets are found by object name, so the derived form must carry these names.
void CAddStockDlg::Bind(CAddStockRows* rows, int helpId, int editTitleId, std::vector<ColumnDef> columns)
{
    m_rows = rows;
    m_nEditTitle = editTitleId;
    m_columns = std::move(columns);
    m_list = findChild<CListCtrlSort*>("list");
    m_editLength = findChild<QLineEdit*>("editLength");
    m_editWidth = findChild<QLineEdit*>("editWidth");
    m_editThick = findChild<QLineEdit*>("editThick");
    m_comboFibre = findChild<QComboBox*>("comboFibre");
    m_comboMaterial = findChild<QComboBox*>("comboMaterial");
    m_buttonAdd = findChild<QPushButton*>("buttonAdd");
    m_buttonDelete = findChild<QPushButton*>("buttonDelete");
    auto* buttonBox = findChild<QDialogButtonBox*>("buttonBox");
    connect(m_buttonAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_buttonDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(findChild<QToolButton*>("buttonCatalogue"), &QToolButton::clicked, this, [this] { OnAddMaterial(); });
    connect(m_list, &CListCtrlSort::ItemChanged, this, [this] {
        if (!m_bShowing) OnItemchangedList();
    });
    connect(m_list, &CListCtrlSort::ColumnClicked, this, [this](int c) { OnColumnclickList(c); });
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, [helpId] { Platform().ShowHelp(helpId); });
}

void CAddStockDlg::OnInitDialog()
{
    StockDialogFields::BindSizes(findChild<QLabel*>("labelLength"), findChild<QLabel*>("labelWidth"),
                                 findChild<QLabel*>("labelThick"), m_editLength, m_editWidth, m_editThick,
                                 m_length, m_width, m_thick);
    SetEditText();
    InitFields();
    m_comboFibre->setCurrentIndex(0);
    // Must come before the findText below, which can only select a material that is already in the
    // box.
    StockDialogFields::FillMaterials(m_comboMaterial);
    if (m_nMode > 0) {
        setWindowTitle(Str(m_nEditTitle));
        m_buttonAdd->setText(Str(StrId::Change));
        CSheet first;
        if (Rows().GetSheet(0, &first) >= 0)
            m_comboMaterial->setCurrentIndex(m_comboMaterial->findText(QString::fromStdString(first.GetMaterialStr())));
        m_buttonDelete->hide();
    } else {
        m_comboMaterial->setCurrentIndex(m_comboMaterial->count() > 0 ? 0 : -1);
    }
    const int w = m_list->UsableWidth();
    int col = 0;
    // Integer division rounds down, so the columns do not outgrow the list as long as the percents
    // sum to at most 100: 15 percent of 410 gives 61.
    for (const ColumnDef& c : m_columns)
        m_list->InsertColumn(col++, QString::fromStdString(ColumnTitle(c.title, *pDB)), c.format, w * c.percent / 100);
    m_list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                             CListCtrlSort::ExHeaderDragDrop);
    // All rows start selected, so in edit mode a first Change applies to the whole set.
    std::vector<int> all;
    for (int r = 0; r < Rows().RowCount(); ++r) all.push_back(r);
    ShowRows(all);
    OnItemchangedList();
    FocusFirstField();
}

void CAddStockDlg::SetEditText()
{
    m_length.Show(m_fLength);
    m_width.Show(m_fWidth);
    m_thick.Show(m_fThick);
}

void CAddStockDlg::ShowRows(const std::vector<int>& select)
{
    // Keeps the ItemChanged handler from loading the edits out of a half-built list while rows are
    // cleared, filled and selected.
    m_bShowing = true;
    m_list->DeleteAllItems();
    const CAddStockRows& rows = Rows();
    for (int r = 0; r < rows.RowCount(); ++r) {
        m_list->InsertItem(r, QString::fromStdString(rows.CellText(r, 0)), RowImage(r));
        for (int c = 1; c < 6; ++c) m_list->SetItemText(r, c, QString::fromStdString(rows.CellText(r, c)));
    }
    for (int row : select) m_list->SetCurSel(row, true);
    if (!select.empty()) m_list->EnsureVisible(select.back());
    m_bShowing = false;
}

std::vector<int> CAddStockDlg::SelectedRows() const
{
    std::vector<uint16_t> rows;
    m_list->GetIndexSel(&rows);
    return std::vector<int>(rows.begin(), rows.end());
}

int CAddStockDlg::Fibre() const
{
    // A text that matches no entry gives -1, as does the cleared box that OnItemchangedList leaves
    // for a fibre outside 0..1.
    if (m_comboFibre->findText(m_comboFibre->currentText()) < 0) return -1;
    return m_comboFibre->currentIndex();
}

void CAddStockDlg::SelectMaterial()
{
    m_comboMaterial->setFocus();
    if (QLineEdit* typed = m_comboMaterial->lineEdit()) typed->selectAll();
}

bool CAddStockDlg::AskGroupChange(bool quantity, bool thickAndFibre, bool material, CSheetChangeFlags* flags)
{
    CChangePropDlg change(this);
    change.m_bLength = change.m_bWidth = change.m_bEdges = 1;
    change.m_bQuantity = quantity ? 1 : 0;
    change.m_bThickness = change.m_bFiber = thickAndFibre ? 1 : 0;
    change.m_bMaterial = material ? 1 : 0;
    if (change.DoModal() == IDCANCEL) return false;
    flags->length = change.m_bLength;
    flags->width = change.m_bWidth;
    flags->amount = change.m_bQuantity;
    flags->thick = change.m_bThickness;
    flags->fibre = change.m_bFiber;
    flags->material = change.m_bMaterial;
    return true;
}

void CAddStockDlg::OnAdd()
{
    if (!UpdateData(true)) return;
    const std::vector<int> rows = SelectedRows();
    // Serves as the row to scroll to when Enter sets none; it is one past the last row and gets
    // clamped below.
    int target = Rows().RowCount();
    if (!Enter(rows, &target)) return;
    // In mode 0 the selection is dropped so that the next click adds a new record; in edit mode
    // the same rows stay selected for further changes.
    ShowRows(m_nMode == 0 ? std::vector<int>{} : rows);
    if (m_nMode == 0) AfterAdd();
    // With 3 rows a target of 3 becomes 2; with none it becomes -1 and nothing is scrolled.
    if (target >= Rows().RowCount()) target = Rows().RowCount() - 1;
    if (target >= 0) m_list->EnsureVisible(target);
    OnItemchangedList();
    SetEditText();
}

void CAddStockDlg::OnDelete()
{
    Rows().Delete(SelectedRows());
    ShowRows({});
    OnItemchangedList();
}

void CAddStockDlg::OnAddMaterial()
{
    StockDialogFields::AddMaterialFromCatalogue(m_comboMaterial, m_buttonAdd, m_buttonDelete);
}

void CAddStockDlg::OnItemchangedList()
{
    OnSelection(SelectedRows());
    const int row = m_list->GetCurSel();
    CSheet s;
    if (row >= 0 && Rows().GetSheet(row, &s) >= 0) {
        m_fLength = s.m_fLength;
        m_fWidth = s.m_fWidth;
        m_fThick = s.m_fThick;
        ReadCount(row);
        UpdateData(false);
        m_comboFibre->setCurrentIndex(s.m_nFibre >= 0 && s.m_nFibre <= 1 ? s.m_nFibre : -1);
        const QString name = QString::fromStdString(s.GetMaterialStr());
        // Matches an entry that merely starts with the name, ignoring case; no match gives -1 and
        // clears the choice.
        m_comboMaterial->setCurrentIndex(m_comboMaterial->findText(name, Qt::MatchStartsWith));
    }
    // Editing needs a selected row, whereas mode 0 can add without one.
    m_buttonAdd->setEnabled(row >= 0 || m_nMode == 0);
    m_buttonAdd->setText(Str(row >= 0 || m_nMode > 0 ? StrId::Change : StrId::Add));
    SetEditText();
}

void CAddStockDlg::OnColumnclickList(int column)
{
    Rows().Sort(column);
    // A sort can move records to other rows, so old row numbers may no longer name the same ones
    // and the selection is dropped.
    ShowRows({});
    OnItemchangedList();
}
