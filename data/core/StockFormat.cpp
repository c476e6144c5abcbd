/*
 * Passes a printf format and one number on to UnitField, which builds the text.
 */
#include "StockFormat.h"

#include "UnitField.h"

namespace StockFormat {
std::string Float(const char* format, float value) { return UnitField::Format(format, value); }

std::string Int(const char* format, int value) { return UnitField::FormatInt(format, value); }
}  // namespace StockFormat
