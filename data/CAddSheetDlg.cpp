#include "CAddSheetDlg.h"
#include "UnitSettings.h"

#include "CDataBase.h"
#include "CChangePropDlg.h"
#include "DialogFields.h"
#include "KCaptionMessage.h"
#include "ListSortRules.h"
#include "RcrStringIds.h"
#include "StockDialogFields.h"
#include "StockFormat.h"
#include "ui_CAddSheetDlg.h"

namespace {

struct ColumnDef {
    int title;
    int format;
    int percent;
};
constexpr ColumnDef kColumns[] = {
    {StrId::HeadLength, CListCtrlSort::FmtRight, 15},
    {StrId::HeadWidth, CListCtrlSort::FmtRight, 15},
    {StrId::HeadQuantity, CListCtrlSort::FmtRight, 15},
    {StrId::HeadThickness, CListCtrlSort::FmtRight, 15},
    {StrId::HeadFiber, CListCtrlSort::FmtLeft, 18},
    {StrId::HeadMaterial, CListCtrlSort::FmtLeft, 21},
};

QString Str(int id) { return QString::fromStdString(LoadStr(id)); }
}  // namespace

CAddSheetDlg::CAddSheetDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CAddSheetDlg)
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
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(155); });
}

CAddSheetDlg::~CAddSheetDlg() = default;

int CAddSheetDlg::DoModal()
{
    m_model.m_nMode = m_nMode;
    m_model.m_arRecord = m_arRecord;
    m_model.ResetRows();
    OnInitDialog();
    if (exec() != QDialog::Accepted) return IDCANCEL;
    m_arRecord = m_model.m_arRecord;
    return IDOK;
}

