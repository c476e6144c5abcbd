#include "CFilterDlg.h"

#include <QSignalBlocker>

#include "CDataBase.h"
#include "KPlatform.h"
#include "UnitField.h"
#include "DialogFields.h"
#include "UnitSettings.h"
#include "korvbzf.h"
#include "ui_CFilterDlg.h"

CFilterDlg::CFilterDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CFilterDlg)
{
    ui->setupUi(this);
    m_length = CUnitField(ui->editLength, 0);
    m_width = CUnitField(ui->editWidth, 0);
    m_thick = CUnitField(ui->editThick, 0);
    for (QCheckBox* box : {ui->checkFibre, ui->checkDimension, ui->checkThick})
        connect(box, &QCheckBox::clicked, this, [this] {
            m_bByFibre = ui->checkFibre->isChecked();
            m_bByDimension = ui->checkDimension->isChecked();
            m_bByThick = ui->checkThick->isChecked();
            EnableFields();
        });
    struct Pair {
        QLineEdit* edit;
        QSpinBox* spin;
        float scale;
        const char* format;
    };
    for (const Pair& p : {Pair{ui->editLength, ui->spinLength, 0.1f, "%5.0f"},
                          Pair{ui->editWidth, ui->spinWidth, 0.1f, "%5.0f"},
                          Pair{ui->editThick, ui->spinThick, 100, "%2.2f"}}) {
        connect(p.edit, &QLineEdit::textChanged, this, [this, p] { ChangePosSpin(p.spin, p.edit, p.scale); });
        connect(p.spin, &QSpinBox::valueChanged, this, [p](int pos) {
            p.edit->setText(QString::fromStdString(DialogFields::Format(p.format, static_cast<float>(pos) / p.scale)));
        });
    }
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
    ui->comboFibre->setCurrentIndex(m_nFibre >= 0 && m_nFibre <= 1 ? m_nFibre : -1);
    EnableFields();
    UpdateData(false);
    ui->checkFibre->setFocus();
}

bool CFilterDlg::UpdateData(bool save)
{
    if (save) {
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
    m_length.Write("%5.0f", m_fLengthOver);
    m_width.Write("%5.0f", m_fWidthOver);
    m_thick.Write("%2.2f", m_fThick);
    return true;
}

void CFilterDlg::EnableFields()
{
    ui->comboFibre->setEnabled(m_bByFibre);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->editLength, ui->editWidth, ui->spinLength, ui->spinWidth,
                                                      ui->labelLength, ui->labelWidth})
        w->setEnabled(m_bByDimension);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->editThick, ui->spinThick, ui->labelThick})
        w->setEnabled(m_bByThick);
}

void CFilterDlg::ChangePosSpin(QSpinBox* spin, QLineEdit* edit, float scale)
{
    const QSignalBlocker block(spin);
    spin->setValue(UnitField::TextSpinPos(DialogFields::Number(edit), scale));
}

void CFilterDlg::OnOK()
{
    // The fibre box's text may be typed: only a chosen entry counts.
    const int index = ui->comboFibre->findText(ui->comboFibre->currentText());
    m_nFibre = ui->comboFibre->currentIndex() >= 0 && index == ui->comboFibre->currentIndex() ? index : -1;
    if (!UpdateData(true)) return;
    accept();
}
