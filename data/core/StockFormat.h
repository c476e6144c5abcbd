#pragma once
// Texts of stock numbers as the stock lists and edits show them (their
// lengths and thicknesses are LengthText's).
#include <string>

namespace StockFormat {
// printf of one int with the given format ("%d", "%5d", "%3d").
std::string Int(const char* format, int value);
// printf of one float with the given format ("%2.2f", "%5.0f").
std::string Float(const char* format, float value);
}  // namespace StockFormat
