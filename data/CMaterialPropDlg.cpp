/*
 * Edits one material's price, trims and cutting values in a modal dialog. Values pass from the
 * record into the public members, from there into the widgets when DoModal prepares the window,
 * and back through UpdateData(true) before OnOK tests the ranges. UpdateData(false) does not write
 * the trims, which is left to ShowTrims, and neither direction of UpdateData handles the cut
 * direction, which the handlers take from the combo. m_bLoading keeps the program's own writes to
 * the left trim from being copied to the other three.
 */
#include "CMaterialPropDlg.h"

#include <QPushButton>
#include <utility>

#include "CDataBase.h"
#include "CMaterialPropsModel.h"
#include "KPlatform.h"
#include "UnitSettings.h"
#include "korvbzf.h"
#include "RcrStringIds.h"
#include "ui_CMaterialPropDlg.h"

CMaterialPropDlg::CMaterialPropDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CMaterialPropDlg)
{
    ui->setupUi(this);
    using M = CMaterialPropsModel;
    auto bind = [this](M::Field check, QLineEdit* edit, QSpinBox* spin, float scale, const char* format) {
        // FieldOf must answer for each check bound here, because its result is dereferenced at
        // once. The field is then replaced whole, so the range and the connections have to be set
        // after the assignment.
        CUnitField& f = *FieldOf(check);
        f = CUnitField(edit, spin, scale, format, SpinForm::FollowsText);
        f.SetRange(M::RangeOf(check), StrId::MaterialProperties);
        f.Connect(this, [] {});
    };
    bind(M::kTop, ui->editTop, ui->spinTop, 100, "%2.2f");
    bind(M::kBottom, ui->editBottom, ui->spinBottom, 100, "%2.2f");
    bind(M::kLeft, ui->editLeft, ui->spinLeft, 100, "%2.2f");
    bind(M::kRight, ui->editRight, ui->spinRight, 100, "%2.2f");
    bind(M::kWidCut, ui->editWidCut, ui->spinWidCut, 100, "%2.2f");
    bind(M::kCutMax, ui->editCutMax, ui->spinCutMax, 0.1f, "%5.0f");
    bind(M::kWidCutMin, ui->editWidCutMin, ui->spinWidCutMin, 1, "%.0f");
    bind(M::kDifMin, ui->editDifMin, ui->spinDifMin, 100, "%2.2f");
    // The price gets no range and has no case in FieldOf, so it is refused only when its text is
    // no number.
    m_cost = CUnitField(ui->editCost, 0);
    // While "Equal" is ticked the left trim drives the others, however it changes.
    connect(ui->editLeft, &QLineEdit::textChanged, this, [this] { OnChangeLeft(); });
    connect(ui->checkEqual, &QCheckBox::clicked, this, [this] {
        UpdateData(true);
        EnableTrims();
        UpdateData(false);
        ShowTrims();
    });
    for (QCheckBox* box : {ui->checkCutMax, ui->checkWidCutMin, ui->checkDifMin})
        connect(box, &QCheckBox::clicked, this, [this] {
            // The ticks are stored before any number is read, so EnableChecked follows the new
            // tick even if a number is then refused.
            UpdateData(true);
            EnableChecked();
        });
    connect(ui->comboDirection, &QComboBox::activated, this, [this](int i) { OnSelchangeDirection(i); });
    connect(ui->buttonSetDefault, &QPushButton::clicked, this, [this] { OnSetDefault(); });
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(115); });
}

CMaterialPropDlg::~CMaterialPropDlg() = default;

void CMaterialPropDlg::FromMaterial(const CMaterial& m)
{
    m_strName = m.m_strName;
    m_fCost = m.m_fCost;
    CopyCuttingValues(m, *this);
    m_bEqual = CMaterialPropsModel::TrimsEqual(m);
}

void CMaterialPropDlg::ToMaterial(CMaterial* m) const
{
    m->m_strName = m_strName;
    m->m_fCost = m_fCost;
    CopyCuttingValues(*this, *m);
}

