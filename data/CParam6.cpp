/*
 * Edits the company texts, the VAT and the system of units. Texts and VAT move between the fields
 * and m in DoDataExchange, but the units do not: a choice in the list or in the format dialog goes
 * through the sheet, since other pages hold lengths in those units. OnApply stores m in the
 * database and then has the plan windows repainted.
 */
#include "CParam6.h"

#include "CDataBase.h"
#include "CEditDialogHooks.h"
#include "CParam6Format.h"
#include "CParamDlgModel.h"
#include "DialogFields.h"
#include "ui_CParam6.h"

CParam6::CParam6(CParamDlgModel& sheet)
    : ui(new Ui::CParam6), m_sheet(sheet), m(sheet.m_pageCompany), m_db(sheet.Db())
{
    ui->setupUi(this);
    SetCaption(windowTitle());
    ui->editEntName->setMaxLength(CParam6Model::kNameMax);
    ui->editEntAddress->setMaxLength(CParam6Model::kAddressMax);
    ui->editEntTel->setMaxLength(CParam6Model::kTelMax);
    ui->editEntFax->setMaxLength(CParam6Model::kFaxMax);
    ui->editEntCurrency->setMaxLength(CParam6Model::kCurrencyMax);
    // The scale of 10 makes one arrow step 0.1, so arrow position 180 stands for 18.0.
    m_nds = CUnitField(ui->editEntNDS, ui->spinEntNDS, 10, "%3.1f");
    m_nds.Connect(this, [this] { SetModified(true); });
    for (QLineEdit* e : {ui->editEntName, ui->editEntAddress, ui->editEntTel, ui->editEntFax, ui->editEntCurrency})
        connect(e, &QLineEdit::textEdited, this, [this] { SetModified(true); });
    connect(ui->comboUnits, &QComboBox::activated, this, [this](int pos) { OnSelchangeUnits(pos); });
    connect(ui->buttonFormat, &QPushButton::clicked, this, [this] { OnFormatUnits(); });
}

CParam6::~CParam6() = default;

bool CParam6::OnInitDialog()
{
    // Positions 0 to 300 are 0.0 to 30.0. The range is set before the fields are filled, because a
    // spin box clamps a value to the range in force at that moment.
    ui->spinEntNDS->setRange(0, 300);
    CPropertyPage::OnInitDialog();
    SetModified(false);
    return true;
}

// Saving leaves out the units list, whose choice has already gone to the sheet; only showing
// touches it.
bool CParam6::DoDataExchange(bool save)
{
    if (save) {
        m.m_strEntName = ui->editEntName->text().toStdString();
        m.m_strEntAddress = ui->editEntAddress->text().toStdString();
        m.m_strEntTel = ui->editEntTel->text().toStdString();
        m.m_strEntFax = ui->editEntFax->text().toStdString();
        m.m_strEntCurrency = ui->editEntCurrency->text().toStdString();
        // The VAT is taken as typed, with no range of its own.
        return m_nds.Read(&m.m_fEntNDS);
    }
    ui->editEntName->setText(QString::fromStdString(m.m_strEntName));
    ui->editEntAddress->setText(QString::fromStdString(m.m_strEntAddress));
    ui->editEntTel->setText(QString::fromStdString(m.m_strEntTel));
    ui->editEntFax->setText(QString::fromStdString(m.m_strEntFax));
    ui->editEntCurrency->setText(QString::fromStdString(m.m_strEntCurrency));
    ui->comboUnits->setCurrentIndex(m.m_nUnits);
    m_nds.Show(m.m_fEntNDS);
    return true;
}

void CParam6::OnSelchangeUnits(int pos)
{
    if (!m_sheet.SelectUnits(pos)) {
        // The change was refused, so the list goes back to the units still held. activated reports
        // user choices only, so this does not call the method again.
        ui->comboUnits->setCurrentIndex(m.m_nUnits);
        return;
    }
    SetModified(true);
}

void CParam6::OnFormatUnits()
{
    CParam6Format dlg;
    dlg.m_values = m.FormatValues(m_db);
    // The list on the page decides which units the dialog opens with, over those returned by
    // FormatValues.
    dlg.m_values.m_nUnits = ui->comboUnits->currentIndex();
    if (dlg.DoModal() != IDOK) return;
    m_sheet.TakeFormat(dlg.m_values);
    SetModified(true);
}

bool CParam6::OnApply()
{
    if (!UpdateData(true) || !m.Apply(m_db)) return false;
    // The hook may be unset, so it is tested before the call. It runs only after Apply has
    // succeeded, so the windows are drawn with the new settings.
    if (const auto& repaint = EditDialogHooks().repaintPlanWindows) repaint();
    return CPropertyPage::OnApply();
}
