/*
 * Shows the model's previous edges beside the new ones and lets the user replace each new edge
 * through a chooser. DoModal fills the list from the model on each run, and OnChange writes a
 * choice to the model and the row together, so OK has nothing left to transfer.
 */
#include "CAddArticleStep2Dlg.h"

#include <QPushButton>

#include "CEdgeChooseDlg.h"
#include "CListCtrlSort.h"
#include "COrderEditCatalogue.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "ui_CAddArticleStep2Dlg.h"

namespace {
QString Str(int id) { return QString::fromStdString(LoadStr(id)); }
QString EdgeText(int index) { return QString::fromStdString(OrderEditCatalogue::EdgeName(index)); }
}  // namespace

CAddArticleStep2Dlg::CAddArticleStep2Dlg(CAddArticleModel& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_ui(std::make_unique<Ui::CAddArticleStep2Dlg>())
{
    m_ui->setupUi(this);
    // The chooser is held as a function returning an edge index, or -1 when cancelled, so OnChange
    // does not depend on the dialog itself.
    m_chooseEdge = [](QWidget* p) {
        CEdgeChooseDlg choose(p);
        return choose.DoModal() == IDOK ? choose.m_nEdge : -1;
    };
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnBack, &QPushButton::clicked, this, [this] { done(kBack); });
    connect(m_ui->btnChange, &QPushButton::clicked, this, &CAddArticleStep2Dlg::OnChange);
    connect(m_ui->listEdges, &CListCtrlSort::ItemChanged, this,
            [this] { m_ui->btnChange->setEnabled(m_ui->listEdges->GetCurSel() >= 0); });
    connect(m_ui->listEdges, &CListCtrlSort::ItemDoubleClicked, this, [this](int) { OnChange(); });
    CListCtrlSort* list = m_ui->listEdges;
    list->InsertColumn(0, Str(StrId::HeadPrevious), CListCtrlSort::FmtLeft, 120);
    list->InsertColumn(1, Str(StrId::HeadNew), CListCtrlSort::FmtLeft, 120);
    list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                           CListCtrlSort::ExHeaderDragDrop);
    list->SetSingleSelection(true);
}

CAddArticleStep2Dlg::~CAddArticleStep2Dlg() = default;

// Back has its own result code, passed on unchanged so that the caller can tell it from cancel and
// return to step 1.
int CAddArticleStep2Dlg::DoModal()
{
    FillList();
    const int result = exec();
    if (result == kBack) return kBack;
    return result == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CAddArticleStep2Dlg::FillList()
{
    CListCtrlSort* list = m_ui->listEdges;
    list->DeleteAllItems();
    // Change stays disabled for an empty list; otherwise the ItemChanged handler sets it by
    // whether a row is selected.
    m_ui->btnChange->setEnabled(false);
    for (size_t k = 0; k < m_model.m_arPrevEdge.size(); ++k) {
        const int row = list->InsertItem(static_cast<int>(k), EdgeText(m_model.m_arPrevEdge[k]));
        // The model index goes in the upper 16 bits of the row data, so index 3 is stored as 3 *
        // 65536 = 196608. OnChange finds the edge by this value and not by the row's position.
        list->SetItemData(row, static_cast<uint32_t>(k) << 16);
        list->SetItemText(row, 1, EdgeText(m_model.m_arNewEdge[k]));
    }
    if (list->GetItemCount() > 0) list->SetCurSel(0, true);
}

void CAddArticleStep2Dlg::OnChange()
{
    CListCtrlSort* list = m_ui->listEdges;
    const int row = list->GetCurSel();
    if (row < 0 || !m_chooseEdge) return;
    const int edge = m_chooseEdge(this);
    // A cancelled choice leaves both the model and the row as they were.
    if (edge < 0) return;
    m_model.m_arNewEdge[static_cast<size_t>(list->GetIndexData(row))] = edge;
    list->SetItemText(row, 1, EdgeText(edge));
}
