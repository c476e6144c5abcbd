/*
 * Shows m_flags as ticks and runs the dialog, copying the ticks back only after OK; after Cancel
 * the flags are still those the caller set.
 */
#include "CSheetChangePropDlg.h"

#include "KPlatform.h"
#include "ui_CSheetChangePropDlg.h"

CSheetChangePropDlg::CSheetChangePropDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CSheetChangePropDlg)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CSheetChangePropDlg::~CSheetChangePropDlg() = default;

int CSheetChangePropDlg::DoModal()
{
    ui->checkLength->setChecked(m_flags.length);
    ui->checkWidth->setChecked(m_flags.width);
    ui->checkThickness->setChecked(m_flags.thick);
    ui->checkQuantity->setChecked(m_flags.amount);
    ui->checkFiber->setChecked(m_flags.fibre);
    ui->checkMaterial->setChecked(m_flags.material);
    // This box is set here and never read back, as m_flags takes no value from it.
    ui->checkEdges->setChecked(true);
    ui->checkEdges->setEnabled(false);
    if (exec() != QDialog::Accepted) return IDCANCEL;
    // Each flag is overwritten, so a property without a tick is switched off even if the caller
    // had preset it.
    m_flags.length = ui->checkLength->isChecked();
    m_flags.width = ui->checkWidth->isChecked();
    m_flags.thick = ui->checkThickness->isChecked();
    m_flags.amount = ui->checkQuantity->isChecked();
    m_flags.fibre = ui->checkFiber->isChecked();
    m_flags.material = ui->checkMaterial->isChecked();
    return IDOK;
}
