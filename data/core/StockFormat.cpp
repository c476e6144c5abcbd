#include "StockFormat.h"

#include "CDataBase.h"
#include "NumberText.h"
#include "UnitField.h"

namespace StockFormat {
std::string Float(const char* format, float value) { return UnitField::Format(format, value); }

std::string Int(const char* format, int value) { return UnitField::FormatInt(format, value); }

std::string Length(float value) { return FixedText(value, 5, pDB->m_nDigitSize); }

std::string Thick(float value) { return FixedText(value, 2, pDB->m_nDigitThick); }
}  // namespace StockFormat
