/*
 * Opens the properties of the material selected in the list, from the button or a double click,
 * and stores the edited record through the page's model; pDB must be set before the page is built.
 */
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
    Bind(ui->editName, ui->list, ui->buttonAdd, ui->buttonDelete, ui->buttonProperties, m_model, StrId::Material);
    connect(ui->buttonProperties, &QPushButton::clicked, this, [this] { OnProperties(); });
    connect(ui->list, &CListCtrlSort::ItemDoubleClicked, this, [this] { OnProperties(); });
}

CPage1RefBook::~CPage1RefBook() = default;

void CPage1RefBook::OnProperties()
{
    CMaterial m;
    if (!m_model.GetMaterial(SelectedName(), &m)) return;
    CMaterialPropDlg dlg;
    dlg.FromMaterial(m);
    if (dlg.DoModal() == IDCANCEL) return;
    // Written over the fetched record, so whatever the dialog does not carry keeps its value.
    dlg.ToMaterial(&m);
    m_model.StoreMaterial(m);
}
