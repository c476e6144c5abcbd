/*
 * Stateless helpers for rounding, converting and naming units, and counting up part numbers.
 * Conversion and naming look up tables by system and unit index, so both check those indices
 * first. Bad input yields the unchanged value or an empty string, never an error.
 */
#include "korvbzf.h"

#include <cmath>

namespace {

// Millimetres in one unit, by system and unit index.
constexpr double kMillimetres[2][3] = {
    {1.0, 10.0, 1000.0},
    {25.4, 304.8, 914.4},
};

bool validSystem(int s) { return s == 0 || s == 1; }
bool validUnit(int u) { return u >= 0 && u <= 2; }

const char* const kLengthNames[2][3] = {{"mm", "cm", "m"}, {"in", "ft", "yd"}};
const char* const kAreaNames[2][3] = {{"sq.mm", "sq.cm", "sq.m"}, {"sq. in", "sq.ft", "sq.yd"}};

}  // namespace

float Round(float value, int digits)
{
    if (digits < 0 || digits > 9 || !std::isfinite(value)) return value;
    // Working in double keeps the scaling precise: 12.3456 with 3 digits becomes 12345.6, rounds
    // to 12346 and returns as 12.346.
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::round(static_cast<double>(value) * scale) / scale);
}

float ConvertUnit(float value, int fromSystem, int toSystem, int fromUnit, int toUnit, int kind)
{
    if (fromSystem == toSystem && fromUnit == toUnit) return value;
    if (!validSystem(fromSystem) || !validSystem(toSystem) || !validUnit(fromUnit) || !validUnit(toUnit))
        return value;
    // Millimetres are the common base, so no table of pairs is needed: feet to inches is 304.8 /
    // 25.4 = 12.
    const double ratio = kMillimetres[fromSystem][fromUnit] / kMillimetres[toSystem][toUnit];
    if (kind == kKindLength) return static_cast<float>(value * ratio);
    if (kind == kKindArea) return static_cast<float>(value * ratio * ratio);
    return value;
}

std::string GetUnitStr(int system, int unit, int dataType)
{
    if (!validSystem(system) || !validUnit(unit)) return {};
    switch (dataType) {
    case kDataSize:
    case kDataThick:
    case kDataCut:
        return kLengthNames[system][unit];
    case kDataSquare:
        return kAreaNames[system][unit];
    default:
        return {};
    }
}

void GetNextNumber(std::string* number)
{
    if (!number) return;
    std::string& s = *number;
    // Ends up at the first of the trailing digits, or stays at the size when there are none, as
    // for an empty text.
    size_t start = s.size();
    while (start > 0 && s[start - 1] >= '0' && s[start - 1] <= '9') --start;
    if (start == s.size()) {
        s += '1';
        return;
    }
    // Count the trailing digits up by one, carrying; a carry out of the first
    // digit widens the number.
    size_t i = s.size();
    // A 9 turns to 0 and carries left; the first other digit takes the carry and ends the work, so
    // "199" becomes "200".
    while (i > start) {
        --i;
        if (s[i] != '9') {
            ++s[i];
            return;
        }
        s[i] = '0';
    }
    // Reached only when the trailing digits were all 9 and are now 0: "A99" is "A00" here and
    // becomes "A100".
    s.insert(start, 1, '1');
}
