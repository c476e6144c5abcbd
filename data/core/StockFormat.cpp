#include "StockFormat.h"

#include <cstdio>

#include "CDataBase.h"

namespace {
// "%<width>.<digits>f" with the digits kept to what printf can show.
std::string FixedFormat(int width, int digits)
{
    if (digits < 0) digits = 0;
    if (digits > 9) digits = 9;
    return "%" + std::to_string(width) + "." + std::to_string(digits) + "f";
}
}  // namespace

namespace StockFormat {
std::string Float(const char* format, float value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, static_cast<double>(value));
    return buf;
}

std::string Int(const char* format, int value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string Length(float value) { return Float(FixedFormat(5, pDB->m_nDigitSize).c_str(), value); }

std::string Thick(float value) { return Float(FixedFormat(2, pDB->m_nDigitThick).c_str(), value); }
}  // namespace StockFormat
