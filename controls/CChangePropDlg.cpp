/*
 * Shows seven check boxes, one for each property flag, and hands the ticks back. DoModal loads the
 * boxes from the flags, runs the dialog and copies them back after OK alone, so a cancelled dialog
 * leaves the caller's presets as they were.
 */
#include "CChangePropDlg.h"

#include "KPlatform.h"
#include "ui_CChangePropDlg.h"

CChangePropDlg::CChangePropDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CChangePropDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CChangePropDlg::~CChangePropDlg() = default;

void CChangePropDlg::OnInitDialog()
{
    const std::pair<QCheckBox*, int> boxes[] = {
        {m_ui->checkLength, m_bLength},     {m_ui->checkWidth, m_bWidth},   {m_ui->checkThickness, m_bThickness},
        {m_ui->checkQuantity, m_bQuantity}, {m_ui->checkFiber, m_bFiber},   {m_ui->checkMaterial, m_bMaterial},
        {m_ui->checkEdges, m_bEdges},
    };
    for (const auto& [box, flag] : boxes) box->setChecked(flag != 0);
    // A disabled box still reports its tick, so a locked flag comes back from DoModal just as the
    // caller preset it. Material works the other way round from the other four: preset 0 locks it
    // off.
    m_ui->checkQuantity->setEnabled(!m_bQuantity);
    m_ui->checkThickness->setEnabled(!m_bThickness);
    m_ui->checkEdges->setEnabled(!m_bEdges);
    m_ui->checkFiber->setEnabled(!m_bFiber);
    m_ui->checkMaterial->setEnabled(m_bMaterial != 0);
}

int CChangePropDlg::DoModal()
{
    OnInitDialog();
    if (exec() != QDialog::Accepted) return IDCANCEL;
    m_bLength = m_ui->checkLength->isChecked();
    m_bWidth = m_ui->checkWidth->isChecked();
    m_bThickness = m_ui->checkThickness->isChecked();
    m_bQuantity = m_ui->checkQuantity->isChecked();
    m_bFiber = m_ui->checkFiber->isChecked();
    m_bMaterial = m_ui->checkMaterial->isChecked();
    m_bEdges = m_ui->checkEdges->isChecked();
    return IDOK;
}
