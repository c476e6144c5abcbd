/*
 * Copies the print settings from the public members into the combo boxes and tick boxes, runs the
 * dialog, and copies them back only on OK. DoModal does the first copy and OnOK the second, so
 * after Cancel the members still hold what the caller set. Combo boxes count from 0 and places
 * from 1, so each direction shifts by one.
 */
#include "CParamStructPrintDlg.h"

#include "KPlatform.h"
#include "ui_CParamStructPrintDlg.h"

CParamStructPrintDlg::CParamStructPrintDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CParamStructPrintDlg)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(140); });
}

CParamStructPrintDlg::~CParamStructPrintDlg() = default;

int CParamStructPrintDlg::DoModal()
{
    // Place 0 (or one the list does not hold) selects nothing.
    ui->comboNumber->setCurrentIndex(m_nNumberPos - 1 < ui->comboNumber->count() ? m_nNumberPos - 1 : -1);
    // With place 3 and three entries, index 2 is chosen; with two entries 2 < 2 fails and -1
    // clears the choice.
    ui->comboName->setCurrentIndex(m_nNamePos - 1 < ui->comboName->count() ? m_nNamePos - 1 : -1);
    ui->comboSizes->setCurrentIndex(m_nSizePos - 1 < ui->comboSizes->count() ? m_nSizePos - 1 : -1);
    ui->checkEdges->setChecked(m_bEdges);
    ui->checkMaterial->setChecked(m_bMaterial);
    ui->checkNames->setChecked(m_bNames);
    ui->checkNumbers->setChecked(m_bNumbers);
    ui->checkScale->setChecked(m_bScale);
    ui->checkSizes->setChecked(m_bSizes);
    ui->checkSheetSizes->setChecked(m_bSheetSizes);
    ui->checkFiber->setChecked(m_bFiber);
    ui->checkRests->setChecked(m_bRests);
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CParamStructPrintDlg::OnOK()
{
    // An empty choice is index -1 and becomes place 0, so a place the list did not hold is
    // returned as 0 unless the user picks one.
    m_nNumberPos = static_cast<uint8_t>(ui->comboNumber->currentIndex() + 1);
    m_nNamePos = static_cast<uint8_t>(ui->comboName->currentIndex() + 1);
    m_nSizePos = static_cast<uint8_t>(ui->comboSizes->currentIndex() + 1);
    m_bEdges = ui->checkEdges->isChecked();
    m_bMaterial = ui->checkMaterial->isChecked();
    m_bNames = ui->checkNames->isChecked();
    m_bNumbers = ui->checkNumbers->isChecked();
    m_bScale = ui->checkScale->isChecked();
    m_bSizes = ui->checkSizes->isChecked();
    m_bSheetSizes = ui->checkSheetSizes->isChecked();
    m_bFiber = ui->checkFiber->isChecked();
    m_bRests = ui->checkRests->isChecked();
    accept();
}
