#include "ListSortRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "StoredText.h"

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
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    return i;
}

// Lower case of the letters that the lists of this system show: Latin and
// Cyrillic. Other characters stay as they are.
char32_t FoldCase(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0x80) return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs capitals and small letters at even and odd
        // codes, shifted by one in the two runs 0x139-0x148 and 0x179-0x17E.
        const bool shifted = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        if (c == 0x178) return 0xFF;
        if (shifted) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF))
        return (c % 2 == 0) ? c + 1 : c;
    return c;
}

// Decodes one UTF-8 character at text[i]; a malformed byte is taken as itself.
char32_t DecodeAt(const std::string& text, size_t& i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= text.size()) {
        ++i;
        return lead;
    }
    char32_t c = lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return c;
}

void Encode(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string FoldUtf8(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        const char32_t c = DecodeAt(utf8, i);
        if (c < 0x80 || i - start > 1)
            Encode(FoldCase(c), out);
        else
            out += utf8[start]; // malformed byte: kept as it was
    }
    return out;
}

int Sign(int v) { return (v > 0) - (v < 0); }

template <typename Key, typename Compare>
std::vector<int> StableOrder(const std::vector<Key>& keys, Compare compare)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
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
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    if (whole >= double(INT32_MAX)) return Key16(INT32_MAX);
    if (whole <= double(INT32_MIN)) return Key16(INT32_MIN);
    return Key16(static_cast<int32_t>(whole));
}

uint32_t LowerIndexData(uint32_t itemData, int k)
{
    int index = static_cast<int>(IndexData(itemData));
    if (index >= k && index > 0) --index;
    return static_cast<uint32_t>(index) << 16;
}

std::string TextKey(const std::string& utf8)
{
    const std::string folded = FoldUtf8(utf8);
    // The code page decides the order; the folded text itself follows behind a
    // zero byte so that texts the code page cannot hold still differ.
    std::string key = ToStored(folded, folded.size() * 4 + 1).bytes;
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
