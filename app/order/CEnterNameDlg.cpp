/*
 * Asks for an article name, starting from the proposal in m_strName, which is shown selected so
 * that typing replaces it. The OK button ends in accept(), which closes the dialog only when the
 * length check passes.
 */
#include "CEnterNameDlg.h"
#include "RcrStringIds.h"

#include <QPushButton>

#include "CTextCount.h"
#include "KPlatform.h"
#include "ui_CEnterNameDlg.h"

namespace {
constexpr int kHelpEnterName = 0x20000 + 117;
}  // namespace

CEnterNameDlg::CEnterNameDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CEnterNameDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &CEnterNameDlg::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CEnterNameDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpEnterName); });
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
}

CEnterNameDlg::~CEnterNameDlg() = default;

int CEnterNameDlg::DoModal()
{
    m_ui->editName->setText(QString::fromStdString(m_strName));
    m_ui->editName->selectAll();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CEnterNameDlg::accept()
{
    const std::string name = m_ui->editName->text().toStdString();
    if (CharCount(name) > kMaxChars) {
        KMessageBox(StrId::MsgNameTooLong, MsgIcon::Exclamation);
        m_ui->editName->setFocus();
        m_ui->editName->selectAll();
        return;
    }
    // Written only after the length check, so a refused or cancelled entry leaves the caller's
    // proposal as it was: 32 characters pass, 33 bring the message.
    m_strName = name;
    QDialog::accept();
}
