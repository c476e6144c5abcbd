/*
 * Runs a masked entry field as a modal dialog and hands back the typed text in m_strPassword,
 * which changes only on OK. Ask wraps one such run and keeps Cancel (no value) apart from OK with
 * an empty field (an empty string).
 */
#include "CPasswordDlg.h"

#include <QPushButton>

#include "CPasswordCheck.h"
#include "KPlatform.h"
#include "ui_CPasswordDlg.h"

namespace {
constexpr int kHelpEnterPassword = 0x20000 + 159;
}

CPasswordDlg::CPasswordDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CPasswordDlg>())
{
    m_ui->setupUi(this);
    m_ui->editPassword->setEchoMode(QLineEdit::Password);
    m_ui->editPassword->setMaxLength(kPasswordMaxLength);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &CPasswordDlg::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CPasswordDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this,
            [] { Platform().ShowHelp(kHelpEnterPassword); });
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
CPasswordDlg::~CPasswordDlg() = default;

int CPasswordDlg::DoModal()
{
    m_ui->editPassword->setText(QString::fromStdString(m_strPassword));
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

std::optional<std::string> CPasswordDlg::Ask(QWidget* parent)
{
    CPasswordDlg dialog(parent);
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.m_strPassword;
}

void CPasswordDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // DoModal may have filled the field; with the text selected, typing replaces it instead of
    // adding to it.
    m_ui->editPassword->selectAll();
    m_ui->editPassword->setFocus();
}

void CPasswordDlg::accept()
{
    // Whatever was typed, an empty entry included, goes to the caller.
    m_strPassword = m_ui->editPassword->text().toStdString();
    QDialog::accept();
}
