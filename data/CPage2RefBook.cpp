/*
 * Lets the selected edging material be edited on a button press or a double click: the record is
 * fetched through the model, its values are lent to the dialog, and it is stored back unless the
 * dialog was cancelled.
 */
#include "CPage2RefBook.h"

#include "CDataBase.h"
#include "CEdgePropDlg.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "ui_CPage2RefBook.h"

CPage2RefBook::CPage2RefBook() : ui(new Ui::CPage2RefBook), m_model(*pDB)
{
    ui->setupUi(this);
    SetCaption(windowTitle());
    Bind(ui->editName, ui->list, ui->buttonAdd, ui->buttonDelete, ui->buttonProperties, m_model,
         StrId::EdgingMaterial);
    connect(ui->buttonProperties, &QPushButton::clicked, this, [this] { OnProperties(); });
    connect(ui->list, &CListCtrlSort::ItemDoubleClicked, this, [this] { OnProperties(); });
}

CPage2RefBook::~CPage2RefBook() = default;

void CPage2RefBook::OnProperties()
{
    CEdge edge;
    if (!m_model.GetEdge(SelectedName(), &edge)) return;
    CEdgePropDlg dlg;
    dlg.m_fAllowance = edge.m_fAllowance;
    dlg.m_fCost = edge.m_fCost;
    dlg.m_strName = edge.m_strName;
    if (dlg.DoModal() == IDCANCEL) return;
    // Only the allowance and the price come back; the name stays the one the record was fetched
    // with.
    edge.m_fAllowance = dlg.m_fAllowance;
    edge.m_fCost = dlg.m_fCost;
    m_model.StoreEdge(edge);
}
