#pragma once
// Money of the cost estimate and its invoice as 64-bit integers: prices in
// thousandths of the currency per unit, costs and totals in hundredths.
// A figure that comes from a measured quantity is rounded once, half away
// from zero; sums of costs are exact.
#include <cstdint>
#include <string_view>

namespace Money {
// a / b rounded half away from zero (b > 0); the product behind `a` may
// exceed 64 bits.
int64_t RoundDiv(__int128 a, int64_t b);
// Thousandths as hundredths.
inline int64_t Hundredths(int64_t thousandths) { return RoundDiv(thousandths, 10); }
// A price held as a float (catalogues, parameters) in thousandths: the
// nearest, so 12.35f gives 12350, not 12349.
int64_t Thousandths(double price);
// The cost of a quantity at a price: hundredths of quantity x price.
int64_t Cost(double quantity, int64_t priceThousandths);
// The VAT share contained in a total whose prices include VAT at `percent`:
// total x p / (100 + p), in hundredths.
int64_t VatShare(int64_t total, double percent);
// A typed amount: blanks around it ignored, an empty text is 0; digits with
// an optional sign and decimal point, or any other number C notation writes,
// rounded to hundredths from its decimal digits (12.345 gives 12.35). False
// when the text is not a number or too large.
bool ParseHundredths(std::string_view text, int64_t* hundredths);
}  // namespace Money
