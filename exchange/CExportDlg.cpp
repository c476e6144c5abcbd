/*
 * Shows the export choices as a modal dialog. DoModal sets up the widgets and runs it; accept
 * copies them into m_nReport and m_bOpenFile before closing, so cancelling leaves both unchanged.
 */
#include "CExportDlg.h"

#include <QComboBox>
#include <QPushButton>

#include "KPlatform.h"
#include "ui_CExportDlg.h"

namespace {
constexpr int kHelpExport = 0x20000 + 207;
}

CExportDlg::CExportDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CExportDlg>())
{
    m_ui->setupUi(this);
    m_comboReport = m_ui->m_comboReport;
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Export"));
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &CExportDlg::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CExportDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpExport); });
}

// Defined here because unique_ptr needs the complete Ui::CExportDlg to delete it.
CExportDlg::~CExportDlg() = default;

int CExportDlg::DoModal()
{
    // The report goes back to the first entry on each call, while the check box follows
    // m_bOpenFile.
    m_comboReport->setCurrentIndex(0);
    m_ui->m_checkOpenFile->setChecked(m_bOpenFile);
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CExportDlg::accept()
{
    m_nReport = m_comboReport->currentIndex();
    m_bOpenFile = m_ui->m_checkOpenFile->isChecked();
    QDialog::accept();
}
