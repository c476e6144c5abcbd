/*
 * Moves numbers between a line edit, its optional spin box and the dialog's variables, leaving the
 * text rules to DialogFields and UnitField. The constructor used decides how Show writes: with a
 * printf format, by the unit settings, or not at all. Connect links the two widgets in both
 * directions, so the code that places the arrows blocks the spin box's signals; otherwise OnArrow
 * would write a rounded number back over the text.
 */
#include "CUnitField.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "DialogFields.h"
#include "KCaptionMessage.h"

namespace {
// QLineEdit's own limit, "no limit" to a user.
constexpr int kAnyLength = 32767;
}  // namespace

// The unit settings are copied, so a later change of them does not reach a field that is already
// bound.
CUnitField::CUnitField(QLabel* label, QLineEdit* edit, const KUnitSettings& units, UnitKind kind,
                       const std::string& after)
    : m_edit(edit), m_nChars(UnitField::Chars(units, kind)), m_units(units), m_kind(kind), m_bUnits(true)
{
    if (label) ShowUnit(label, units, kind, after);
    if (m_nChars > 0) m_edit->setMaxLength(m_nChars);
}

void CUnitField::ShowUnit(QLabel* label, const KUnitSettings& units, UnitKind kind, const std::string& after)
{
    label->setText(QString::fromStdString(
        UnitField::Caption(label->text().toStdString(), UnitField::UnitName(units, kind), after)));
}

CUnitField::CUnitField(QLineEdit* edit, int chars) : m_edit(edit), m_nChars(chars)
{
    if (m_nChars > 0) m_edit->setMaxLength(m_nChars);
}

CUnitField::CUnitField(QLineEdit* edit, QSpinBox* spin, float scale, const char* format, SpinForm form)
    : m_edit(edit), m_spin(spin), m_fScale(scale), m_format(format), m_form(form)
{
}

void CUnitField::SetRange(const UnitRange& range, int captionId, Refusal refusal)
{
    m_range = range;
    m_captionId = captionId;
    m_bRange = true;
    m_refusal = refusal;
}

void CUnitField::SetChars(int chars)
{
    m_nChars = chars;
    // A count of 0 must lift a limit set earlier, and passing 0 to setMaxLength would let no
    // character in. A text longer than the new limit is cut by Qt.
    m_edit->setMaxLength(chars > 0 ? chars : kAnyLength);
}

bool CUnitField::Read(float* value) const
{
    // The value is input as well as output: the caller passes the number it holds. With the format
    // "%.1f" a held 12.345 shows as 12.3, and while that text stands the variable keeps 12.345
    // instead of becoming 12.3.
    if (m_format && m_form == SpinForm::KeepsHeld &&
        m_edit->text() == QString::fromStdString(DialogFields::Format(m_format, *value)))
        return true;
    return DialogFields::ReadFloat(m_edit, value);
}

bool CUnitField::Parse(float* value) const
{
    return UnitField::ParseFloat(m_edit->text().trimmed().toStdString(), value);
}

bool CUnitField::ReadInt(int* value) const { return DialogFields::ReadInt(m_edit, value); }

float CUnitField::Number() const { return DialogFields::Number(m_edit); }

void CUnitField::Write(const char* format, float value) const { DialogFields::WriteFloat(m_edit, format, value); }

void CUnitField::WriteInt(const char* format, int value) const { DialogFields::WriteInt(m_edit, format, value); }

void CUnitField::Select() const
{
    if (m_nChars > 0)
        DialogFields::SelectField(m_edit, m_nChars);
    else
        DialogFields::SelectField(m_edit, static_cast<int>(m_edit->text().size()));
}

bool CUnitField::Check(float value) const
{
    if (!m_bRange || m_range.Holds(value)) return true;
    KMessageBoxCaption(m_range.messageId, m_captionId, MsgIcon::Exclamation);
    // Enabling comes before Select because a disabled widget cannot take the focus.
    if (m_refusal == Refusal::EnableAndSelect) m_edit->setEnabled(true);
    Select();
    return false;
}

void CUnitField::SetScale(float scale, const char* format)
{
    m_fScale = scale;
    m_format = format;
}

void CUnitField::SetSpinRange(int low, int high) const
{
    // setRange pulls a position outside the new range to the nearest end. With the signals blocked
    // the text keeps its number.
    const QSignalBlocker block(m_spin);
    m_spin->setRange(low, high);
}

void CUnitField::SetText(const QString& text) const
{
    if (m_edit->text() != text) m_edit->setText(text);
}

void CUnitField::Show(double value) const
{
    if (m_format)
        DialogFields::WriteFloat(m_edit, m_format, static_cast<float>(value));
    else if (m_bUnits)
        SetText(QString::fromStdString(LengthText(value, m_kind, m_units)).trimmed());
    if (!m_spin) return;
    if (m_form == SpinForm::FollowsText) {
        // An unchanged text moved nothing: the arrows are placed all the same.
        SpinFromText();
        return;
    }
    // The text already shows the value in full; a valueChanged signal here would replace it by
    // position / scale.
    const QSignalBlocker block(m_spin);
    m_spin->setValue(UnitField::ShownSpinPos(static_cast<float>(value), m_fScale));
}

void CUnitField::ShowPadded(double value) const { SetText(QString::fromStdString(LengthText(value, m_kind, m_units))); }

void CUnitField::SpinFromText() const
{
    const float number = DialogFields::Number(m_edit);
    // Without the block, typing would be overwritten by the formatted number after each key.
    const QSignalBlocker block(m_spin);
    m_spin->setValue(m_form == SpinForm::FollowsText ? UnitField::TextSpinPos(number, m_fScale)
                                                      : UnitField::TypedSpinPos(number, m_fScale));
}

void CUnitField::OnArrow(int pos) const
{
    // The position is divided as a float, so fractions survive: position 125 with scale 10 gives
    // 12.5. The scale must not be 0, and the format must be set.
    DialogFields::WriteFloat(m_edit, m_format, static_cast<float>(pos) / m_fScale);
}

void CUnitField::SetEnabled(bool on) const
{
    m_edit->setEnabled(on);
    if (m_spin) m_spin->setEnabled(on);
}
