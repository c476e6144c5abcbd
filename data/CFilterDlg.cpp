/*
 * Edits filter settings in plain members, which SetFilter and Filter copy from and to a
 * CStockFilter. DoModal shows the members on the form, and OnOK reads them back and closes only if
 * all three numbers are readable. The three check boxes also write their flags at once, so that
 * EnableFields can open or lock the matching inputs. After a cancel the members may therefore
 * differ from what was set, and the result of DoModal decides whether they count.
 */
#include "CFilterDlg.h"

#include "CDataBase.h"
#include "KPlatform.h"
#include "UnitSettings.h"
#include "korvbzf.h"
#include "ui_CFilterDlg.h"

CFilterDlg::CFilterDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CFilterDlg)
{
    ui->setupUi(this);
    // The text is the value; the arrows follow it, and the fields keep the
    // form's limit of characters.
    m_length = CUnitField(ui->editLength, ui->spinLength, 0.1f, "%5.0f", SpinForm::FollowsText);
    m_width = CUnitField(ui->editWidth, ui->spinWidth, 0.1f, "%5.0f", SpinForm::FollowsText);
    m_thick = CUnitField(ui->editThick, ui->spinThick, 100, "%2.2f", SpinForm::FollowsText);
    for (CUnitField* f : {&m_length, &m_width, &m_thick}) f->Connect(this, [] {});
    // clicked fires for the user's clicks but not for setChecked, so filling the form does not run
    // this handler; OnInitDialog calls EnableFields itself for that reason.
    for (QCheckBox* box : {ui->checkFibre, ui->checkDimension, ui->checkThick})
        connect(box, &QCheckBox::clicked, this, [this] {
            m_bByFibre = ui->checkFibre->isChecked();
            m_bByDimension = ui->checkDimension->isChecked();
            m_bByThick = ui->checkThick->isChecked();
            EnableFields();
        });
    connect(ui->buttonApply, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(ui->buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->buttonHelp, &QPushButton::clicked, this, [] { Platform().ShowHelp(162); });
}

CFilterDlg::~CFilterDlg() = default;

void CFilterDlg::SetFilter(const CStockFilter& f)
{
    m_bByFibre = f.m_bByFibre;
    m_nFibre = f.m_nFibre;
    m_bByDimension = f.m_bByDimension;
    m_fLengthOver = f.m_fLengthOver;
    m_fWidthOver = f.m_fWidthOver;
    m_bByThick = f.m_bByThick;
    m_fThick = f.m_fThick;
}

// Mirrors SetFilter field by field, so a new setting has to be added to both. Values of a
// criterion that is switched off are copied too and are there again when it is switched on.
CStockFilter CFilterDlg::Filter() const
{
    CStockFilter f;
    f.m_bByFibre = m_bByFibre;
    f.m_nFibre = m_nFibre;
    f.m_bByDimension = m_bByDimension;
    f.m_fLengthOver = m_fLengthOver;
    f.m_fWidthOver = m_fWidthOver;
    f.m_bByThick = m_bByThick;
    f.m_fThick = m_fThick;
    return f;
}

int CFilterDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CFilterDlg::OnInitDialog()
{
    // The thickness, too, is given in the unit of lengths here; the fields
    // keep the form's limit of characters.
    const KUnitSettings units = UnitSettings(*pDB);
    for (QLabel* label : {ui->labelLength, ui->labelWidth, ui->labelThick})
        CUnitField::ShowUnit(label, units, UnitKind::Size, ":");
    // Only 0 and 1 are taken as entries of the box; another value, such as -1 for no choice,
    // leaves it without a selection.
    ui->comboFibre->setCurrentIndex(m_nFibre >= 0 && m_nFibre <= 1 ? m_nFibre : -1);
    EnableFields();
    UpdateData(false);
    ui->checkFibre->setFocus();
}

bool CFilterDlg::UpdateData(bool save)
{
    if (save) {
        // All three numbers must be readable, even those whose criterion is off. A failure returns
        // before the flags are read and before the texts are rewritten, so the user's entry stays
        // to be corrected.
        if (!m_length.Read(&m_fLengthOver) || !m_width.Read(&m_fWidthOver) || !m_thick.Read(&m_fThick))
            return false;
        m_bByFibre = ui->checkFibre->isChecked();
        m_bByDimension = ui->checkDimension->isChecked();
        m_bByThick = ui->checkThick->isChecked();
    } else {
        ui->checkFibre->setChecked(m_bByFibre);
        ui->checkDimension->setChecked(m_bByDimension);
        ui->checkThick->setChecked(m_bByThick);
    }
    // Runs in both directions: after a successful read the fields show the numbers as taken,
    // lengths without decimals and the thickness with two.
    m_length.Show(m_fLengthOver);
    m_width.Show(m_fWidthOver);
    m_thick.Show(m_fThick);
    return true;
}

void CFilterDlg::EnableFields()
{
    // Works from the flags and not from the boxes, so the members must be current before the call.
    ui->comboFibre->setEnabled(m_bByFibre);
    for (const CUnitField* f : {&m_length, &m_width}) f->SetEnabled(m_bByDimension);
    for (QLabel* label : {ui->labelLength, ui->labelWidth}) label->setEnabled(m_bByDimension);
    m_thick.SetEnabled(m_bByThick);
    ui->labelThick->setEnabled(m_bByThick);
}

void CFilterDlg::OnOK()
{
    // The fibre box's text may be typed: only a chosen entry counts.
    const int index = ui->comboFibre->findText(ui->comboFibre->currentText());
    // Typing over a chosen entry leaves currentIndex unchanged. If entry 1 was chosen and the text
    // no longer matches any entry, findText gives -1, the two differ and the result is -1.
    m_nFibre = ui->comboFibre->currentIndex() >= 0 && index == ui->comboFibre->currentIndex() ? index : -1;
    if (!UpdateData(true)) return;
    accept();
}
