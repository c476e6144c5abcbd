/*
 * Edits three limits and the cut direction in a modal dialog, working on m_values, a copy of its
 * own that CParam1 fills and reads back. DoModal shows the values and then waits for the user.
 * UpdateData moves them between m_values and the widgets, a change of direction goes through
 * SetDirection, and OnOK closes the dialog only when the numbers can be read and the check finds
 * no fault in them.
 */
#include "CParam1Add.h"

#include "CDataBase.h"
#include "korvbzf.h"
#include "RcrStringIds.h"
#include "UnitSettings.h"
#include "ui_CParam1Add.h"

CParam1Add::CParam1Add(QWidget* parent) : QDialog(parent), ui(new Ui::CParam1Add)
{
    ui->setupUi(this);
    m_cutMax = CUnitField(ui->editCutMax, ui->spinCutMax, 0.1f, "%5.0f");
    m_widCutMin = CUnitField(ui->editWidCutMin, ui->spinWidCutMin, 1, "%.0f");
    m_difMin = CUnitField(ui->editDifMin, ui->spinDifMin, 100, "%2.2f");
    // OK checks each value whether its switch is on or off.
    using M = CMaterialPropsModel;
    m_cutMax.SetRange(M::RangeOf(M::kCutMax), StrId::Options, CUnitField::Refusal::EnableAndSelect);
    m_widCutMin.SetRange(M::RangeOf(M::kWidCutMin), StrId::Options, CUnitField::Refusal::EnableAndSelect);
    m_difMin.SetRange(M::RangeOf(M::kDifMin), StrId::Options, CUnitField::Refusal::EnableAndSelect);
    m_cutMax.Connect(this, [] {});
    m_difMin.Connect(this, [] {});
    // The minimum distance's edit does not move its arrows.
    m_widCutMin.Connect(this, [] {}, false);
    for (QCheckBox* box : {ui->checkCutMax, ui->checkWidCutMin, ui->checkDifMin})
        connect(box, &QCheckBox::clicked, this, [this] {
            UpdateData(true);
            EnableChecked();
        });
    connect(ui->comboDirection, &QComboBox::activated, this, [this](int pos) { OnSelChangeNestDirect(pos); });
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(2904); });
}

CParam1Add::~CParam1Add() = default;

int CParam1Add::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CParam1Add::OnInitDialog()
{
    const std::string unit = UnitField::UnitName(UnitSettings(*pDB), UnitKind::Size);
    for (QCheckBox* box : {ui->checkCutMax, ui->checkWidCutMin, ui->checkDifMin})
        box->setText(QString::fromStdString(UnitField::Caption(box->text().toStdString(), unit)));
    // The held direction is sent through SetDirection as well, so the widgets start from the same
    // state as after a choice in the combo.
    m_values.SetDirection(m_values.m_nNestDirect);
    UpdateData(false);
}

bool CParam1Add::UpdateData(bool save)
{
    CParam1AddModel& v = m_values;
    if (save) {
        v.m_bCutMax = ui->checkCutMax->isChecked();
        v.m_bWidCutMin = ui->checkWidCutMin->isChecked();
        v.m_bDifMin = ui->checkDifMin->isChecked();
        v.m_nNestDirect = ui->comboDirection->currentIndex();
        // Stops at the first refusal in this order: a bad minimum distance leaves the new maximum
        // length stored and the minimum difference unread.
        return m_cutMax.Read(&v.m_fCutMax) && m_widCutMin.Read(&v.m_fWidCutMin) && m_difMin.Read(&v.m_fDifMin);
    }
    ui->checkCutMax->setChecked(v.m_bCutMax);
    ui->checkWidCutMin->setChecked(v.m_bWidCutMin);
    ui->checkDifMin->setChecked(v.m_bDifMin);
    // A direction outside 0 to 2 clears the combo, and the next UpdateData(true) stores that: a
    // held 7 would become -1.
    ui->comboDirection->setCurrentIndex(v.m_nNestDirect >= 0 && v.m_nNestDirect <= 2 ? v.m_nNestDirect : -1);
    m_cutMax.Show(v.m_fCutMax);
    // Rounded for display only: a held 12.4 shows as 12, and m_fWidCutMin itself is not changed
    // here.
    m_widCutMin.Show(Round(v.m_fWidCutMin, 0));
    m_difMin.Show(v.m_fDifMin);
    EnableChecked();
    return true;
}

void CParam1Add::EnableChecked()
{
    // The box depends on the direction and the fields on the stored flags, so m_values must be
    // current before this runs.
    ui->checkWidCutMin->setEnabled(CParam1AddModel::WidCutMinAvailable(m_values.m_nNestDirect));
    m_cutMax.SetEnabled(m_values.m_bCutMax);
    m_widCutMin.SetEnabled(m_values.m_bWidCutMin);
    m_difMin.SetEnabled(m_values.m_bDifMin);
}

void CParam1Add::OnSelChangeNestDirect(int pos)
{
    // Without this read, UpdateData(false) would replace numbers typed since the last one.
    if (!UpdateData(true)) return;
    m_values.SetDirection(pos);
    UpdateData(false);
}

void CParam1Add::OnOK()
{
    if (!UpdateData(true)) return;
    // In the order of the checks; the refused field tells its range's message.
    const CMaterialPropsModel::Field failed = m_values.Check();
    if (failed != CMaterialPropsModel::kNone) {
        // Any result but the first two is taken to be the minimum difference, so a further check
        // needs its own branch.
        const CUnitField& f = failed == CMaterialPropsModel::kCutMax      ? m_cutMax
                              : failed == CMaterialPropsModel::kWidCutMin ? m_widCutMin
                                                                          : m_difMin;
        f.Check(m_values.Value(failed));
        return;
    }
    accept();
}
