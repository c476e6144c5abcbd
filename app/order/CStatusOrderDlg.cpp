/*
 * Shows the state of an order as a tree of articles and parts with figures beside it, and in a
 * second dialog the sheets, cut length and edging. The models supply the texts and numbers; the
 * dialogs copy them into widgets. ShowOrderStatus loads the model before DoModal, whose
 * OnInitDialog then fills the tree and fields. Later a user action goes to the model first, and
 * FillTree or ShowFields brings the result back. m_bFilling keeps the dialog's own widget changes
 * out of that path.
 */
#include "CStatusOrderDlg.h"

#include <QHeaderView>

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include "CDataBase.h"
#include "CListCtrlSort.h"
#include "CVornakApp.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "korvbzf.h"
#include "ui_CStatusOrderAdvDlg.h"
#include "ui_CStatusOrderDlg.h"

namespace {

constexpr int kHelpStatus = 0x20000 + 151;
constexpr int kHelpStatusAdv = 0x20000 + 153;
constexpr int kImageArticle = 5015;
constexpr int kImagePart = 5007;
// Stored on article nodes in place of a line index, and also returned when no item is current, so
// one test covers both.
constexpr int kNoLine = -1;

QString Q(const std::string& s) { return QString::fromStdString(s); }
QIcon Icon(int id) { return QIcon(QStringLiteral(":/icons/icon%1.svg").arg(id)); }

}  // namespace

CStatusOrderDlg::CStatusOrderDlg(CVornakApp& app, QWidget* parent)
    : QDialog(parent), m_app(app), m_ui(std::make_unique<Ui::CStatusOrderDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CStatusOrderDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpStatus); });
    connect(m_ui->btnAdvanced, &QPushButton::clicked, this, &CStatusOrderDlg::OnAdvanced);
    connect(m_ui->comboShow, &QComboBox::currentIndexChanged, this, [this](int show) {
        if (!m_bFilling) OnSelchangeShow(show);
    });
    connect(m_ui->tree, &QTreeWidget::currentItemChanged, this, [this] {
        if (!m_bFilling) OnSelchangedTree();
    });
    // Expanding and collapsing share one handler, since it reads the state of all top-level nodes
    // anew.
    connect(m_ui->tree, &QTreeWidget::itemExpanded, this, [this] {
        if (!m_bFilling) OnItemexpandedTree();
    });
    connect(m_ui->tree, &QTreeWidget::itemCollapsed, this, [this] {
        if (!m_bFilling) OnItemexpandedTree();
    });
}

CStatusOrderDlg::~CStatusOrderDlg() = default;

int CStatusOrderDlg::DoModal()
{
    OnInitDialog();
    exec();
    // However the dialog is closed, the caller gets IDCANCEL.
    return IDCANCEL;
}

void CStatusOrderDlg::OnInitDialog()
{
    // Setting the box would otherwise run OnSelchangeShow, which filters the model and fills the
    // tree before Init has run.
    m_bFilling = true;
    // A negative m_nShow shows as the first entry; the model's own value is not changed here.
    m_ui->comboShow->setCurrentIndex(m_model.m_nShow < 0 ? 0 : m_model.m_nShow);
    m_bFilling = false;
    // Has to come before the counts, the tree and the fields, which are all read from the model
    // below.
    m_model.Init(m_app.m_orderParts);
    // The unit is appended to the text the label already has, so this may run only once per dialog
    // object. ShowOrderStatus makes a new dialog for each call.
    m_ui->labelThick->setText(m_ui->labelThick->text() + ", " +
                              Q(GetUnitStr(pDB->m_nUnits, pDB->m_nUnitThick, kDataThick)));
    m_ui->editMultiplicity->setText(QString::number(m_model.m_nMultiplicity));
    m_ui->editPartCount->setText(QString::number(m_model.m_nPartCount));
    m_ui->editPlanCount->setText(QString::number(m_model.m_nPlanCount));
    m_ui->tree->setIconSize(QSize(16, 16));
    // A part's whole text (name, sizes, material) rather than an elided one:
    // the column is as wide as its longest item, scrolling when it must.
    m_ui->tree->header()->setStretchLastSection(false);
    m_ui->tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FillTree();
    ShowFields();
}

void CStatusOrderDlg::FillTree()
{
    // clear() can change the current item, and setExpanded signals an expansion. Unguarded, the
    // latter would send the model the flags of a half-built tree: with three articles and only the
    // second expanded, it would get two flags.
    m_bFilling = true;
    m_ui->tree->clear();
    for (const CStatusOrderModel::TopNode& node : m_model.Tree()) {
        auto* top = new QTreeWidgetItem(m_ui->tree, QStringList{Q(node.text)});
        top->setIcon(0, Icon(kImageArticle));
        top->setData(0, Qt::UserRole, kNoLine);
        for (const CStatusOrderModel::PartNode& part : node.parts) {
            auto* item = new QTreeWidgetItem(top, QStringList{Q(part.text)});
            item->setIcon(0, Icon(kImagePart));
            item->setData(0, Qt::UserRole, part.line);
        }
        // setExpanded works only on an item that is already in a tree; passing the tree to the
        // item's constructor sees to that.
        top->setExpanded(node.expanded);
    }
    m_bFilling = false;
}

