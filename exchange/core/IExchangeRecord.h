#pragma once
// One record of the import, whatever it came from: a line of an exchange
// file or a row of a workbook. Field 0 is the keyword; a missing field reads
// as empty text and as 0.
#include <cstdint>
#include <string>

class IExchangeRecord {
public:
    virtual ~IExchangeRecord() = default;
    // A text field, UTF-8.
    virtual std::string Text(int field) const = 0;
    virtual double Decimal(int field) const = 0;
    virtual int64_t Whole(int field) const = 0;
    // The part number of a part line (a workbook may hold it as a number).
    virtual std::string PartNumber(int field) const = 0;
};
