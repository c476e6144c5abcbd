#include "StockFormat.h"

#include <cstdio>

#include "CDataBase.h"
#include "NumberText.h"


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

std::string Length(float value) { return FixedText(value, 5, pDB->m_nDigitSize); }

std::string Thick(float value) { return FixedText(value, 2, pDB->m_nDigitThick); }
}  // namespace StockFormat
