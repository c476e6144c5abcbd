#include "CUnitField.h"

#include <QLabel>
#include <QLineEdit>

#include "DialogFields.h"
#include "KCaptionMessage.h"

CUnitField::CUnitField(QLabel* label, QLineEdit* edit, const KUnitSettings& units, UnitKind kind,
                       const std::string& after)
    : m_edit(edit), m_nChars(UnitField::Chars(units, kind))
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

bool CUnitField::Read(float* value) const { return DialogFields::ReadFloat(m_edit, value); }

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
