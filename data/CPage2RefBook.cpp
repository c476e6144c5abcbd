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
    Bind(ui->editName, ui->list, ui->buttonAdd, ui->buttonDelete, ui->buttonProperties);
    connect(ui->buttonAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(ui->buttonDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(ui->buttonProperties, &QPushButton::clicked, this, [this] { OnProperties(); });
    connect(ui->list, &CListCtrlSort::ItemDoubleClicked, this, [this] { OnProperties(); });
}

CPage2RefBook::~CPage2RefBook() = default;

bool CPage2RefBook::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    InitList(StrId::EdgingMaterial, m_model.Load());
    return true;
}

void CPage2RefBook::OnAdd()
{
    const std::string name = m_model.Add(ui->editName->text().toStdString(), Rows());
    if (!name.empty()) AppendRow(name, true);
}

void CPage2RefBook::OnDelete()
{
    const int row = CurrentRow();
    if (m_model.Delete(SelectedName())) RemoveRow(row);
}

void CPage2RefBook::OnProperties()
{
    CEdge edge;
    if (!m_model.GetEdge(SelectedName(), &edge)) return;
    CEdgePropDlg dlg;
    dlg.m_fAllowance = edge.m_fAllowance;
    dlg.m_fCost = edge.m_fCost;
    dlg.m_strName = edge.m_strName;
    if (dlg.DoModal() == IDCANCEL) return;
    edge.m_fAllowance = dlg.m_fAllowance;
    edge.m_fCost = dlg.m_fCost;
    m_model.StoreEdge(edge);
}

bool CPage2RefBook::OnApply()
{
    m_model.Apply();
    return CPropertyPage::OnApply();
}

void CPage2RefBook::OnOK() { m_model.Apply(); }

void CPage2RefBook::OnCancel() { m_model.Cancel(); }
