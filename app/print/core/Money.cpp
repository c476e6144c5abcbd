/*
 * Integer arithmetic for prices and amounts: floating-point values enter through Nearest, which
 * rounds and clamps them, while integer divisions go through RoundDiv on 128-bit products. Both
 * round halves away from zero, so the two routes agree on ties. ParseHundredths reads typed text
 * digit by digit and turns to floating point only when the text is not plain decimal.
 */
#include "Money.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "UnitField.h"

namespace Money {

namespace {
constexpr int64_t kLimit = INT64_C(1) << 62;  // far above any sum of money

int64_t Nearest(long double v)
{
    // Checked before llround, whose result is unspecified outside 64 bits; NaN is not less than 0
    // and so gives plus kLimit.
    if (!std::isfinite(v) || std::fabs(v) >= static_cast<long double>(kLimit)) return v < 0 ? -kLimit : kLimit;
    return static_cast<int64_t>(std::llround(v));
}
}  // namespace

int64_t RoundDiv(__int128 a, int64_t b)
{
    const bool negative = a < 0;
    // Rounds the magnitude, since division truncates toward zero: -25 / 10 becomes (25 + 5) / 10 =
    // 3, then -3.
    const __int128 m = negative ? -a : a;
    const __int128 q = (m + b / 2) / b;
    return static_cast<int64_t>(negative ? -q : q);
}

int64_t Thousandths(double price) { return Nearest(static_cast<long double>(price) * 1000); }

int64_t Cost(double quantity, int64_t priceThousandths)
{
    return Nearest(static_cast<long double>(quantity) * static_cast<long double>(priceThousandths) / 10);
}

int64_t VatShare(int64_t total, double percent)
{
    // The rate in hundredths of a percent keeps the division in integers.
    const int64_t p = Nearest(static_cast<long double>(percent) * 100);
    // Keeps the divisor 10000 + p positive, as RoundDiv requires. At 19 percent p is 1900, and a
    // total of 11900 holds 11900 x 1900 / 11900 = 1900.
    if (p <= -10000) return 0;
    return RoundDiv(static_cast<__int128>(total) * p, 10000 + p);
}

bool ParseHundredths(std::string_view text, int64_t* hundredths)
{
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    const std::string_view t = text.substr(b, e - b);
    if (t.empty()) {
        *hundredths = 0;
        return true;
    }
    // Plain decimal text is read digit by digit, so no binary fraction
    // decides the rounding.
    size_t i = 0;
    const bool negative = t[0] == '-';
    if (t[0] == '-' || t[0] == '+') ++i;
    __int128 whole = 0;
    int digits = 0, decimals = 0;
    int third = -1;  // the digit after the hundredths
    bool point = false, plain = i < t.size();
    for (; i < t.size() && plain; ++i) {
        const char c = t[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            ++digits;
            if (!point) {
                whole = whole * 10 + (c - '0');
                // Tested after each digit, so a very long number is refused before the 128-bit
                // value can overflow.
                if (whole > kLimit) return false;
            } else if (decimals < 2) {
                whole = whole * 10 + (c - '0');
                ++decimals;
            } else if (third < 0) {
                // Later digits are not kept: 12.3449 has 4 here and stays 1234.
                third = c - '0';
            }
        } else {
            plain = false;
        }
    }
    if (plain && digits > 0) {
        for (; decimals < 2; ++decimals) whole *= 10;
        if (third >= 5) ++whole;
        if (whole > kLimit) return false;
        *hundredths = static_cast<int64_t>(negative ? -whole : whole);
        return true;
    }
    float value = 0;
    if (!UnitField::ParseFloat(t, &value) || !std::isfinite(value)) return false;
    if (std::fabs(static_cast<double>(value)) * 100 >= static_cast<double>(kLimit)) return false;
    *hundredths = Nearest(static_cast<long double>(value) * 100);
    return true;
}

}  // namespace Money
