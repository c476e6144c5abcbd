/*
 * Shows and edits the cutting values of the material chosen in the combo, together with the
 * nesting switches. The page works on the sheet's model by reference, so the sheet must outlive
 * it. DoDataExchange moves values between widgets and model, choosing another material first
 * stores the typed ones, and only OnApply passes them to the database. Filling the fields in code
 * can mark the page as modified, so methods that do it without a user's edit set the mark again
 * afterwards.
 */
#include "CParam1.h"

#include <QSignalBlocker>

#include "CDataBase.h"
#include "CParam1Add.h"
#include "CParamDlgModel.h"
#include "korvbzf.h"
#include "RcrStringIds.h"
#include "UnitField.h"
#include "ui_CParam1.h"

CParam1::CParam1(CParamDlgModel& sheet)
    : ui(new Ui::CParam1), m(sheet.m_pageGeneral), m_db(sheet.Db()), m_sheet(sheet)
{
    ui->setupUi(this);
    SetCaption(windowTitle());
    using M = CMaterialPropsModel;
    // Apply checks a field whether "Equal" disables it or not.
    const auto bind = [this](M::Field check, QLineEdit* edit, QSpinBox* spin) {
        CUnitField& f = *FieldOf(check);
        f = CUnitField(edit, spin, 100, "%2.2f");
        f.SetRange(M::RangeOf(check), StrId::Options, CUnitField::Refusal::EnableAndSelect);
        f.Connect(this, [this] { SetModified(true); });
    };
    bind(M::kTop, ui->editTop, ui->spinTop);
    bind(M::kBottom, ui->editBottom, ui->spinBottom);
    bind(M::kLeft, ui->editLeft, ui->spinLeft);
    bind(M::kRight, ui->editRight, ui->spinRight);
    bind(M::kWidCut, ui->editWidCut, ui->spinWidCut);
    // While "Equal" is ticked the left trim drives the others, however it changes.
    connect(ui->editLeft, &QLineEdit::textChanged, this, [this] { OnChangeLeft(); });
    connect(ui->checkEqual, &QCheckBox::clicked, this, [this] { OnCheckEqDistborder(); });
    for (QCheckBox* box : {ui->checkNestQuick, ui->checkThroughCut, ui->checkAmountCart, ui->checkCutEdgeWaste})
        connect(box, &QCheckBox::clicked, this, [this] { SetModified(true); });
    connect(ui->comboMaterial, &QComboBox::activated, this, [this](int pos) { OnSelChangeMaterial(pos); });
    connect(ui->buttonAdvanced, &QPushButton::clicked, this, [this] { OnAdd(); });
}

CParam1::~CParam1() = default;

bool CParam1::OnInitDialog()
{
    m.BuildMaterialList(m_db);
    const QSignalBlocker block(ui->comboMaterial);
    ui->comboMaterial->clear();
    // m_arMaterial and m_arItem run in parallel: entry i of the second is kept as the item data of
    // name i, so both need the same length.
    for (size_t i = 0; i < m.m_arMaterial.size(); ++i)
        ui->comboMaterial->addItem(QString::fromStdString(m.m_arMaterial[i].m_strName), m.m_arItem[i]);
    SetUnits();
    CPropertyPage::OnInitDialog();
    SetModified(false);
    return true;
}

bool CParam1::OnSetActive()
{
    SetUnits();
    const bool changed = IsModified();
    CPropertyPage::OnSetActive();
    SetModified(changed);
    return true;
}

void CParam1::SetUnits()
{
    // The units chosen on the sheet, before they are stored.
    KUnitSettings held;
    // Only captions change here; the numbers in the fields are not converted.
    held.system = m_sheet.HeldUnits();
    held.sizeUnit = m_sheet.HeldUnitSize();
    const std::string unit = UnitField::UnitName(held, UnitKind::Size);
    ui->groupTrim->setTitle(QString::fromStdString(UnitField::Caption(LoadStr(StrId::EdgesTrimming), unit)));
    ui->labelWidCut->setText(QString::fromStdString(UnitField::Caption(LoadStr(StrId::CutWidth), unit)));
}

