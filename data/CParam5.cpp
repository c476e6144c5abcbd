/*
 * Lets the user type or browse for the database folder and applies it only if the folder exists.
 * The path is kept in m, and the checks read it from there, so the edit field has to be stored
 * before each check.
 */
#include "CParam5.h"

#include "CBrowseDlg.h"
#include "CDataBase.h"
#include "CParamDlgModel.h"
#include "ui_CParam5.h"

CParam5::CParam5(CParamDlgModel& sheet) : ui(new Ui::CParam5), m(sheet.m_pageLocation), m_db(sheet.Db())
{
    ui->setupUi(this);
    SetCaption(windowTitle());
    connect(ui->buttonBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    // textEdited fires for typing only, not for setText, so filling the field does not mark the
    // page; OnBrowse has to do that itself.
    connect(ui->editPathDb, &QLineEdit::textEdited, this, [this] { SetModified(true); });
}

CParam5::~CParam5() = default;

bool CParam5::DoDataExchange(bool save)
{
    if (save)
        m.m_strPathDb = ui->editPathDb->text().toStdString();
    else
        ui->editPathDb->setText(QString::fromStdString(m.m_strPathDb));
    return true;
}

void CParam5::OnBrowse()
{
    // Stores a typed path first, so that the folder dialog starts from it and Cancel does not lose
    // it.
    UpdateData(true);
    CBrowseDlg dlg;
    dlg.m_strPath = m.m_strPathDb;
    if (dlg.DoModal(0) != IDOK) return;
    m.m_strPathDb = dlg.m_strPath;
    SetModified(true);
    UpdateData(false);
}

bool CParam5::CheckValues(bool report)
{
    if (!CParam5Model::ExistingFolder(m.m_strPathDb).empty()) return true;
    if (report) {
        m.Check(m_db);  // the message, and the database folder back into the page
        UpdateData(false);
        ui->editPathDb->setFocus();
    }
    return false;
}

bool CParam5::OnApply()
{
    UpdateData(true);
    if (!CheckValues(true) || !m.Apply(m_db)) return false;
    // Shows the path as m holds it after Apply.
    UpdateData(false);
    return CPropertyPage::OnApply();
}
