#pragma once
// The record keywords shared by the exchange file and the workbook import,
// field splitting, and the number rules of exchange fields.
#include <array>
#include <cstdint>
#include <string>

// Record kinds: a keyword's index in kExchangeKeywords.
enum ExchangeKind : int {
    kKindMnfBegin = 0,
    kKindMnfEnd,
    kKindOrdBegin,
    kKindOrdEnd,
    kKindMatBegin,
    kKindMatEnd,
    kKindSheetBegin,
    kKindSheetEnd,
    kKindParamBegin,
    kKindParamEnd,
    kKindDtl,
    kKindMnf,
    kKindSht,
    kKindRst,
    kKindDistBorder,
    kKindWidthCut,
    kKindDistCut,
    kKindDifSize,
    kKindDirect,
    kKindCount
};

extern const std::array<const char*, kKindCount> kExchangeKeywords;

// The kind of a record's first field, compared exactly (letter case counts,
// nothing trimmed); -1 when it is no keyword.
int KeywordIndex(const std::string& field);

// Cuts the next field off `line`: the text before the first TAB (the line
// keeps what follows it), or the whole line when it holds none (the line is
// then empty). Fields are never trimmed.
std::string GetData(std::string& line);

// Whole number of a text field: leading blanks, an optional sign, digits; the
// reading stops at the first other character and no digits read as 0. Values
// beyond 64 bits stay at the largest one of their sign.
int64_t ReadWhole(const std::string& field);
// Decimal number: as a whole number, then an optional fraction after "." and
// an optional exponent. Read the same way in every locale.
double ReadDecimal(const std::string& field);

// A cell value as a whole number: truncated toward zero, bounded to 64 bits.
int64_t TruncateWhole(double value);
// A number as a text: the whole number when it has no fraction, else the
// shortest decimal that reads back as the same value.
std::string NumberText(double value);
