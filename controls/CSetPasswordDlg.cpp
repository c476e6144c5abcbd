/*
 * Runs a modal dialog that takes a new password twice and hands both texts back in public members.
 * DoModal empties the fields and the members before each run; accept then copies the fields into
 * the members and closes the dialog only when AcceptNewPassword returns true. After a refusal
 * followed by a cancel the members still hold the refused texts, so they count only when DoModal
 * returns IDOK.
 */
#include "CSetPasswordDlg.h"

#include <QEvent>
#include <QTimer>

#include "CPasswordCheck.h"
#include "KPlatform.h"
#include "ui_CSetPasswordDlg.h"

namespace {
constexpr int kHelpSetPassword = 0x20000 + 157;
}

CSetPasswordDlg::CSetPasswordDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CSetPasswordDlg>())
{
    m_ui->setupUi(this);
    for (QLineEdit* edit : {m_ui->editPasswordFirst, m_ui->editPasswordSecond}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(kPasswordMaxLength);
        edit->installEventFilter(this);
    }
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &CSetPasswordDlg::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CSetPasswordDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this,
            [] { Platform().ShowHelp(kHelpSetPassword); });
}

CSetPasswordDlg::~CSetPasswordDlg() = default;

int CSetPasswordDlg::DoModal()
{
    m_strPasswordFirst.clear();
    m_strPasswordSecond.clear();
    m_ui->editPasswordFirst->clear();
    m_ui->editPasswordSecond->clear();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CSetPasswordDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog object can be run again, and Qt would otherwise keep the focus on the widget that
    // last had it.
    m_ui->editPasswordFirst->setFocus();
}

bool CSetPasswordDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A field that gets the focus has its whole text selected, however the
    // focus came (after the line edit's own handling, which may deselect).
    if (event->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void CSetPasswordDlg::accept()
{
    m_strPasswordFirst = m_ui->editPasswordFirst->text().toStdString();
    m_strPasswordSecond = m_ui->editPasswordSecond->text().toStdString();
    if (!AcceptNewPassword(m_strPasswordFirst, m_strPasswordSecond)) {
        m_ui->editPasswordFirst->setFocus();
        // setFocus sends no FocusIn event to a field that already has the focus, so the event
        // filter alone would not select the text.
        m_ui->editPasswordFirst->selectAll();
        return;
    }
    QDialog::accept();
}
