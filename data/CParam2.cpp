/*
 * Edits three switches for rests, and a length and width in the units held by the sheet. Clicks on
 * the switches go straight into the sheet's model, while the two numbers are read by
 * DoDataExchange; OnApply hands the model to the database only after both have been read. SetUnits
 * has to run before the numbers are shown, as it sets their scale and format.
 */
#include "CParam2.h"

#include "CDataBase.h"
#include "CParamDlgModel.h"
#include "ui_CParam2.h"

CParam2::CParam2(CParamDlgModel& sheet) : ui(new Ui::CParam2), m(sheet.m_pageRests), m_db(sheet.Db()), m_sheet(sheet)
{
    ui->setupUi(this);
    SetCaption(windowTitle());
    // What is applied is the number the field shows.
    m_len = CUnitField(ui->editLenWaste, ui->spinLenWaste, 1, "%2.0f", SpinForm::ReadsShown);
    m_wid = CUnitField(ui->editWidWaste, ui->spinWidWaste, 1, "%2.0f", SpinForm::ReadsShown);
    for (CUnitField* f : {&m_len, &m_wid}) f->Connect(this, [this] { SetModified(true); });
    for (QCheckBox* box : {ui->checkWasteNest, ui->checkWasteSave, ui->checkWasteNestPrior})
        connect(box, &QCheckBox::clicked, this, [this] {
            SetModified(true);
            // Copied one by one instead of through UpdateData(true), so a click works even while a
            // length is unreadable. Enable goes by these members and has to come after them.
            m.m_bWasteNest = ui->checkWasteNest->isChecked();
            m.m_bWasteSave = ui->checkWasteSave->isChecked();
            m.m_bWasteNestPrior = ui->checkWasteNestPrior->isChecked();
            Enable();
        });
}

CParam2::~CParam2() = default;

void CParam2::SetUnits()
{
    // Metric sizes are whole numbers, imperial ones have two decimals.
    KUnitSettings held;
    held.system = m_sheet.HeldUnits();
    held.sizeUnit = m_sheet.HeldUnitSize();
    for (CUnitField* f : {&m_len, &m_wid}) {
        f->SetScale(CParam2Model::Scale(held.system), CParam2Model::Format(held.system));
        f->SetChars(CParam2Model::MaxChars(held.system));
        // The limit is given in units and multiplied by the scale: 50 units at scale 100 would be
        // 5000 arrow positions, so the highest length stays the same at either scale.
        f->SetSpinRange(0, static_cast<int>(CParam2Model::kSpinMaxUnits * CParam2Model::Scale(held.system)));
    }
    const QString unit = QString::fromStdString(UnitField::UnitName(held, UnitKind::Size));
    ui->labelLenUnit->setText(unit);
    ui->labelWidUnit->setText(unit);
}

bool CParam2::OnInitDialog()
{
    SetUnits();
    CPropertyPage::OnInitDialog();
    SetModified(false);
    return true;
}

bool CParam2::OnSetActive()
{
    // Taken before SetUnits, since a new spin range can change the spin value and with it the
    // mark.
    const bool changed = IsModified();
    SetUnits();
    CPropertyPage::OnSetActive();
    SetModified(changed);
    return true;
}

bool CParam2::DoDataExchange(bool save)
{
    if (save) {
        m.m_bWasteNest = ui->checkWasteNest->isChecked();
        m.m_bWasteNestPrior = ui->checkWasteNestPrior->isChecked();
        m.m_bWasteSave = ui->checkWasteSave->isChecked();
        return m_len.Read(&m.m_fLenWaste) && m_wid.Read(&m.m_fWidWaste);
    }
    SetUnits();
    ui->checkWasteNest->setChecked(m.m_bWasteNest);
    ui->checkWasteNestPrior->setChecked(m.m_bWasteNestPrior);
    ui->checkWasteSave->setChecked(m.m_bWasteSave);
    m_len.Show(m.m_fLenWaste);
    m_wid.Show(m.m_fWidWaste);
    Enable();
    return true;
}

void CParam2::Enable()
{
    // A disabled box keeps its tick, so the priority choice is there again when nesting on rests
    // is switched back on.
    ui->checkWasteNestPrior->setEnabled(m.m_bWasteNest);
    const bool save = m.m_bWasteSave;
    m_len.SetEnabled(save);
    m_wid.SetEnabled(save);
    for (QLabel* label : {ui->labelLen, ui->labelLenUnit, ui->labelWid, ui->labelWidUnit}) label->setEnabled(save);
}

bool CParam2::OnApply()
{
    if (!UpdateData(true) || !m.Apply(m_db)) return false;
    return CPropertyPage::OnApply();
}
