/*
 * Turns cell texts and numbers into sort keys, and sort keys into a row order, without touching a
 * list. Texts go through TextKey and are then compared as plain bytes, while numbers are compared
 * as doubles or cut to a 16-bit key for item data. Both SortedOrder overloads feed one stable sort
 * that yields old row numbers, so the caller must move the rows itself.
 */
#include "ListSortRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "StoredText.h"
#include "TextCase.h"

namespace ListSortRules {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips white space and reads a sign; returns the position of the first digit.
size_t SkipToDigits(std::string_view text, bool& negative)
{
    // For "  -12" this returns 3 with negative set; a second sign is not skipped, so "--5" has no
    // digits.
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    return i;
}

int Sign(int v) { return (v > 0) - (v < 0); }

template <typename Key, typename Compare>
std::vector<int> StableOrder(const std::vector<Key>& keys, Compare compare)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Descending order negates the comparison instead of reversing the result, so ties stay in
    // place: keys 2, 1, 2 descending give 0, 2, 1.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compare(keys[a], keys[b]) < 0; });
    return order;
}

} // namespace

int32_t AtolValue(std::string_view text)
{
    bool negative = false;
    size_t i = SkipToDigits(text, negative);
    int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // One past INT32_MAX is let through so that "-2147483648" comes out exact; stopping beyond
        // it keeps a long digit string from overflowing the 64-bit value.
        if (value > int64_t(INT32_MAX) + 1) break;
    }
    if (negative) value = -value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

double LeadingNumber(std::string_view text)
{
    bool negative = false;
    size_t i = SkipToDigits(text, negative);
    double value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && IsDigit(text[i]); ++i, scale /= 10)
            value += (text[i] - '0') * scale;
    }
    return negative ? -value : value;
}

uint16_t Key16(int32_t value) { return static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu); }

uint16_t Key16FromNumber(double value)
{
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    if (whole >= double(INT32_MAX)) return Key16(INT32_MAX);
    if (whole <= double(INT32_MIN)) return Key16(INT32_MIN);
    return Key16(static_cast<int32_t>(whole));
}

uint32_t LowerIndexData(uint32_t itemData, int k)
{
    int index = static_cast<int>(IndexData(itemData));
    // With k = 3, index 5 becomes 4 and index 2 stays.
    if (index >= k && index > 0) --index;
    return static_cast<uint32_t>(index) << 16;
}

std::string TextKey(const std::string& utf8)
{
    const std::string folded = FoldCaseUtf8(utf8);
    // The code page decides the order; the folded text itself follows behind a
    // zero byte so that texts the code page cannot hold still differ.
    std::string key = ToStored(folded, folded.size() * 4 + 1).bytes;
    // If the code page cannot be opened, the part before this zero is empty and the folded text
    // alone decides.
    key += '\0';
    key += folded;
    return key;
}

int CompareNumbers(double a, double b, bool ascending)
{
    const int c = (a < b) ? -1 : (a > b) ? 1 : 0;
    return ascending ? c : -c;
}

int CompareTextKeys(const std::string& a, const std::string& b, bool ascending)
{
    const int c = Sign(a.compare(b));
    return ascending ? c : -c;
}

std::vector<int> SortedOrder(const std::vector<double>& keys, bool ascending)
{
    return StableOrder(keys, [ascending](double a, double b) { return CompareNumbers(a, b, ascending); });
}

std::vector<int> SortedOrder(const std::vector<std::string>& textKeys, bool ascending)
{
    return StableOrder(textKeys, [ascending](const std::string& a, const std::string& b) {
        return CompareTextKeys(a, b, ascending);
    });
}

} // namespace ListSortRules
