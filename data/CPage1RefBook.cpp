#include "CPage1RefBook.h"

#include "CDataBase.h"
#include "CMaterialPropDlg.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "ui_CPage1RefBook.h"

CPage1RefBook::CPage1RefBook() : ui(new Ui::CPage1RefBook), m_model(*pDB)
{
    ui->setupUi(this);
    SetCaption(windowTitle());
    Bind(ui->editName, ui->list, ui->buttonAdd, ui->buttonDelete, ui->buttonProperties);
    connect(ui->buttonAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(ui->buttonDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(ui->buttonProperties, &QPushButton::clicked, this, [this] { OnProperties(); });
    connect(ui->list, &CListCtrlSort::ItemDoubleClicked, this, [this] { OnProperties(); });
}

CPage1RefBook::~CPage1RefBook() = default;

bool CPage1RefBook::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_arMaterial.clear();
    CMaterial m;
    for (int i = 0; pDB->GetData(i, &m); ++i)
        if (!m.m_strName.empty()) m_arMaterial.push_back(m);
    InitList(StrId::Material, m_model.Load());
    return true;
}

void CPage1RefBook::OnAdd()
{
    const std::string name = m_model.Add(ui->editName->text().toStdString(), Rows());
    if (!name.empty()) AppendRow(name, true);
}

void CPage1RefBook::OnDelete()
{
    const int row = CurrentRow();
    if (m_model.Delete(SelectedName())) RemoveRow(row);
}

void CPage1RefBook::OnProperties()
{
    CMaterial m;
    if (!m_model.GetMaterial(SelectedName(), &m)) return;
    CMaterialPropDlg dlg;
    dlg.FromMaterial(m);
    if (dlg.DoModal() == IDCANCEL) return;
    dlg.ToMaterial(&m);
    m_model.StoreMaterial(m);
}

bool CPage1RefBook::OnApply()
{
    m_model.Apply();
    return CPropertyPage::OnApply();
}

void CPage1RefBook::OnOK() { m_model.Apply(); }

void CPage1RefBook::OnCancel() { m_model.Cancel(); }