void CStatusOrderDlg::ShowFields()
{
    m_ui->editThick->setText(Q(m_model.ThickText()));
    m_ui->editFibre->setText(Q(m_model.m_strFibre));
    m_ui->editQuantity->setText(QString::number(m_model.m_nQuantity));
    m_ui->editTotal->setText(QString::number(m_model.m_nTotal));
    m_ui->editNotNested->setText(QString::number(m_model.m_nNotNested));
}

void CStatusOrderDlg::OnSelchangeShow(int show)
{
    // The filter goes to the model first, because both calls below read their content from it.
    m_model.SetFilter(show, m_app.m_orderParts);
    FillTree();
    ShowFields();
}

int CStatusOrderDlg::GetSelectedLine() const
{
    const QTreeWidgetItem* item = m_ui->tree->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : kNoLine;
}

void CStatusOrderDlg::OnSelchangedTree()
{
    const int line = GetSelectedLine();
    // Selecting an article after a part therefore keeps that part's figures on display.
    if (line == kNoLine) return;  // an article node leaves the fields
    m_model.ShowLine(line);
    ShowFields();
}

void CStatusOrderDlg::OnItemexpandedTree()
{
    std::vector<bool> expanded;
    // The flags go by position, in the order in which FillTree added the articles: first open and
    // second closed gives {true, false}.
    for (int i = 0; i < m_ui->tree->topLevelItemCount(); ++i)
        expanded.push_back(m_ui->tree->topLevelItem(i)->isExpanded());
    m_model.SetExpanded(expanded);
}

void CStatusOrderDlg::OnAdvanced()
{
    // The advanced dialog has a model of its own, computed from the application when it opens, so
    // the filter chosen here is not passed on.
    CStatusOrderAdvDlg dialog(m_app, this);
    dialog.DoModal();
}

// ---- Advanced ----

CStatusOrderAdvDlg::CStatusOrderAdvDlg(CVornakApp& app, QWidget* parent)
    : QDialog(parent), m_app(app), m_ui(std::make_unique<Ui::CStatusOrderAdvDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CStatusOrderAdvDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpStatusAdv); });
}

CStatusOrderAdvDlg::~CStatusOrderAdvDlg() = default;

int CStatusOrderAdvDlg::DoModal()
{
    OnInitDialog();
    exec();
    return IDCANCEL;
}

void CStatusOrderAdvDlg::OnInitDialog()
{
    // Must come first: both lists and the cut length are read from the computed model.
    m_model.Compute(m_app);
    const uint32_t styles = CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect | CListCtrlSort::ExHeaderDragDrop;
    CListCtrlSort* sheets = m_ui->listSheets;
    sheets->InsertColumn(0, Q(LoadStr(StrId::HeadMaterial)), CListCtrlSort::FmtLeft, 150);
    sheets->InsertColumn(1, Q(LoadStr(StrId::HeadQuantity)), CListCtrlSort::FmtLeft, 60);
    sheets->SetExtendedStyle(styles);
    for (const CStatusOrderAdvModel::SheetRow& row : m_model.m_sheets) {
        // Rows are appended in the model's order, and the returned row index addresses the second
        // column.
        const int item = sheets->InsertItem(sheets->GetItemCount(), Q(row.material));
        sheets->SetItemText(item, 1, QString::number(row.quantity));
    }
    m_ui->editCutLength->setText(Q(m_model.CutLengthText()));
    CListCtrlSort* edging = m_ui->listEdging;
    edging->InsertColumn(0, Q(LoadStr(StrId::EdgingMaterial)), CListCtrlSort::FmtLeft, 150);
    edging->InsertColumn(1, Q(CStatusOrderAdvModel::EdgeColumnTitle()), CListCtrlSort::FmtLeft, 60);
    edging->SetExtendedStyle(styles);
    for (const CStatusOrderAdvModel::EdgeRow& row : m_model.m_edges) {
        const int item = edging->InsertItem(edging->GetItemCount(), Q(row.name));
        edging->SetItemText(item, 1, Q(row.length));
    }
    m_ui->labelCutUnit->setText(Q(GetUnitStr(pDB->m_nUnits, pDB->m_nUnitCut, kDataCut)));
}

void ShowOrderStatus(CVornakApp& app, QWidget* parent)
{
    CStatusOrderDlg dialog(app, parent);
    // OnInitDialog does not load the order itself, so this has to happen before DoModal.
    dialog.m_model.SetFromOrder(app);
    dialog.DoModal();
}
