#include "CMaterialPropDlg.h"

#include <QPushButton>
#include <QSignalBlocker>

#include "CDataBase.h"
#include "CMaterialPropsModel.h"
#include "KCaptionMessage.h"
#include "DialogFields.h"
#include "UnitSettings.h"
#include "korvbzf.h"
#include "RcrStringIds.h"
#include "ui_CMaterialPropDlg.h"

CMaterialPropDlg::CMaterialPropDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CMaterialPropDlg)
{
    ui->setupUi(this);
    m_top = {ui->editTop, ui->spinTop, 100, "%2.2f", &m_fDistBorderTop};
    m_bottom = {ui->editBottom, ui->spinBottom, 100, "%2.2f", &m_fDistBorderBottom};
    m_left = {ui->editLeft, ui->spinLeft, 100, "%2.2f", &m_fDistBorderLeft};
    m_right = {ui->editRight, ui->spinRight, 100, "%2.2f", &m_fDistBorderRight};
    m_widCut = {ui->editWidCut, ui->spinWidCut, 100, "%2.2f", &m_fWidCut};
    m_cutMax = {ui->editCutMax, ui->spinCutMax, 0.1f, "%5.0f", &m_fCutMax};
    m_widCutMin = {ui->editWidCutMin, ui->spinWidCutMin, 1, "%.0f", &m_fWidCutMin};
    m_difMin = {ui->editDifMin, ui->spinDifMin, 100, "%2.2f", &m_fDifMin};
    for (const Field* f : {&m_top, &m_bottom, &m_right, &m_widCut, &m_cutMax, &m_widCutMin, &m_difMin})
        ConnectField(*f);
    connect(ui->editLeft, &QLineEdit::textChanged, this, [this] { OnChangeLeft(); });
    connect(ui->spinLeft, &QSpinBox::valueChanged, this, [this](int pos) { OnArrow(m_left, pos); });
    connect(ui->checkEqual, &QCheckBox::clicked, this, [this] {
        UpdateData(true);
        EnableTrims();
        UpdateData(false);
        ShowTrims();
    });
    for (QCheckBox* box : {ui->checkCutMax, ui->checkWidCutMin, ui->checkDifMin})
        connect(box, &QCheckBox::clicked, this, [this] {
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
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CMaterialPropDlg::ConnectField(const Field& f)
{
    const Field* field = &f;
    connect(f.edit, &QLineEdit::textChanged, this, [this, field] { SetSpinFromEdit(*field); });
    // The minimum distance's arrows write their own whole number.
    connect(f.spin, &QSpinBox::valueChanged, this, [this, field](int pos) { OnArrow(*field, pos); });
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
    m_bEqual = m_fDistBorderTop == m_fDistBorderBottom && m_fDistBorderTop == m_fDistBorderLeft &&
               m_fDistBorderTop == m_fDistBorderRight;
    EnableTrims();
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
    const Field* fields[] = {&m_cutMax, &m_bottom, &m_left, &m_right, &m_top, &m_difMin, &m_widCutMin, &m_widCut};
    if (save) {
        m_bCutMax = ui->checkCutMax->isChecked();
        m_bEqual = ui->checkEqual->isChecked();
        m_bWidCutMin = ui->checkWidCutMin->isChecked();
        m_bThroughCut = ui->checkThroughCut->isChecked();
        m_bDifMin = ui->checkDifMin->isChecked();
        for (const Field* f : fields)
            if (!DialogFields::ReadFloat(f->edit, f->value)) return false;
        if (!DialogFields::ReadFloat(ui->editCost, &m_fCost)) return false;
    } else {
        ui->checkCutMax->setChecked(m_bCutMax);
        ui->checkEqual->setChecked(m_bEqual);
        ui->checkWidCutMin->setChecked(m_bWidCutMin);
        ui->checkThroughCut->setChecked(m_bThroughCut);
        ui->checkDifMin->setChecked(m_bDifMin);
        DialogFields::WriteFloat(ui->editCost, "%g", m_fCost);
        ui->groupTrim->setTitle(QString::fromStdString(m_strTrimCaption));
    }
    m_fWidCutMin = Round(m_fWidCutMin, 0);
    for (const Field* f : {&m_widCut, &m_cutMax, &m_difMin, &m_widCutMin})
        DialogFields::WriteFloat(f->edit, f->format, *f->value);
    EnableChecked();
    return true;
}

void CMaterialPropDlg::SetSpinFromEdit(const Field& f)
{
    const QSignalBlocker block(f.spin);
    f.spin->setValue(CMaterialPropsModel::SpinPos(DialogFields::Number(f.edit), f.scale));
}

void CMaterialPropDlg::OnArrow(const Field& f, int pos)
{
    const float value = static_cast<float>(pos) / f.scale;
    const QString text = QString::fromStdString(DialogFields::Format(f.format, value));
    f.edit->setText(text);
    if (&f == &m_left && ui->checkEqual->isChecked())
        for (QLineEdit* e : {ui->editTop, ui->editBottom, ui->editRight}) e->setText(text);
}

void CMaterialPropDlg::OnChangeLeft()
{
    if (ui->checkEqual->isChecked() && !m_bLoading) CopyLeftToAll();
    SetSpinFromEdit(m_left);
}

void CMaterialPropDlg::CopyLeftToAll()
{
    const float left = DialogFields::Number(ui->editLeft);
    m_fDistBorderTop = m_fDistBorderBottom = m_fDistBorderLeft = m_fDistBorderRight = left;
    const QString text = QString::fromStdString(DialogFields::Format("%2.2f", left));
    for (QLineEdit* e : {ui->editRight, ui->editTop, ui->editBottom}) e->setText(text);
}

void CMaterialPropDlg::EnableTrims()
{
    const bool free = !m_bEqual;
    for (QLineEdit* e : {ui->editTop, ui->editBottom, ui->editRight}) e->setEnabled(free);
}

void CMaterialPropDlg::ShowTrims()
{
    // Writing the trims is not a change of Left by the user: nothing is copied.
    const bool loading = m_bLoading;
    m_bLoading = true;
    for (const Field* f : {&m_top, &m_bottom, &m_left, &m_right})
        DialogFields::WriteFloat(f->edit, "%2.2f", *f->value);
    m_bLoading = loading;
}

void CMaterialPropDlg::EnableChecked()
{
    ui->editCutMax->setEnabled(m_bCutMax);
    ui->spinCutMax->setEnabled(m_bCutMax);
    ui->editWidCutMin->setEnabled(m_bWidCutMin);
    ui->spinWidCutMin->setEnabled(m_bWidCutMin);
    ui->editDifMin->setEnabled(m_bDifMin);
    ui->spinDifMin->setEnabled(m_bDifMin);
}

void CMaterialPropDlg::OnSelchangeDirection(int index)
{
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

const CMaterialPropDlg::Field* CMaterialPropDlg::FieldOf(int checkField) const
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
    default: return nullptr;
    }
}

void CMaterialPropDlg::OnOK()
{
    if (!UpdateData(true)) return;
    m_nNestDirect = ui->comboDirection->currentIndex();
    CMaterial m;
    ToMaterial(&m);
    int message = 0;
    const int failed = CMaterialPropsModel::CheckRanges(m, &message);
    if (failed != CMaterialPropsModel::kNone) {
        KMessageBoxCaption(message, StrId::MaterialProperties, MsgIcon::Exclamation);
        DialogFields::SelectField(FieldOf(failed)->edit, 6);
        return;
    }
    accept();
}
