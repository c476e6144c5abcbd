/*
 * Fills the form made by setupUi with the product name, version and links, then turns its three
 * link labels into CHyperLink objects. The labels have their text before they are subclassed, and
 * only the mail links get a separate mailto target. OK closes the dialog, while Help opens its
 * topic and leaves it up.
 */
#include "CAboutDlg.h"
#include "RcrStringIds.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>

#include "CHyperLink.h"
#include "KPlatform.h"
#include "ui_CAboutDlg.h"

namespace {
constexpr int kHelpAbout = 0x1E140;
constexpr const char* kVersion = "4.1";
}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CAboutDlg)
{
    ui->setupUi(this);
    ui->icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    ui->product->setText(QString::fromStdString(LoadStr(StrId::ProductName)) + QStringLiteral(", version ") +
                         QLatin1String(kVersion));
    ui->linkWeb->setText(QString::fromStdString(LoadStr(StrId::HomePageAddress)));
    ui->linkInfo->setText(QLatin1String(kInfoMail));
    ui->linkSupport->setText(QLatin1String(kSupportMail));
    m_linkWeb = CHyperLink::Subclass(ui->linkWeb);
    m_linkInfo = CHyperLink::Subclass(ui->linkInfo);
    m_linkSupport = CHyperLink::Subclass(ui->linkSupport);
    // The web link's target is its own text; the mail links write a mail.
    m_linkInfo->SetURL(QStringLiteral("mailto:") + QLatin1String(kInfoMail));
    m_linkInfo->SetUnderline(false);
    m_linkSupport->SetURL(QStringLiteral("mailto:") + QLatin1String(kSupportMail));
    m_linkSupport->SetUnderline(false);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpAbout); });
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
CAboutDlg::~CAboutDlg() = default;

// Closing by Escape or the title bar also gives IDCANCEL.
int CAboutDlg::DoModal() { return exec() == QDialog::Accepted ? IDOK : IDCANCEL; }
