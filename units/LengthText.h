#pragma once
// The unit settings of the parameter block as fields, lists and plans need
// them, and the one way a length, thickness, area or length of cut is shown.
#include <string>

// What a number field or a list needs of the unit settings.
struct KUnitSettings {
    int system = 0;        // metric or inch
    int sizeUnit = 0;      // unit of lengths and widths
    int thickUnit = 0;     // unit of thicknesses
    int squareUnit = 0;    // unit of areas
    int cutUnit = 0;       // unit of lengths of cut and edging
    int sizeDigits = 0;    // decimals of lengths
    int thickDigits = 0;   // decimals of thicknesses
    int squareDigits = 0;  // decimals of areas
    int cutDigits = 0;     // decimals of lengths of cut
};

// The quantity a value is, for its unit, its decimals and its width.
enum class UnitKind { Size, Thick, Square, Cut };

// The most decimals a value is shown with, so that a damaged parameter file
// cannot blow up a text (the options page itself allows up to 6).
constexpr int kMaxShownDigits = 9;

// printf's "%<width>.<decimals>f" of the value: lengths and widths 5 wide,
// thicknesses 2, lengths of cut 10, areas with no width; the decimals of the
// kind from the settings, kept to 0..kMaxShownDigits.
std::string LengthText(double value, UnitKind kind, const KUnitSettings& units);
// The same in a field of `width` characters (kept to 0..40), for the texts
// whose width is their own: a plan's dimensions take the digits of their
// whole part, some lists and reports no width or a wider one.
std::string LengthText(double value, UnitKind kind, int width, const KUnitSettings& units);
// The field width of a kind's texts.
int LengthTextWidth(UnitKind kind);
// Digits of a whole number, its sign left out: the width a plan's
// dimensions take from the larger of them.
int WholeDigits(int value);
