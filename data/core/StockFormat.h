#pragma once
// Texts of stock numbers as the stock lists and edits show them: lengths with
// field width 5 and the length decimals of the parameter block, thicknesses
// with width 2 and the thickness decimals, fixed notation, as stored.
#include <string>

namespace StockFormat {
std::string Length(float value);
std::string Thick(float value);
// printf of one int with the given format ("%d", "%5d", "%3d").
std::string Int(const char* format, int value);
// printf of one float with the given format ("%2.2f", "%5.0f").
std::string Float(const char* format, float value);
}  // namespace StockFormat
