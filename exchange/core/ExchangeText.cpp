/*
 * Splits tab-separated records into fields, matches keywords and converts between text and
 * numbers. GetData consumes the line passed to it, so repeated calls walk through a record from
 * left to right. The readers report no errors: text without a number gives 0, exactly like a real
 * 0, and an oversized value is bounded. Apart from the constant keyword table nothing is shared
 * between calls.
 */
#include "ExchangeText.h"

#include <charconv>
#include <cmath>
#include <limits>

// The order must match ExchangeKind, because KeywordIndex returns the position here as the kind. A
// new keyword needs its enumerator at the same place.
const std::array<const char*, kKindCount> kExchangeKeywords = {
    "mnf_begin",   "mnf_end",   "ord_begin",   "ord_end", "mat_begin",   "mat_end", "sheet_begin",
    "sheet_end",   "param_begin", "param_end", "dtl",     "mnf",         "sht",     "rst",
    "dist_border", "width_cut", "dist_cut",    "dif_size", "direct",
};

int KeywordIndex(const std::string& field)
{
    for (int i = 0; i < kKindCount; ++i)
        if (field == kExchangeKeywords[static_cast<size_t>(i)]) return i;
    return -1;
}

std::string GetData(std::string& line)
{
    const size_t tab = line.find('\t');
    std::string field;
    if (tab == std::string::npos) {
        // The last field has no TAB after it. "a\t\tb" gives "a", "" and "b"; a line ending in a
        // TAB is already empty before its final empty field is read.
        field.swap(line);
        line.clear();
    } else {
        field = line.substr(0, tab);
        line.erase(0, tab + 1);
    }
    return field;
}

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Index of the first character after the leading blanks.
size_t SkipBlanks(const std::string& s)
{
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    return i;
}
}  // namespace

int64_t ReadWhole(const std::string& field)
{
    size_t i = SkipBlanks(field);
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (; i < field.size() && IsDigit(field[i]); ++i) {
        const int digit = field[i] - '0';
        // Tested before multiplying, since signed overflow is undefined. With 922337203685477580
        // read so far, a next digit 7 still fits, while 8 returns the bound.
        if (value > (kMax - digit) / 10) return negative ? std::numeric_limits<int64_t>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

double ReadDecimal(const std::string& field)
{
    const size_t start = SkipBlanks(field);
    size_t i = start;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    const size_t digitsFrom = i;
    while (i < field.size() && IsDigit(field[i])) ++i;
    bool digits = i > digitsFrom;
    if (i < field.size() && field[i] == '.') {
        const size_t fractionFrom = ++i;
        while (i < field.size() && IsDigit(field[i])) ++i;
        digits = digits || i > fractionFrom;
    }
    if (!digits) return 0;
    size_t end = i;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        size_t j = i + 1;
        if (j < field.size() && (field[j] == '+' || field[j] == '-')) ++j;
        const size_t exponentFrom = j;
        while (j < field.size() && IsDigit(field[j])) ++j;
        // An exponent counts only when it has a digit, so "2e+" reads as 2.
        if (j > exponentFrom) end = j;
    }
    // from_chars takes no "+": skip it.
    size_t from = start;
    if (field[from] == '+') ++from;
    double value = 0;
    const auto result = std::from_chars(field.data() + from, field.data() + end, value);
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = field[from] == '-';
        // Too small reads as 0, too large as the largest finite value.
        const size_t e = field.find_first_of("eE", from);
        const bool tiny = e != std::string::npos && e < end && field.find('-', e) < end;
        if (tiny) return 0;
        return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    return value;
}

int64_t TruncateWhole(double value)
{
    if (std::isnan(value)) return 0;
    // Slightly below 2^63 (about 9.223e18), because casting a double outside the int64_t range is
    // undefined.
    constexpr double kLimit = 9.2e18;
    if (value >= kLimit) return static_cast<int64_t>(kLimit);
    if (value <= -kLimit) return -static_cast<int64_t>(kLimit);
    return static_cast<int64_t>(std::trunc(value));
}

std::string NumberText(double value)
{
    // Below 9e15, which is under 2^53, a double holds every whole number exactly. So 3.0 becomes
    // "3" and -0.0 becomes "0", while 1e16 goes to to_chars.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9e15)
        return std::to_string(static_cast<int64_t>(value));
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(text, result.ptr);
}