bool CParam1::DoDataExchange(bool save)
{
    if (save) {
        m.m_bEqual = ui->checkEqual->isChecked();
        m.m_bThroughCut = ui->checkThroughCut->isChecked();
        m.m_bNestQuick = ui->checkNestQuick->isChecked();
        m.m_bAmountCart = ui->checkAmountCart->isChecked();
        m.m_bCutEdgeWaste = ui->checkCutEdgeWaste->isChecked();
        // Reading stops at the first refusal: if the left trim is no number, top and bottom are
        // already stored while right and cut width keep their old values. The selected material is
        // not read here, since OnSelChangeMaterial handles it.
        return m_top.Read(&m.m_fDistBorderTop) && m_bottom.Read(&m.m_fDistBorderBottom) &&
               m_left.Read(&m.m_fDistBorderLeft) && m_right.Read(&m.m_fDistBorderRight) &&
               m_widCut.Read(&m.m_fWidCut);
    }
    SetUnits();
    {
        const QSignalBlocker block(ui->comboMaterial);
        ui->comboMaterial->setCurrentIndex(m.m_nMaterialSel);
    }
    ui->checkEqual->setChecked(m.m_bEqual);
    ui->checkThroughCut->setChecked(m.m_bThroughCut);
    ui->checkNestQuick->setChecked(m.m_bNestQuick);
    ui->checkAmountCart->setChecked(m.m_bAmountCart);
    ui->checkCutEdgeWaste->setChecked(m.m_bCutEdgeWaste);
    {
        // Writing the left trim here is no edit of the user's: the held
        // values stay as they are.
        const QSignalBlocker block(ui->editLeft);
        m_left.Show(m.m_fDistBorderLeft);
    }
    m_top.Show(m.m_fDistBorderTop);
    m_bottom.Show(m.m_fDistBorderBottom);
    m_right.Show(m.m_fDistBorderRight);
    m_widCut.Show(m.m_fWidCut);
    // Reads the box, so it has to follow the setChecked above.
    CheckEqDistBorder();
    return true;
}

void CParam1::CheckEqDistBorder()
{
    const bool free = !ui->checkEqual->isChecked();
    for (QLineEdit* e : {ui->editTop, ui->editBottom, ui->editRight}) e->setEnabled(free);
}

void CParam1::OnChangeLeft()
{
    if (!ui->checkEqual->isChecked()) return;
    // The new left trim goes to the model first, and the other three fields are shown from there.
    // The left field itself is not rewritten while the user types in it.
    m.EquateDistBorder(m_left.Number());
    for (const CUnitField* f : {&m_top, &m_bottom, &m_right}) f->Show(m.m_fDistBorderLeft);
}

void CParam1::OnCheckEqDistborder()
{
    SetModified(true);
    if (!UpdateData(true)) return;
    CheckEqDistBorder();
    // Ticking evens the trims out at once: with left 10 and top 15, all four become 10. Unticking
    // only frees the fields and keeps the numbers.
    if (m.m_bEqual) OnChangeLeft();
    UpdateData(false);
}

void CParam1::OnSelChangeMaterial(int pos)
{
    if (pos == m.m_nMaterialSel) return;
    // The typed values belong to the material still held, so they are read before SelectMaterial;
    // if one is refused, the combo returns to that material.
    if (!UpdateData(true)) {
        const QSignalBlocker block(ui->comboMaterial);
        ui->comboMaterial->setCurrentIndex(m.m_nMaterialSel);
        return;
    }
    const bool changed = IsModified();
    m.SelectMaterial(pos);
    UpdateData(false);
    // Showing another material's values is no edit, so the earlier mark is restored.
    SetModified(changed);
}

void CParam1::OnAdd()
{
    if (!UpdateData(true)) return;
    CParam1Add dlg;
    // The dialog works on its own copy, so Cancel leaves the page's model as it was. A new
    // advanced value has to be added to both lists of assignments.
    CParam1AddModel& a = dlg.m_values;
    a.m_nNestDirect = m.m_nNestDirect;
    a.m_bCutMax = m.m_bCutMax;
    a.m_fCutMax = m.m_fCutMax;
    a.m_bWidCutMin = m.m_bWidCutMin;
    a.m_fWidCutMin = m.m_fWidCutMin;
    a.m_bDifMin = m.m_bDifMin;
    a.m_fDifMin = m.m_fDifMin;
    if (dlg.DoModal() != IDOK) return;
    m.m_nNestDirect = a.m_nNestDirect;
    m.m_bCutMax = a.m_bCutMax;
    m.m_fCutMax = a.m_fCutMax;
    m.m_bWidCutMin = a.m_bWidCutMin;
    m.m_fWidCutMin = a.m_fWidCutMin;
    m.m_bDifMin = a.m_bDifMin;
    m.m_fDifMin = a.m_fDifMin;
    SetModified(true);
}

CUnitField* CParam1::FieldOf(int checkField)
{
    switch (checkField) {
    case CMaterialPropsModel::kTop: return &m_top;
    case CMaterialPropsModel::kBottom: return &m_bottom;
    case CMaterialPropsModel::kLeft: return &m_left;
    case CMaterialPropsModel::kRight: return &m_right;
    // Never null: any check other than the four trims ends at the cut width, so a field added to
    // the page needs its own case.
    default: return &m_widCut;
    }
}

// Tests the values in the model, not the widgets, so UpdateData(true) has to succeed first. With
// report false the verdict is given without a message.
bool CParam1::CheckValues(bool report)
{
    // In the order of the checks; the refused field tells its range's message.
    const CMaterialPropsModel::Field failed = m.Check();
    if (failed == CMaterialPropsModel::kNone) return true;
    if (report) FieldOf(failed)->Check(m.Value(failed));
    return false;
}

bool CParam1::OnApply()
{
    if (!UpdateData(true) || !CheckValues(true)) return false;
    if (!m.Apply(m_db)) return false;
    return CPropertyPage::OnApply();
}
