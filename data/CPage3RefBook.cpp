#include "CPage3RefBook.h"

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "ui_CPage3RefBook.h"

CPage3RefBook::CPage3RefBook() : ui(new Ui::CPage3RefBook), m_model(*pDB)
{
    ui->setupUi(this);
    SetCaption(windowTitle());
    Bind(ui->editName, ui->list, ui->buttonAdd, ui->buttonDelete, nullptr);
    connect(ui->buttonAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(ui->buttonDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
}

CPage3RefBook::~CPage3RefBook() = default;

bool CPage3RefBook::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    InitList(StrId::PartName, m_model.Load());
    return true;
}

void CPage3RefBook::OnAdd()
{
    // As on the other pages: the new row selected and the typed text too, so
    // that the next name typed replaces it instead of running on from it.
    const std::string name = m_model.Add(ui->editName->text().toStdString(), Rows());
    if (!name.empty()) AppendRow(name, true);
}

void CPage3RefBook::OnDelete()
{
    const int row = CurrentRow();
    if (m_model.Delete(SelectedName())) RemoveRow(row);
}

bool CPage3RefBook::OnApply()
{
    m_model.Apply();
    return CPropertyPage::OnApply();
}

void CPage3RefBook::OnOK() { m_model.Apply(); }

void CPage3RefBook::OnCancel() { m_model.Cancel(); }
