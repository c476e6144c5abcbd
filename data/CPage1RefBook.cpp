#include "CPage1RefBook.h"

#include "CDataBase.h"
#include "KPlatform.h"
#include "CMaterialPropDlg.h"
#include "RcrStringIds.h"
#include "ui_CPage1RefBook.h"

CPage1RefBook::CPage1RefBook() : ui(new Ui::CPage1RefBook), m_model(*pDB)
{
    ui->setupUi(this);
    SetCaption(windowTitle());
    connect(ui->buttonAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(ui->buttonDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(ui->buttonProperties, &QPushButton::clicked, this, [this] { OnProperties(); });
    connect(ui->list, &CListCtrlSort::ItemDoubleClicked, this, [this] { OnProperties(); });
    connect(ui->list, &CListCtrlSort::ItemChanged, this, [this] { OnItemchangedList(); });
    connect(ui->list, &CListCtrlSort::ColumnClicked, this, [this] { OnColumnclickList(); });
    connect(ui->editName, &QLineEdit::textEdited, this, [this](const QString& t) { OnChangeName(t); });
    // Enter in the name field adds the name, as its button does.
    connect(ui->editName, &QLineEdit::returnPressed, ui->buttonAdd, &QPushButton::click);
}

CPage1RefBook::~CPage1RefBook() = default;

bool CPage1RefBook::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ui->editName->setMaxLength(static_cast<int>(CMaterial::kNameMax));
    if (m_nMode == 1) ui->buttonDelete->setEnabled(false);
    ui->list->SetSingleSelection(true);
    ui->list->InsertColumn(0, QString::fromStdString(LoadStr(StrId::Material)), CListCtrlSort::FmtLeft,
                           ui->list->UsableWidth());
    ui->list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                               CListCtrlSort::ExHeaderDragDrop);
    m_arMaterial.clear();
    CMaterial m;
    for (int i = 0; pDB->GetData(i, &m); ++i)
        if (!m.m_strName.empty()) m_arMaterial.push_back(m);
    for (size_t i = 0; i < m_arMaterial.size(); ++i)
        ui->list->InsertItem(static_cast<int>(i), QString::fromStdString(m_arMaterial[i].m_strName));
    ui->list->SetCurSel(0, true);
    OnItemchangedList();
    ui->list->setFocus();
    return true;
}

std::vector<std::string> CPage1RefBook::Rows() const
{
    std::vector<std::string> rows;
    for (int r = 0; r < ui->list->GetItemCount(); ++r) rows.push_back(ui->list->GetItemText(r, 0).toStdString());
    return rows;
}

std::string CPage1RefBook::SelectedName() const
{
    const int row = ui->list->GetCurSel();
    return row < 0 ? std::string() : ui->list->GetItemText(row, 0).toStdString();
}

void CPage1RefBook::OnItemchangedList()
{
    const int row = ui->list->GetCurSel();
    m_strName = SelectedName();
    ui->editName->setText(QString::fromStdString(m_strName));
    ui->buttonProperties->setEnabled(row >= 0);
    ui->buttonDelete->setEnabled(row >= 0 && m_nMode != 1);
}

void CPage1RefBook::OnChangeName(const QString& text)
{
    const std::vector<std::string> rows = Rows();
    for (size_t r = 0; r < rows.size(); ++r) {
        if (CMaterialPageModel::SameName(rows[r], text.toStdString())) {
            ui->list->EnsureVisible(static_cast<int>(r));
            ui->list->SetCurSel(-1, false);
            ui->list->SetCurSel(static_cast<int>(r), true);
            break;
        }
    }
    ui->editName->end(false);
}

void CPage1RefBook::OnAdd()
{
    const std::string name = m_model.Add(ui->editName->text().toStdString(), Rows());
    if (name.empty()) return;
    const int row = ui->list->InsertItem(ui->list->GetItemCount(), QString::fromStdString(name));
    ui->list->EnsureVisible(row);
    ui->list->SetCurSel(-1, false);
    ui->list->SetCurSel(row, true);
    ui->editName->selectAll();
    ui->editName->setFocus();
    SetModified(true);
}

void CPage1RefBook::OnDelete()
{
    const int row = ui->list->GetCurSel();
    if (!m_model.Delete(SelectedName())) return;
    ui->list->DeleteItem(row);
    m_strName.clear();
    ui->list->SetCurSel(-1, false);
    ui->list->SetCurSel(row, true);
    OnItemchangedList();
    SetModified(true);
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

void CPage1RefBook::OnColumnclickList() { ui->list->SortListStr(0); }

bool CPage1RefBook::OnApply()
{
    m_model.Apply();
    return CPropertyPage::OnApply();
}

void CPage1RefBook::OnOK() { m_model.Apply(); }

void CPage1RefBook::OnCancel() { m_model.Cancel(); }