void CAddSheetDlg::OnInitDialog()
{
    SetEditText();
    StockDialogFields::BindSizes(ui->labelLength, ui->labelWidth, ui->labelThick, ui->editLength, ui->editWidth,
                                 ui->editThick, m_length, m_width, m_thick);
    m_amount = CUnitField(ui->editAmount, 4);
    ui->comboFibre->setCurrentIndex(0);
    StockDialogFields::FillMaterials(ui->comboMaterial);
    if (m_nMode > 0) {
        setWindowTitle(Str(StrId::EditSheets));
        ui->buttonAdd->setText(Str(StrId::Change));
        if (!m_model.m_arRecord.empty())
            ui->comboMaterial->setCurrentIndex(
                ui->comboMaterial->findText(QString::fromStdString(m_model.m_arRecord[0].GetMaterialStr())));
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
    ui->editLength->setFocus();
}

bool CAddSheetDlg::UpdateData(bool save)
{
    if (save) {
        m_strMaterial = ui->comboMaterial->currentText().toStdString();
        return m_length.Read(&m_fLength) && m_width.Read(&m_fWidth) && m_thick.Read(&m_fThick) &&
               m_amount.ReadInt(&m_nAmount);
    }
    ui->editLength->setText(QString::fromStdString(StockFormat::Length(m_fLength)));
    ui->editWidth->setText(QString::fromStdString(StockFormat::Length(m_fWidth)));
    ui->editThick->setText(QString::fromStdString(StockFormat::Thick(m_fThick)));
    ui->editAmount->setText(QString::number(m_nAmount));
    return true;
}

void CAddSheetDlg::SetEditText()
{
    ui->editLength->setText(QString::fromStdString(StockFormat::Length(m_fLength)).trimmed());
    ui->editWidth->setText(QString::fromStdString(StockFormat::Length(m_fWidth)).trimmed());
    ui->editThick->setText(QString::fromStdString(StockFormat::Thick(m_fThick)).trimmed());
}

void CAddSheetDlg::ShowRows(const std::vector<int>& select)
{
    m_bShowing = true;
    ui->list->DeleteAllItems();
    for (int r = 0; r < m_model.RowCount(); ++r) {
        ui->list->InsertItem(r, QString::fromStdString(m_model.CellText(r, 0)), m_model.RecordIndex(r));
        for (int c = 1; c < 6; ++c) ui->list->SetItemText(r, c, QString::fromStdString(m_model.CellText(r, c)));
    }
    for (int row : select) ui->list->SetCurSel(row, true);
    if (!select.empty()) ui->list->EnsureVisible(select.back());
    m_bShowing = false;
}

std::vector<int> CAddSheetDlg::SelectedRows() const
{
    std::vector<uint16_t> rows;
    ui->list->GetIndexSel(&rows);
    return std::vector<int>(rows.begin(), rows.end());
}

bool CAddSheetDlg::CheckData()
{
    int message = 0;
    const auto failed = CAddSheetsModel::CheckData(m_fLength, m_fWidth, m_fThick, m_nAmount, &message);
    if (failed == CAddSheetsModel::kNone) return true;
    KMessageBoxCaption(message, StrId::Sheets, MsgIcon::Exclamation);
    switch (failed) {
    case CAddSheetsModel::kLength: m_length.Select(); break;
    case CAddSheetsModel::kWidth: m_width.Select(); break;
    case CAddSheetsModel::kThick: m_thick.Select(); break;
    default: m_amount.Select(); break;
    }
    return false;
}

void CAddSheetDlg::OnAdd()
{
    if (!UpdateData(true)) return;
    CSheet sheet(m_fLength, m_fWidth, m_fThick, ui->comboFibre->currentIndex(),
                 pDB->GetDataIndex(CMaterial(m_strMaterial.c_str())), m_nAmount);
    if (ui->comboFibre->findText(ui->comboFibre->currentText()) < 0) sheet.m_nFibre = -1;
    if (!CheckData()) return;
    if (sheet.m_nMaterial < 0) {
        // A typed name that is not in the catalogue: a stock entry needs one of its materials.
        KMessageBoxCaption(StrId::MsgNoSuchMaterial, StrId::Sheets, MsgIcon::Exclamation);
        ui->comboMaterial->setFocus();
        if (QLineEdit* typed = ui->comboMaterial->lineEdit()) typed->selectAll();
        return;
    }
    const std::vector<int> rows = SelectedRows();
    int target = m_model.RowCount();
    if (rows.size() <= 1) {
        target = m_model.AddOrChange(rows.empty() ? -1 : rows[0], sheet);
    } else {
        // Length, Width and Material ticked; Edges ticked and locked, since
        // sheets have no edging.
        CChangePropDlg change(this);
        change.m_bLength = change.m_bWidth = change.m_bMaterial = change.m_bEdges = 1;
        if (change.DoModal() == IDCANCEL) return;
        CSheetChangeFlags flags;
        flags.length = change.m_bLength;
        flags.width = change.m_bWidth;
        flags.amount = change.m_bQuantity;
        flags.thick = change.m_bThickness;
        flags.fibre = change.m_bFiber;
        flags.material = change.m_bMaterial;
        m_model.GroupChange(rows, sheet, flags);
        target = m_model.RowCount() - 1;
    }
    ShowRows(m_nMode == 0 ? std::vector<int>{} : rows);
    if (m_nMode == 0) DialogFields::SelectField(ui->editLength, 5);
    if (target >= m_model.RowCount()) target = m_model.RowCount() - 1;
    if (target >= 0) ui->list->EnsureVisible(target);
    OnItemchangedList();
    SetEditText();
}

void CAddSheetDlg::OnDelete()
{
    m_model.Delete(SelectedRows());
    ShowRows({});
    OnItemchangedList();
}

void CAddSheetDlg::OnAddMaterial()
{
    StockDialogFields::AddMaterialFromCatalogue(ui->comboMaterial, ui->buttonAdd, ui->buttonDelete);
}

void CAddSheetDlg::OnItemchangedList()
{
    const int row = ui->list->GetCurSel();
    CSheet s;
    if (row >= 0 && m_model.GetItem(row, &s) >= 0) {
        m_fLength = s.m_fLength;
        m_fWidth = s.m_fWidth;
        m_fThick = s.m_fThick;
        m_nAmount = s.m_nAmount;
        UpdateData(false);
        ui->comboFibre->setCurrentIndex(s.m_nFibre >= 0 && s.m_nFibre <= 1 ? s.m_nFibre : -1);
        const QString name = QString::fromStdString(s.GetMaterialStr());
        ui->comboMaterial->setCurrentIndex(ui->comboMaterial->findText(name, Qt::MatchStartsWith));
    }
    if (row < 0) {
        ui->buttonAdd->setEnabled(m_nMode == 0);
        ui->buttonAdd->setText(Str(StrId::Add));
        if (m_nMode > 0) ui->buttonAdd->setText(Str(StrId::Change));
    } else {
        ui->buttonAdd->setEnabled(true);
        ui->buttonAdd->setText(Str(StrId::Change));
    }
    SetEditText();
}

void CAddSheetDlg::OnColumnclickList(int column)
{
    m_model.Sort(column);
    ShowRows({});
    OnItemchangedList();
}
