/*
 * Keeps a number field and its arrows in step, where an arrow position is the value times scale;
 * signals of the arrows are blocked while they follow.
 */
#include "CParamPage.h"

#include <QSignalBlocker>

#include "DialogFields.h"
#include "korvbzf.h"

void CSpinField::Show(float value) const
{
    DialogFields::WriteFloat(edit, format, value);
    const QSignalBlocker block(spin);
    spin->setValue(static_cast<int>(value * scale));
}

bool CSpinField::Read(float* value) const
{
    // Unchanged text keeps the held value with its hidden decimals: 12.34 shown as 12.3 stays
    // 12.34. The caller must therefore pass the held value in.
    if (edit->text() == QString::fromStdString(DialogFields::Format(format, *value))) return true;
    return DialogFields::ReadFloat(edit, value);
}

void CSpinField::SpinFromText() const
{
    const QSignalBlocker block(spin);
    spin->setValue(static_cast<int>(Round(DialogFields::Number(edit) * scale, 0)));
}

void CSpinField::OnArrow(int pos) const
{
    DialogFields::WriteFloat(edit, format, static_cast<float>(pos) / scale);
}

void CSpinField::SetEnabled(bool on) const
{
    edit->setEnabled(on);
    spin->setEnabled(on);
}