int CMaterialPropDlg::DoModal()
{
    // The window is filled from the members, so they must be set beforehand. After IDCANCEL they
    // may already hold edits, since clicks on the boxes store into them, and must not be used.
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CMaterialPropDlg::OnInitDialog()
{
    m_bLoading = true;
    const KUnitSettings units = UnitSettings(*pDB);
    const std::string size = UnitField::UnitName(units, UnitKind::Size);
    m_strTrimCaption = UnitField::Caption(LoadStr(StrId::EdgesTrimming), size);
    ui->labelWidCut->setText(QString::fromStdString(UnitField::Caption(LoadStr(StrId::CutWidth), size)));
    for (QCheckBox* box : {ui->checkCutMax, ui->checkWidCutMin, ui->checkDifMin})
        box->setText(QString::fromStdString(UnitField::Caption(box->text().toStdString(), size)));
    // "Price per 1 sq.m, $": the unit follows the text directly.
    ui->labelCost->setText(QString::fromStdString(LoadStr(StrId::PricePer) +
                                                  UnitField::UnitName(units, UnitKind::Square) + ", " +
                                                  pDB->m_szEntCurrency));
    // Worked out afresh from the four trims, whatever the caller set. The comparison is exact, so
    // 10, 10, 10 and 10.01 leave the box unticked.
    m_bEqual = m_fDistBorderTop == m_fDistBorderBottom && m_fDistBorderTop == m_fDistBorderLeft &&
               m_fDistBorderTop == m_fDistBorderRight;
    EnableTrims();
    // A direction outside 0 to 2 clears the combo: 5 becomes index -1, and OnOK stores -1 unless
    // the user picks an entry.
    ui->comboDirection->setCurrentIndex(m_nNestDirect >= 0 && m_nNestDirect <= 2 ? m_nNestDirect : -1);
    if (!CMaterialPropsModel::WidCutMinAvailable(m_nNestDirect)) m_bWidCutMin = 0;
    ui->checkWidCutMin->setEnabled(CMaterialPropsModel::WidCutMinAvailable(m_nNestDirect));
    setWindowTitle(QString::fromStdString(LoadStr(StrId::MaterialProperties) + " '" + m_strName + "'"));
    UpdateData(false);
    ShowTrims();
    m_bLoading = false;
    ui->editTop->setFocus();
}

bool CMaterialPropDlg::UpdateData(bool save)
{
    if (save) {
        m_bCutMax = ui->checkCutMax->isChecked();
        m_bEqual = ui->checkEqual->isChecked();
        m_bWidCutMin = ui->checkWidCutMin->isChecked();
        m_bThroughCut = ui->checkThroughCut->isChecked();
        m_bDifMin = ui->checkDifMin->isChecked();
        // The first text that is no number, in this order, is the one refused.
        const std::pair<const CUnitField*, float*> read[] = {
            {&m_cutMax, &m_fCutMax}, {&m_bottom, &m_fDistBorderBottom}, {&m_left, &m_fDistBorderLeft},
            {&m_right, &m_fDistBorderRight}, {&m_top, &m_fDistBorderTop}, {&m_difMin, &m_fDifMin},
            {&m_widCutMin, &m_fWidCutMin}, {&m_widCut, &m_fWidCut}, {&m_cost, &m_fCost}};
        // Reading stops at the first refusal: with a bad cut width, the seven values before it are
        // already stored, the price keeps its old value and the rewriting below is skipped.
        for (const auto& [field, value] : read)
            if (!field->Read(value)) return false;
    } else {
        ui->checkCutMax->setChecked(m_bCutMax);
        ui->checkEqual->setChecked(m_bEqual);
        ui->checkWidCutMin->setChecked(m_bWidCutMin);
        ui->checkThroughCut->setChecked(m_bThroughCut);
        ui->checkDifMin->setChecked(m_bDifMin);
        m_cost.Write("%g", m_fCost);
        ui->groupTrim->setTitle(QString::fromStdString(m_strTrimCaption));
    }
    // Both directions end here. After a read the fields are rewritten from the stored numbers, so
    // a typed 12.4 for the minimum distance becomes 12 in the member and on screen. The trims are
    // left out, because writing the left one would set off OnChangeLeft.
    m_fWidCutMin = Round(m_fWidCutMin, 0);
    m_widCut.Show(m_fWidCut);
    m_cutMax.Show(m_fCutMax);
    m_difMin.Show(m_fDifMin);
    m_widCutMin.Show(m_fWidCutMin);
    EnableChecked();
    return true;
}

void CMaterialPropDlg::OnChangeLeft()
{
    // textChanged also fires when the program writes the field, hence the test of m_bLoading.
    if (ui->checkEqual->isChecked() && !m_bLoading) CopyLeftToAll();
}

void CMaterialPropDlg::CopyLeftToAll()
{
    const float left = m_left.Number();
    m_fDistBorderTop = m_fDistBorderBottom = m_fDistBorderLeft = m_fDistBorderRight = left;
    // The left field is not rewritten, as that would change the text while it is being typed.
    for (const CUnitField* f : {&m_right, &m_top, &m_bottom}) f->Show(left);
}

void CMaterialPropDlg::EnableTrims()
{
    // Goes by the member, not the box, so m_bEqual must be up to date. The left trim stays
    // editable as the source of the others.
    const bool free = !m_bEqual;
    for (QLineEdit* e : {ui->editTop, ui->editBottom, ui->editRight}) e->setEnabled(free);
}

void CMaterialPropDlg::ShowTrims()
{
    // Writing the trims is not a change of Left by the user: nothing is copied.
    const bool loading = m_bLoading;
    m_bLoading = true;
    m_top.Show(m_fDistBorderTop);
    m_bottom.Show(m_fDistBorderBottom);
    m_left.Show(m_fDistBorderLeft);
    m_right.Show(m_fDistBorderRight);
    // The earlier state is put back rather than false, because OnInitDialog calls this while its
    // own loading is still going on.
    m_bLoading = loading;
}

void CMaterialPropDlg::EnableChecked()
{
    m_cutMax.SetEnabled(m_bCutMax);
    m_widCutMin.SetEnabled(m_bWidCutMin);
    m_difMin.SetEnabled(m_bDifMin);
}

void CMaterialPropDlg::OnSelchangeDirection(int index)
{
    // Typed values are stored first, or UpdateData(false) would overwrite them with older ones.
    // The flag is cleared only afterwards, because the read takes it from the box.
    if (!UpdateData(true)) return;
    m_nNestDirect = index;
    if (!CMaterialPropsModel::WidCutMinAvailable(index)) m_bWidCutMin = 0;
    ui->checkWidCutMin->setEnabled(CMaterialPropsModel::WidCutMinAvailable(index));
    UpdateData(false);
    ShowTrims();
}

void CMaterialPropDlg::OnSetDefault()
{
    if (!UpdateData(true)) return;
    m_nNestDirect = ui->comboDirection->currentIndex();
    CMaterial m;
    ToMaterial(&m);
    CMaterialPropsModel::SetDefault(m, *pDB);
}

CUnitField* CMaterialPropDlg::FieldOf(int checkField)
{
    switch (checkField) {
    case CMaterialPropsModel::kTop: return &m_top;
    case CMaterialPropsModel::kBottom: return &m_bottom;
    case CMaterialPropsModel::kLeft: return &m_left;
    case CMaterialPropsModel::kRight: return &m_right;
    case CMaterialPropsModel::kWidCut: return &m_widCut;
    case CMaterialPropsModel::kCutMax: return &m_cutMax;
    case CMaterialPropsModel::kWidCutMin: return &m_widCutMin;
    case CMaterialPropsModel::kDifMin: return &m_difMin;
    // Callers use the result unchecked, so a check added to the dialog needs its case here before
    // it is bound or reported.
    default: return nullptr;
    }
}

void CMaterialPropDlg::OnOK()
{
    if (!UpdateData(true)) return;
    m_nNestDirect = ui->comboDirection->currentIndex();
    CMaterial m;
    ToMaterial(&m);
    // In the order of the checks, whether or not a value's box is ticked;
    // the refused field tells its range's message and is selected.
    const CMaterialPropsModel::Field failed = CMaterialPropsModel::CheckRanges(m);
    if (failed != CMaterialPropsModel::kNone) {
        FieldOf(failed)->Check(CMaterialPropsModel::Value(m, failed));
        return;
    }
    accept();
}
