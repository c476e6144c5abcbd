/*
 * Formats a value by its kind: the kind picks the decimals from the settings and, unless the
 * caller passes a width, the field width too.
 */
#include "LengthText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int LengthTextWidth(UnitKind kind)
{
    switch (kind) {
    case UnitKind::Size: return 5;
    case UnitKind::Thick: return 2;
    case UnitKind::Cut: return 10;
    case UnitKind::Square: break;
    }
    return 0;
}

int WholeDigits(int value)
{
    // Widening to long long comes first because -2147483648 has no positive counterpart in int.
    return static_cast<int>(std::to_string(std::llabs(static_cast<long long>(value))).size());
}

std::string LengthText(double value, UnitKind kind, const KUnitSettings& units)
{
    return LengthText(value, kind, LengthTextWidth(kind), units);
}

std::string LengthText(double value, UnitKind kind, int width, const KUnitSettings& units)
{
    int digits = units.sizeDigits;
    switch (kind) {
    case UnitKind::Size: break;
    case UnitKind::Thick: digits = units.thickDigits; break;
    case UnitKind::Square: digits = units.squareDigits; break;
    case UnitKind::Cut: digits = units.cutDigits; break;
    }
    char buffer[64];
    // Clamping also matters below zero: printf takes a negative width as left alignment and a
    // negative precision as none given, which means 6 decimals.
    std::snprintf(buffer, sizeof buffer, "%*.*f", std::clamp(width, 0, 40), std::clamp(digits, 0, kMaxShownDigits),
                  value);
    return buffer;
}
