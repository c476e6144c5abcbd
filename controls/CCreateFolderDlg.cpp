/*
 * Asks for the name of a new folder, with the parent folder shown beside it. DoModal fills the
 * edits from the members, and accept closes the dialog only for a name that passes the check.
 */
#include "CCreateFolderDlg.h"

#include "CFolderBrowseModel.h"
#include "KPlatform.h"
#include "ui_CCreateFolderDlg.h"

namespace {
constexpr int kHelpCreateFolder = 0x20000 + 203;
}

CCreateFolderDlg::CCreateFolderDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CCreateFolderDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &CCreateFolderDlg::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CCreateFolderDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this,
            [] { Platform().ShowHelp(kHelpCreateFolder); });
}

CCreateFolderDlg::~CCreateFolderDlg() = default;

int CCreateFolderDlg::DoModal()
{
    m_ui->editFolder->setText(QString::fromStdString(m_strFolder));
    m_ui->editName->setText(QString::fromStdString(m_strName));
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CCreateFolderDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_ui->editName->setFocus();
}

void CCreateFolderDlg::accept()
{
    // The member takes the text before the check, so after a refusal it holds the refused name,
    // even if the user then cancels. Read it after IDOK only.
    m_strName = m_ui->editName->text().toStdString();
    if (!CFolderBrowseModel::AcceptFolderName(m_strName)) {
        m_ui->editName->setFocus();
        return;
    }
    // Only the base call ends exec, so returning before it keeps the dialog open.
    QDialog::accept();
}
