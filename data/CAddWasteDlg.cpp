#include "CAddWasteDlg.h"
#include "UnitSettings.h"

#include "CChangePropDlg.h"
#include "CDataBase.h"
#include "DialogFields.h"
#include "KCaptionMessage.h"
#include "RcrStringIds.h"
#include "StockDialogFields.h"
#include "StockFormat.h"
#include "ui_CAddWasteDlg.h"

namespace {
constexpr int kHelpAddRests = 163;
constexpr int kNumberChars = 4;

struct ColumnDef {
    int title;
    int format;
    int percent;
};
constexpr ColumnDef kColumns[] = {
    {StrId::HeadNo, CListCtrlSort::FmtRight, 7},
    {StrId::HeadLength, CListCtrlSort::FmtRight, 15},
    {StrId::HeadWidth, CListCtrlSort::FmtRight, 15},
    {StrId::HeadThickness, CListCtrlSort::FmtRight, 15},
    {StrId::HeadFiber, CListCtrlSort::FmtLeft, 24},
    {StrId::HeadMaterial, CListCtrlSort::FmtLeft, 24},
};

QString Str(int id) { return QString::fromStdString(LoadStr(id)); }
}  // namespace

CAddWasteDlg::CAddWasteDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CAddWasteDlg), m_model(*pDB)
{
    ui->setupUi(this);
    connect(ui->buttonAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(ui->buttonDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(ui->buttonCatalogue, &QToolButton::clicked, this, [this] { OnAddMaterial(); });
    connect(ui->list, &CListCtrlSort::ItemChanged, this, [this] {
        if (!m_bShowing) OnItemchangedList();
    });
    connect(ui->list, &CListCtrlSort::ColumnClicked, this, [this](int c) { OnColumnclickList(c); });
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpAddRests); });
}

CAddWasteDlg::~CAddWasteDlg() = default;

int CAddWasteDlg::DoModal()
{
    m_model.m_nMode = m_nMode;
    m_model.m_arRecord = m_arRecord;
    m_model.ResetRows();
    OnInitDialog();
    if (exec() != QDialog::Accepted) return IDCANCEL;
    m_arRecord = m_model.m_arRecord;
    return IDOK;
}

void CAddWasteDlg::OnInitDialog()
{
    SetEditText();
    StockDialogFields::BindSizes(ui->labelLength, ui->labelWidth, ui->labelThick, ui->editLength, ui->editWidth,
                                 ui->editThick, m_length, m_width, m_thick);
    m_number = CUnitField(ui->editNumber, kNumberChars);
    ui->comboFibre->setCurrentIndex(0);
    StockDialogFields::FillMaterials(ui->comboMaterial);
    if (m_nMode == 2)
        for (QWidget* w : std::initializer_list<QWidget*>{ui->comboMaterial, ui->comboFibre, ui->editThick})
            w->setEnabled(false);
    if (m_nMode > 0) {
        setWindowTitle(Str(StrId::EditRests));
        ui->buttonAdd->setText(Str(StrId::Change));
        if (!m_model.m_arRecord.empty())
            ui->comboMaterial->setCurrentIndex(
                ui->comboMaterial->findText(QString::fromStdString(m_model.m_arRecord[0].GetMaterialStr())));
        ui->editNumber->setEnabled(false);
        ui->buttonDelete->hide();
    } else {
        ui->comboMaterial->setCurrentIndex(ui->comboMaterial->count() > 0 ? 0 : -1);
    }
    const int w = ui->list->UsableWidth();
    int col = 0;
    for (const ColumnDef& c : kColumns) ui->list->InsertColumn(col++, QString::fromStdString(ColumnTitle(c.title, *pDB)), c.format, w * c.percent / 100);
    ui->list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                               CListCtrlSort::ExHeaderDragDrop);
    std::vector<int> all;
    for (int r = 0; r < m_model.RowCount(); ++r) all.push_back(r);
    ShowRows(all);
    OnItemchangedList();
    if (m_nMode == 0)
        m_number.Select();
    else
        ui->editLength->setFocus();
}

bool CAddWasteDlg::UpdateData(bool save)
{
    if (save) {
        m_strMaterial = ui->comboMaterial->currentText().toStdString();
        return m_number.ReadInt(&m_nNumber) && m_length.Read(&m_fLength) && m_width.Read(&m_fWidth) &&
               m_thick.Read(&m_fThick);
    }
    ui->editNumber->setText(QString::number(m_nNumber));
    SetEditText();
    return true;
}

void CAddWasteDlg::SetEditText()
{
    ui->editNumber->setText(QString::number(m_nNumber));
    ui->editLength->setText(QString::fromStdString(StockFormat::Length(m_fLength)).trimmed());
    ui->editWidth->setText(QString::fromStdString(StockFormat::Length(m_fWidth)).trimmed());
    ui->editThick->setText(QString::fromStdString(StockFormat::Thick(m_fThick)).trimmed());
}

