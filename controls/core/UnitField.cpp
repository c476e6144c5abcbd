/*
 * Reads, formats and scales the numbers of a dialog's edit fields without any window. The two
 * strict parsers trim the text, take off one sign and demand that the rest be one whole number;
 * they write the result only on success. LeadingNumber is the lenient reader for text still being
 * typed. The spin functions map a value to an arrow position and differ in how they round and
 * limit it.
 */
#include "UnitField.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <strings.h>

#include "korvbzf.h"

namespace {
std::string_view Trimmed(std::string_view text)
{
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Takes one leading sign off; true when it was a minus.
bool TakeSign(std::string_view& text)
{
    // A plus and no sign both give false, but the plus is removed.
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool minus = text.front() == '-';
    text.remove_prefix(1);
    return minus;
}
}  // namespace

namespace UnitField {
std::string UnitName(const KUnitSettings& units, UnitKind kind)
{
    switch (kind) {
    case UnitKind::Size: return GetUnitStr(units.system, units.sizeUnit, kDataSize);
    case UnitKind::Thick: return GetUnitStr(units.system, units.thickUnit, kDataThick);
    case UnitKind::Square: return GetUnitStr(units.system, units.squareUnit, kDataSquare);
    case UnitKind::Cut: return GetUnitStr(units.system, units.cutUnit, kDataCut);
    }
    return {};
}

std::string Caption(const std::string& label, const std::string& unit, const std::string& after)
{
    return label + ", " + unit + after;
}

int Chars(const KUnitSettings& units, UnitKind kind)
{
    switch (kind) {
    case UnitKind::Size: return units.sizeDigits + 6;
    case UnitKind::Thick: return units.thickDigits + 3;
    case UnitKind::Square:
    case UnitKind::Cut: return 0;
    }
    return 0;
}

bool ParseFloat(std::string_view text, float* value)
{
    text = Trimmed(text);
    if (text.empty()) {
        *value = 0;
        return true;
    }
    // A sign with nothing behind it leaves an empty text, which is refused below, unlike a text
    // that was empty from the start.
    const bool minus = TakeSign(text);
    double d = 0;
    // The length is tested first because the view need not end in a zero byte.
    if (text.size() == 3 && strncasecmp(text.data(), "inf", 3) == 0) {
        d = std::numeric_limits<double>::infinity();
    } else if (text.size() == 3 && strncasecmp(text.data(), "nan", 3) == 0) {
        d = std::numeric_limits<double>::quiet_NaN();
    } else {
        // Digits, a point and an exponent only: no second sign, no hex, no
        // spelled-out infinity.
        if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
            return false;
        const char* end = text.data() + text.size();
        const auto [stop, ec] = std::from_chars(text.data(), end, d, std::chars_format::general);
        if (ec != std::errc() || stop != end) return false;
        // Tested as a double, since casting a value beyond float's range is undefined; 1e39 is
        // refused here and 1e-50 by the next test.
        if (std::fabs(d) > FLT_MAX) return false;
        if (d != 0 && static_cast<float>(d) == 0) return false;
    }
    *value = static_cast<float>(minus ? -d : d);
    return true;
}

bool ParseInt(std::string_view text, int* value)
{
    text = Trimmed(text);
    if (text.empty()) {
        *value = 0;
        return true;
    }
    const bool minus = TakeSign(text);
    // from_chars takes a minus itself, so without this test "--5" would pass as 5.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
    // The wider type lets "-2147483648" through, whose digits alone exceed int.
    long long v = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || stop != end) return false;
    if (minus) v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    *value = static_cast<int>(v);
    return true;
}

float LeadingNumber(const char* text)
{
    if (!text) return 0;
    char* end = nullptr;
    const float v = std::strtof(text, &end);
    // "12x" gives 12 here, while ParseFloat refuses it.
    return end == text ? 0.0f : v;
}

// With value 12.37 and scale 10 this gives 123, TypedSpinPos 124.
int ShownSpinPos(float value, float scale) { return static_cast<int>(value * scale); }

int TypedSpinPos(float value, float scale) { return static_cast<int>(Round(value * scale, 0)); }

int TextSpinPos(float value, float scale)
{
    const long whole = static_cast<long>(Round(value * scale, 0));
    // A whole of -1 becomes 65535 and 70000 becomes 4464.
    return static_cast<int>(static_cast<uint16_t>(whole & 0xFFFF));
}

// The format must hold one conversion that takes a double; the text is cut to 63 characters.
std::string Format(const char* format, float value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, static_cast<double>(value));
    return buf;
}

std::string FormatInt(const char* format, int value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}
}  // namespace UnitField
