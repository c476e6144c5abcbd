#pragma once
// One number field of a dialog bound to its label: the label shows the unit
// from the unit settings, the field takes the characters its kind allows,
// and reading, writing, refusing a value outside its range and selecting it
// again go through here, so a dialog never parses or formats a length, or
// counts its characters, by hand.
#include <string>

#include "UnitField.h"

class QLabel;
class QLineEdit;

class CUnitField {
public:
    CUnitField() = default;
    // Binds the field: the label's text gets ", <unit><after>" and the field
    // the length limit of its kind (none for an area). The label may be null.
    CUnitField(QLabel* label, QLineEdit* edit, const KUnitSettings& units, UnitKind kind,
               const std::string& after = {});
    // A field with no unit caption and `chars` characters (0: the field keeps
    // the limit its form gives).
    CUnitField(QLineEdit* edit, int chars);
    // Only the caption: the label's text gets ", <unit><after>".
    static void ShowUnit(QLabel* label, const KUnitSettings& units, UnitKind kind, const std::string& after = {});

    QLineEdit* Edit() const { return m_edit; }
    int Chars() const { return m_nChars; }

    // The text as a number; false, with "Enter a number." (or "Enter an
    // integer.") shown and the text selected, when it is not one.
    bool Read(float* value) const;
    bool ReadInt(int* value) const;
    // The number the text starts with, for arrows that follow the field.
    float Number() const;
    void Write(const char* format, float value) const;
    void WriteInt(const char* format, int value) const;

    // Focuses the field and selects the characters it takes (all of its text
    // when it has no limit).
    void Select() const;
    // True when the value keeps the range; otherwise shows the range's message
    // under the caption and selects the field.
    bool Check(float value, const UnitRange& range, int captionId) const;

private:
    QLineEdit* m_edit = nullptr;
    int m_nChars = 0;
};