void CAddWasteDlg::ShowRows(const std::vector<int>& select)
{
    m_bShowing = true;
    ui->list->DeleteAllItems();
    for (int r = 0; r < m_model.RowCount(); ++r) {
        ui->list->InsertItem(r, QString::fromStdString(m_model.CellText(r, 0)));
        for (int c = 1; c < 6; ++c) ui->list->SetItemText(r, c, QString::fromStdString(m_model.CellText(r, c)));
    }
    for (int row : select) ui->list->SetCurSel(row, true);
    if (!select.empty()) ui->list->EnsureVisible(select.back());
    m_bShowing = false;
}

std::vector<int> CAddWasteDlg::SelectedRows() const
{
    std::vector<uint16_t> rows;
    ui->list->GetIndexSel(&rows);
    return std::vector<int>(rows.begin(), rows.end());
}

bool CAddWasteDlg::CheckData(const CSheetWaste& rest, const std::vector<int>& rows)
{
    switch (m_model.CheckData(rest, rows)) {
    case CAddWasteModel::kNone: return true;
    case CAddWasteModel::kCancelled:
        ui->list->SetCurSel(-1, false);
        OnItemchangedList();
        return false;
    case CAddWasteModel::kNumber: m_number.Select(); return false;
    case CAddWasteModel::kLength: m_length.Select(); return false;
    case CAddWasteModel::kWidth: m_width.Select(); return false;
    case CAddWasteModel::kMaterial:
        ui->comboMaterial->setFocus();
        if (QLineEdit* typed = ui->comboMaterial->lineEdit()) typed->selectAll();
        return false;
    default: m_thick.Select(); return false;
    }
}

void CAddWasteDlg::OnAdd()
{
    if (!UpdateData(true)) return;
    int fibre = ui->comboFibre->currentIndex();
    if (ui->comboFibre->findText(ui->comboFibre->currentText()) < 0) fibre = -1;
    const CSheetWaste rest = CAddWasteModel::NewRest(m_nNumber, m_fLength, m_fWidth, m_fThick, fibre,
                                                     pDB->GetDataIndex(CMaterial(m_strMaterial.c_str())));
    const std::vector<int> rows = SelectedRows();
    if (!CheckData(rest, rows)) return;
    int target = m_model.RowCount();
    if (rows.size() <= 1) {
        target = m_model.AddOrChange(rows.empty() ? -1 : rows[0], rest);
    } else {
        // Quantity and Edges do not apply to rests: ticked and locked. Rests
        // of a plan keep their thickness, fibre and material.
        CChangePropDlg change(this);
        change.m_bLength = change.m_bWidth = change.m_bQuantity = change.m_bEdges = 1;
        change.m_bThickness = change.m_bFiber = m_nMode == 2 ? 1 : 0;
        change.m_bMaterial = m_nMode == 2 ? 0 : 1;
        if (change.DoModal() == IDCANCEL) return;
        CSheetChangeFlags flags;
        flags.length = change.m_bLength;
        flags.width = change.m_bWidth;
        flags.thick = change.m_bThickness;
        flags.fibre = change.m_bFiber;
        flags.material = change.m_bMaterial;
        m_model.GroupChange(rows, rest, flags);
        target = rows.back();
    }
    ShowRows(m_nMode == 0 ? std::vector<int>{} : rows);
    if (m_nMode == 0) {
        m_nNumber = m_model.NextFreeNumber(m_nNumber);
        UpdateData(false);
        m_number.Select();
    }
    if (target >= m_model.RowCount()) target = m_model.RowCount() - 1;
    if (target >= 0) ui->list->EnsureVisible(target);
    OnItemchangedList();
    SetEditText();
}

void CAddWasteDlg::OnDelete()
{
    m_model.Delete(SelectedRows());
    ShowRows({});
    OnItemchangedList();
}

void CAddWasteDlg::OnAddMaterial()
{
    StockDialogFields::AddMaterialFromCatalogue(ui->comboMaterial, ui->buttonAdd, ui->buttonDelete);
}

void CAddWasteDlg::OnItemchangedList()
{
    const std::vector<int> rows = SelectedRows();
    ui->editNumber->setEnabled(rows.size() < 2 && m_nMode == 0);
    const int row = ui->list->GetCurSel();
    CSheetWaste w;
    if (row >= 0 && m_model.GetItem(row, &w) >= 0) {
        m_fLength = w.m_fLength;
        m_fWidth = w.m_fWidth;
        m_fThick = w.m_fThick;
        m_nNumber = w.m_nNumber;
        UpdateData(false);
        ui->comboFibre->setCurrentIndex(w.m_nFibre >= 0 && w.m_nFibre <= 1 ? w.m_nFibre : -1);
        const QString name = QString::fromStdString(w.GetMaterialStr());
        ui->comboMaterial->setCurrentIndex(ui->comboMaterial->findText(name, Qt::MatchStartsWith));
    }
    if (row < 0) {
        ui->buttonAdd->setEnabled(m_nMode == 0);
        ui->buttonAdd->setText(Str(m_nMode > 0 ? StrId::Change : StrId::Add));
    } else {
        ui->buttonAdd->setEnabled(true);
        ui->buttonAdd->setText(Str(StrId::Change));
    }
    SetEditText();
}

void CAddWasteDlg::OnColumnclickList(int column)
{
    m_model.Sort(column);
    ShowRows({});
    OnItemchangedList();
}
