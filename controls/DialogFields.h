#pragma once
// Number fields of the dialogs, one QLineEdit at a time: reading with the
// refusal of a text that is not a number, writing with a printf format, and
// selecting a refused field. CUnitField binds a label and a field with its
// unit over these; the text rules are UnitField's.
#include <string>

class QLineEdit;

namespace DialogFields {
// The field as a number; false, with message "Enter a number." and the field
// selected, when its text is not one. An empty field reads as 0.
bool ReadFloat(QLineEdit* edit, float* value);
// The field as a whole number; false with "Enter an integer." otherwise.
bool ReadInt(QLineEdit* edit, int* value);
// The number the text starts with, 0 when none (for the arrows).
float Number(QLineEdit* edit);
std::string Format(const char* format, float value);
// These set the text only when it differs, so no change signal fires for
// an unchanged value.
void WriteFloat(QLineEdit* edit, const char* format, float value);
void WriteInt(QLineEdit* edit, const char* format, int value);
// Focuses the field and selects its first `count` characters.
void SelectField(QLineEdit* edit, int count);
}  // namespace DialogFields
