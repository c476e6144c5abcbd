#include "CUnitField.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "DialogFields.h"
#include "KCaptionMessage.h"
#include "korvbzf.h"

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

CUnitField::CUnitField(QLineEdit* edit, QSpinBox* spin, float scale, const char* format)
    : m_edit(edit), m_spin(spin), m_fScale(scale), m_format(format)
{
}

bool CUnitField::Read(float* value) const
{
    if (m_format && m_edit->text() == QString::fromStdString(DialogFields::Format(m_format, *value))) return true;
    return DialogFields::ReadFloat(m_edit, value);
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

bool CUnitField::Check(float value, const UnitRange& range, int captionId) const
{
    if (range.Holds(value)) return true;
    KMessageBoxCaption(range.messageId, captionId, MsgIcon::Exclamation);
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
    const QSignalBlocker block(m_spin);
    m_spin->setRange(low, high);
}

void CUnitField::Show(float value) const
{
    if (m_format)
        DialogFields::WriteFloat(m_edit, m_format, value);
    else if (m_bUnits)
        m_edit->setText(QString::fromStdString(LengthText(value, m_kind, m_units)).trimmed());
    if (!m_spin) return;
    const QSignalBlocker block(m_spin);
    m_spin->setValue(static_cast<int>(value * m_fScale));
}

void CUnitField::SpinFromText() const
{
    const QSignalBlocker block(m_spin);
    m_spin->setValue(static_cast<int>(Round(DialogFields::Number(m_edit) * m_fScale, 0)));
}

void CUnitField::OnArrow(int pos) const
{
    DialogFields::WriteFloat(m_edit, m_format, static_cast<float>(pos) / m_fScale);
}

void CUnitField::SetEnabled(bool on) const
{
    m_edit->setEnabled(on);
    if (m_spin) m_spin->setEnabled(on);
}
