/*
 * Lets the user pick, name or delete orders, keeping the list control and the model's parallel
 * arrays in step. Each row stores the index of its order in those arrays, so handlers go from row
 * to index through GetIndexData and never use the row number as an index. m_bFilling is on while
 * the code itself changes rows or selection, which keeps OnItemchangedList from running on
 * half-built data. Deletions are only marked in the model here; ChooseNewOrder applies them
 * together with the chosen order after OK.
 */
#include "CNewOrderDlg.h"

#include <QPushButton>

#include "CDataBase.h"
#include "CListCtrlSort.h"
#include "CNewOrderSwitch.h"
#include "CVornakApp.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "ui_CNewOrderDlg.h"

namespace {

constexpr int kHelpNewOrder = 0x20000 + 121;
const int kStateIcons[] = {2917, 2918, 2920};

QString Str(int id) { return QString::fromStdString(LoadStr(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CNewOrderDlg::CNewOrderDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CNewOrderDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &CNewOrderDlg::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CNewOrderDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpNewOrder); });
    connect(m_ui->btnDelete, &QPushButton::clicked, this, &CNewOrderDlg::OnDelete);
    // A name typed over the chosen order's starts a new order: its information
    // starts empty instead of carrying the other order's text along.
    connect(m_ui->editName, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const int row = m_ui->listOrders->GetCurSel();
        if (row < 0) return;
        const auto k = static_cast<size_t>(m_ui->listOrders->GetIndexData(row));
        // The information is cleared only while it still equals the chosen order's text, so
        // anything the user has already typed there stays.
        if (k < m_model.m_arInfo.size() && typed.toStdString() != m_model.m_arName[k] &&
            m_ui->editInfo->text() == Q(m_model.m_arInfo[k]))
            m_ui->editInfo->clear();
    });
    connect(m_ui->listOrders, &CListCtrlSort::ItemChanged, this, [this] {
        if (!m_bFilling) OnItemchangedList();
    });
    connect(m_ui->listOrders, &CListCtrlSort::ColumnClicked, this, &CNewOrderDlg::OnColumnclickList);
    connect(m_ui->listOrders, &CListCtrlSort::ItemDoubleClicked, this, &CNewOrderDlg::OnDblclkList);
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
}

CNewOrderDlg::~CNewOrderDlg() = default;

int CNewOrderDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CNewOrderDlg::OnInitDialog()
{
    CListCtrlSort* list = m_ui->listOrders;
    QList<QIcon> icons;
    for (int id : kStateIcons) icons.push_back(QIcon(QStringLiteral(":/icons/icon%1.svg").arg(id)));
    list->SetImageList(icons);
    m_model.m_arDelete.clear();
    m_model.m_bSortDesc = false;
    // SelectOrder needs a name to look for, so the name given on entry stands in when the caller
    // set no current order.
    if (m_strCurrentOrder.empty()) m_strCurrentOrder = m_model.m_strName;
    // Arrays that do not describe the same orders are not shown at all.
    if (!m_model.Consistent()) {
        m_model.m_arName.clear();
        m_model.m_arInfo.clear();
        m_model.m_arState.clear();
        m_model.m_arRemain.clear();
        m_model.m_arDate.clear();
    }
    const int w = list->UsableWidth();
    // The shares add up to 99 percent, so the columns fit the usable width: 800 gives 24, 216, 432
    // and 120, together 792.
    list->InsertColumn(0, "*", CListCtrlSort::FmtLeft, w * 3 / 100);
    list->InsertColumn(1, Str(StrId::Order), CListCtrlSort::FmtLeft, w * 27 / 100);
    list->InsertColumn(2, Str(StrId::HeadAdditionalInfo), CListCtrlSort::FmtLeft, w * 54 / 100);
    list->InsertColumn(3, Str(StrId::HeadCreateDate), CListCtrlSort::FmtLeft, w * 15 / 100);
    list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                           CListCtrlSort::ExHeaderDragDrop);
    list->SetSingleSelection(false);
    ShowFields();
    // Listed by name, as the user looks for them; the first header click
    // still sorts ascending.
    m_model.SortOrders(1);
    m_model.m_bSortDesc = false;
    FillList();
    m_ui->btnDelete->setEnabled(m_model.Count() > 0);
}

void CNewOrderDlg::SetRowState(int row, int k)
{
    m_ui->listOrders->SetItemImage(row, 0, m_model.Image(k));
    m_ui->listOrders->SetItemText(row, 2, Q(m_model.InfoText(k)));
}

void CNewOrderDlg::FillList()
{
    CListCtrlSort* list = m_ui->listOrders;
    m_bFilling = true;
    list->DeleteAllItems();
    for (int k = 0; k < m_model.Count(); ++k) {
        const int row = list->InsertItem(k, QString(), m_model.Image(k));
        // The model index goes into the upper 16 bits of the row data, so index 3 is stored as
        // 196608. It must stay below 65536 to fit.
        list->SetItemData(row, static_cast<uint32_t>(k) << 16);
        list->SetItemText(row, 1, Q(m_model.m_arName[static_cast<size_t>(k)]));
        SetRowState(row, k);
        list->SetItemText(row, 3, Q(CNewOrderModel::DateText(m_model.m_arDate[static_cast<size_t>(k)])));
    }
    m_bFilling = false;
    SelectOrder(m_strCurrentOrder);
}

