/*
 * Edits six font sizes, each through a text edit paired with a spin box. The m_fields table ties
 * each pair to the member it edits, so one loop serves all six for connecting, loading and
 * checking. The spin box counts in steps of the current unit and the text holds the size itself;
 * each updates the other while the dialog runs. The members are written by OnOK alone, once all
 * six texts have passed.
 */
#include "CFontDlg.h"

#include <QSignalBlocker>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CFontSizeRules.h"
#include "KCaptionMessage.h"
#include "korvbzf.h"
#include "RcrStringIds.h"
#include "ui_CFontDlg.h"

namespace {

std::string FormatNumber(const char* format, float value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

// The whole trimmed text must be a number. Empty or partly numeric text returns false and leaves
// *value untouched.
bool ReadNumber(QLineEdit* edit, float* value)
{
    bool ok = false;
    const float v = edit->text().trimmed().toFloat(&ok);
    if (ok) *value = v;
    return ok;
}
}  // namespace

CFontDlg::CFontDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CFontDlg)
{
    ui->setupUi(this);
    m_fields[0] = {ui->editDetNumb, ui->spinDetNumb, &m_fSymbDetNumb};
    m_fields[1] = {ui->editDetSizes, ui->spinDetSizes, &m_fSymbDetSizes};
    m_fields[2] = {ui->editCartHeader, ui->spinCartHeader, &m_fSymbCartHeader};
    m_fields[3] = {ui->editDocHeader, ui->spinDocHeader, &m_fSymbDocHeader};
    m_fields[4] = {ui->editTableHeader, ui->spinTableHeader, &m_fSymbTableHeader};
    m_fields[5] = {ui->editDocText, ui->spinDocText, &m_fSymbDocText};
    for (const Field& f : m_fields) {
        const Field* field = &f;
        connect(f.spin, &QSpinBox::valueChanged, this, [this, field](int pos) {
            // The rules are fetched on each change, since the caller sets m_nUnit after the
            // constructor has made these connections.
            const CFontSizeRules rules = CFontSizeRules::ForUnit(m_nUnit);
            field->edit->setText(QString::fromStdString(FormatNumber(rules.format, pos / rules.steps)));
        });
        // textEdited reports typing but not setText, so text written by the spin box does not come
        // back here.
        connect(f.edit, &QLineEdit::textEdited, this, [this, field] {
            const CFontSizeRules rules = CFontSizeRules::ForUnit(m_nUnit);
            // Without the blocker the new spin value would reformat the text under the user's
            // cursor. With 10 steps to a unit, a typed 3.5 sets the spin box to 35.
            const QSignalBlocker block(field->spin);
            field->spin->setValue(static_cast<int>(
                Round(static_cast<float>(std::atof(field->edit->text().toUtf8().constData())) * rules.steps, 0)));
        });
    }
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(205); });
}

CFontDlg::~CFontDlg() = default;

int CFontDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CFontDlg::OnInitDialog()
{
    const CFontSizeRules rules = CFontSizeRules::ForUnit(m_nUnit);
    const QString unit = QString::fromStdString(GetUnitStr(m_nUnit == 0 ? kUnitsMetric : kUnitsInch, 0, kDataSize));
    for (QLabel* label : {ui->unitDetNumb, ui->unitDetSizes, ui->unitCartHeader, ui->unitDocHeader,
                          ui->unitTableHeader, ui->unitDocText})
        label->setText(unit);
    for (const Field& f : m_fields) {
        f.edit->setMaxLength(5);
        const QSignalBlocker block(f.spin);
        f.spin->setRange(rules.spinMin, rules.spinMax);
        f.spin->setValue(static_cast<int>(*f.value * rules.steps));
        // The text comes from the member, not from the spin box, so a size between two steps is
        // not shown as the nearest step.
        f.edit->setText(QString::fromStdString(FormatNumber(rules.format, *f.value)));
    }
}

void CFontDlg::OnOK()
{
    const CFontSizeRules rules = CFontSizeRules::ForUnit(m_nUnit);
    // Sizes are collected here first, so a refused text or value leaves the members unchanged.
    std::array<float, 6> sizes{};
    for (size_t i = 0; i < 6; ++i) {
        if (!ReadNumber(m_fields[i].edit, &sizes[i])) {
            KMessageBox(StrId::MsgNotNumber, MsgIcon::Exclamation);
            m_fields[i].edit->setFocus();
            m_fields[i].edit->selectAll();
            return;
        }
    }
    const int refused = rules.FirstRefused(sizes);
    if (refused >= 0) {
        KRangeMessageCaption(StrId::MsgValueRange, StrId::Options, rules.low, rules.high, MsgIcon::Exclamation);
        QLineEdit* edit = m_fields[static_cast<size_t>(refused)].edit;
        edit->setFocus();
        // Six exceeds the five characters the edit accepts, so the whole text is selected.
        edit->setSelection(0, 6);
        return;
    }
    for (size_t i = 0; i < 6; ++i) *m_fields[i].value = sizes[i];
    accept();
}
