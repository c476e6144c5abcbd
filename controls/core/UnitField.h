#pragma once
// The window-free half of a dialog's number field: the unit caption shown
// after its label, the characters the field takes, reading its text (the
// same numbers Qt reads), writing it with a printf format, and the range it
// must keep. The Qt half, which ties a label and an edit to this, is
// CUnitField.
#include <string>
#include <string_view>

#include "LengthText.h"

// A closed range, or one open at the low end ("above 0.001"); a value that
// is not a number is never inside. messageId is the text that refuses it.
struct UnitRange {
    float low = 0;
    float high = 0;
    bool lowOpen = false;
    int messageId = 0;

    bool Holds(float value) const { return (lowOpen ? value > low : value >= low) && value <= high; }
};

// How a field with arrows (a spin box) stands to the value it holds.
enum class SpinForm {
    // The arrows stand at the shown value x scale cut to a whole number and
    // follow typing rounded; a text that still shows the held value reads as
    // that value, so a value converted between units is not cut to the shown
    // decimals.
    KeepsHeld,
    // The same arrows; the field reads as the number its text shows.
    ReadsShown,
    // The text is the value: the arrows follow every change of it, the
    // field's own writing included, at its number x scale rounded and kept to
    // the low 16 bits, and the field reads as the number it shows.
    FollowsText,
};

namespace UnitField {
// Name of the unit of `kind`, e.g. "mm" or "sq.m".
std::string UnitName(const KUnitSettings& units, UnitKind kind);
// "<label>, <unit><after>", the caption of a field's label.
std::string Caption(const std::string& label, const std::string& unit, const std::string& after = {});
// The characters a length (its decimals + 6) or a thickness (its decimals + 3)
// field takes; 0, no limit, for an area or a length of cut.
int Chars(const KUnitSettings& units, UnitKind kind);

// The text as a number: surrounding blanks ignored, an empty text is 0. False
// for anything else that is not wholly one number in C notation, and for a
// value a float cannot hold (too large, or so small it would read as 0);
// "inf" and "nan" read as such, as in Qt.
bool ParseFloat(std::string_view text, float* value);
// The text as a decimal whole number of int's range; empty is 0.
bool ParseInt(std::string_view text, int* value);
// The number the text starts with, 0 when it starts with none (for the arrows
// of a field, which follow whatever is typed).
float LeadingNumber(const char* text);

// Arrow positions of a value: shown by the program (value x scale cut to a
// whole number), typed by the user (rounded), and in a field whose arrows
// follow its text (rounded, low 16 bits, as the arrows store a position).
int ShownSpinPos(float value, float scale);
int TypedSpinPos(float value, float scale);
int TextSpinPos(float value, float scale);

// printf of one value with the given format ("%2.2f", "%5.0f", "%d").
std::string Format(const char* format, float value);
std::string FormatInt(const char* format, int value);
}  // namespace UnitField