void CNewOrderDlg::SelectOrder(const std::string& name)
{
    CListCtrlSort* list = m_ui->listOrders;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        // The name is looked up through the stored index, since rows and model can be in different
        // order after a sort by image. Without a match the selection stays as it is.
        if (m_model.m_arName[static_cast<size_t>(list->GetIndexData(row))] != name) continue;
        // Selecting a row here must not load its order into the fields, or text typed by the user
        // would be lost on each sort.
        m_bFilling = true;
        list->SetCurSel(row, true);
        m_bFilling = false;
        list->EnsureVisible(row);
        return;
    }
}

void CNewOrderDlg::ShowFields()
{
    // setText does not emit textEdited, so showing a name here does not set off the clearing of
    // the information field.
    m_ui->editName->setText(Q(m_model.m_strName));
    m_ui->editInfo->setText(Q(m_model.m_strInfo));
}

void CNewOrderDlg::OnItemchangedList()
{
    CListCtrlSort* list = m_ui->listOrders;
    const int row = list->GetCurSel();
    // With no row selected the model is told -1, and its answer also decides whether Delete is
    // enabled.
    const int k = row < 0 ? -1 : list->GetIndexData(row);
    const bool choosable = m_model.Select(k);
    if (k >= 0) SetRowState(row, k);
    m_ui->btnDelete->setEnabled(choosable);
    ShowFields();
}

void CNewOrderDlg::accept()
{
    // The model judges the texts as they stand in the fields. They are shown again after Confirm,
    // whether it lets the dialog close or not, so the fields match what the model holds.
    m_model.m_strName = m_ui->editName->text().toStdString();
    m_model.m_strInfo = m_ui->editInfo->text().toStdString();
    const bool close = m_model.Confirm();
    ShowFields();
    if (close) QDialog::accept();
}

void CNewOrderDlg::OnDelete()
{
    if (!CNewOrderModel::ConfirmDelete()) return;
    CListCtrlSort* list = m_ui->listOrders;
    int lastRow = -1;
    m_bFilling = true;
    // Each pass has to take the row out of the selection, by deselecting or deleting it, or leave
    // the loop; otherwise GetCurSel would return the same row forever.
    for (int row = list->GetCurSel(); row >= 0; row = list->GetCurSel()) {
        const int k = list->GetIndexData(row);
        // Puts the name of the order being decided on into the field before CheckDelete runs.
        m_ui->editName->setText(Q(m_model.m_arName[static_cast<size_t>(k)]));
        const CNewOrderModel::DeleteStep step = m_model.CheckDelete(k);
        if (step == CNewOrderModel::DeleteStep::Stop) break;
        if (step == CNewOrderModel::DeleteStep::Skip) {
            list->SetCurSel(row, false);
            continue;
        }
        m_model.MarkDeleted(k);
        list->DeleteItem(row);
        // Keeps the indexes stored in the remaining rows in step with the model after order k has
        // been taken out.
        list->MoveIndexData(k);
        lastRow = row;
    }
    m_bFilling = false;
    m_model.m_strName.clear();
    if (m_model.Count() > 0) {
        if (lastRow >= 0) {
            list->SetCurSel(-1, false);
            // Selects the row that moved into the gap, or the last one: deleting row 4 of five
            // leaves four rows, and the smaller of 4 and 3 is 3.
            list->SetCurSel(std::min(lastRow, list->GetItemCount() - 1), true);
        }
        OnItemchangedList();
    } else {
        m_model.m_strInfo.clear();
        m_model.m_strName = LoadStr(StrId::NoOrder);
        m_ui->btnDelete->setEnabled(false);
    }
    ShowFields();
}

void CNewOrderDlg::OnColumnclickList(int column)
{
    CListCtrlSort* list = m_ui->listOrders;
    const int row = list->GetCurSel();
    // Remembered by name, because SortOrders gives the orders new indexes and FillList builds all
    // rows anew.
    const std::string remembered = row < 0 ? std::string() : m_model.m_arName[static_cast<size_t>(list->GetIndexData(row))];
    if (column == 0) {
        // The state column is sorted in the control alone. The model keeps its order, and the rows
        // still find their entries by the stored index.
        list->SortListImage(0);
    } else {
        m_model.SortOrders(column);
        FillList();
    }
    if (!remembered.empty()) SelectOrder(remembered);
}

void CNewOrderDlg::OnDblclkList(int)
{
    if (m_ui->listOrders->GetCurSel() >= 0) accept();
}

std::optional<NewOrderResult> ChooseNewOrder(CVornakApp& app, QWidget* parent)
{
    // The dialog works on its own copy of the order list. Until OK nothing is applied, so Cancel
    // drops the marked deletions with the dialog.
    CNewOrderDlg dialog(parent);
    CNewOrderModel& m = dialog.m_model;
    pDB->GetOrderList(m.m_arName, m.m_arInfo, m.m_arState, m.m_arRemain, m.m_arDate);
    m.m_strName = app.m_strOrderName;
    m.m_strInfo.clear();  // a row chosen shows its own; none chosen, a new order starts empty
    dialog.m_strCurrentOrder = app.m_strOrderName;
    if (dialog.DoModal() != IDOK) return std::nullopt;
    CNewOrderSwitch change(app);
    return change.Apply(m);
}
