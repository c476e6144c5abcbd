/*
 * Lets the user browse stock material by material and choose materials for a report. The model
 * supplies the material list, the rows and the totals; the dialog only shows them and refills when
 * the current material changes. A print button prints nothing here: it turns the selected rows
 * into m_materials and accepts, and ShowMaterialsAvailable hands that list to its caller.
 */
#include "CMaterialsAvailableDlg.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "CListCtrlSort.h"
#include "CVornakApp.h"
#include "KCaptionMessage.h"
#include "KPlatform.h"
#include "ui_CMaterialsAvailableDlg.h"

namespace {

constexpr int kHelpMaterials = 0x20000 + 141;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CMaterialsAvailableDlg::CMaterialsAvailableDlg(CVornakApp& app, QWidget* parent)
    : QDialog(parent), m_app(app), m_ui(std::make_unique<Ui::CMaterialsAvailableDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CMaterialsAvailableDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpMaterials); });
    connect(m_ui->btnPrint, &QPushButton::clicked, this, &CMaterialsAvailableDlg::OnPrint);
    connect(m_ui->btnPrintAll, &QPushButton::clicked, this, &CMaterialsAvailableDlg::OnPrintAll);
    connect(m_ui->listMaterial, &QListWidget::currentRowChanged, this, &CMaterialsAvailableDlg::OnSelchangeMaterial);
}

CMaterialsAvailableDlg::~CMaterialsAvailableDlg() = default;

int CMaterialsAvailableDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CMaterialsAvailableDlg::OnInitDialog()
{
    m_materials.clear();
    CListCtrlSort* list = m_ui->list;
    const std::vector<std::string> titles = CMaterialsAvailableModel::ColumnTitles();
    const int widths[] = {90, 150, 60, 120, 120};
    const int formats[] = {CListCtrlSort::FmtLeft, CListCtrlSort::FmtLeft, CListCtrlSort::FmtRight,
                           CListCtrlSort::FmtRight, CListCtrlSort::FmtRight};
    // Titles, formats and widths are matched by position, and FillList writes its texts to the
    // same five positions, so a new column has to be added in all of these places.
    for (int c = 0; c < 5; ++c) list->InsertColumn(c, Q(titles[static_cast<size_t>(c)]), formats[c], widths[c]);
    list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                           CListCtrlSort::ExHeaderDragDrop);
    list->SetSingleSelection(false);
    if (!m_model.Init()) {
        m_ui->btnPrint->setEnabled(false);
        m_ui->btnPrintAll->setEnabled(false);
        // Said once the dialog is on the screen.
        QTimer::singleShot(0, this, &CMaterialsAvailableDlg::OnNoData);
        return;
    }
    m_ui->btnPrint->setEnabled(kPrintJobAvailable);
    m_ui->btnPrintAll->setEnabled(kPrintJobAvailable);
    // setCurrentRow would otherwise emit currentRowChanged and fill the lower list once through
    // OnSelchangeMaterial and again through the direct call below.
    const QSignalBlocker blocker(m_ui->listMaterial);
    for (int m : m_model.m_materials) {
        auto* item = new QListWidgetItem(Q(pDB->m_arMaterial[static_cast<size_t>(m)].m_strName), m_ui->listMaterial);
        // The row number is only a position in the model's m_materials; the item data holds the
        // index into the database's material array, which is what FillList expects.
        item->setData(Qt::UserRole, m);
    }
    m_ui->listMaterial->setCurrentRow(0);
    // front() needs at least one material, so this step has to stay behind the early return for a
    // failed Init.
    FillList(m_model.m_materials.front());
}

void CMaterialsAvailableDlg::FillList(int material)
{
    m_model.FillList(material);
    CListCtrlSort* list = m_ui->list;
    list->DeleteAllItems();
    for (const CMaterialsAvailableModel::Row& row : m_model.m_rows) {
        const int item = list->InsertItem(list->GetItemCount(), Q(row.type));
        list->SetItemText(item, 1, Q(row.size));
        list->SetItemText(item, 2, Q(row.QuantityText()));
        list->SetItemText(item, 3, Q(row.AreaText()));
        list->SetItemText(item, 4, Q(row.CostText()));
    }
    const CMaterialsAvailableModel::Totals& t = m_model.m_totals;
    m_ui->editSheetCount->setText(QString::number(t.sheetCount));
    m_ui->editSheetArea->setText(Q(CMaterialsAvailableModel::AreaText(t.sheetArea)));
    // The money text is trimmed for the edit field, while the cost column above takes its text as
    // the model formats it.
    m_ui->editSheetCost->setText(Q(CMaterialsAvailableModel::MoneyText(t.sheetCents)).trimmed());
    m_ui->editRestCount->setText(QString::number(t.restCount));
    m_ui->editRestArea->setText(Q(CMaterialsAvailableModel::AreaText(t.restArea)));
    m_ui->editRestCost->setText(Q(CMaterialsAvailableModel::MoneyText(t.restCents)).trimmed());
}

void CMaterialsAvailableDlg::OnSelchangeMaterial()
{
    const QListWidgetItem* item = m_ui->listMaterial->currentItem();
    if (item) FillList(item->data(Qt::UserRole).toInt());
}

void CMaterialsAvailableDlg::OnPrint()
{
    // These are row positions in the list, not catalogue indexes. The list is filled in the order
    // of the model's m_materials, so PrintList can look the positions up there; rows 0 and 2 are
    // passed as 0 and 2, whatever indexes they carry.
    std::vector<int> entries;
    for (int row = 0; row < m_ui->listMaterial->count(); ++row)
        if (m_ui->listMaterial->item(row)->isSelected()) entries.push_back(row);
    // With nothing selected the dialog stays open and m_materials keeps its content.
    if (entries.empty()) return;
    const std::vector<uint32_t> chosen = m_model.PrintList(entries);
    m_materials.assign(chosen.begin(), chosen.end());
    accept();
}

void CMaterialsAvailableDlg::OnPrintAll()
{
    m_ui->listMaterial->selectAll();
    OnPrint();
}

void CMaterialsAvailableDlg::OnNoData()
{
    KMessageBoxCaption(CMaterialsAvailableModel::kMsgNoData, CMaterialsAvailableModel::kCaption,
                       MsgIcon::Information);
}

bool ShowMaterialsAvailable(CVornakApp& app, QWidget* parent, std::vector<int>* materials)
{
    CMaterialsAvailableDlg dialog(app, parent);
    if (dialog.DoModal() != IDOK) return false;
    // The pointer may be null when the caller only wants to know whether printing was asked for.
    // After Cancel the caller's vector is left untouched.
    if (materials) *materials = dialog.m_materials;
    return true;
}
