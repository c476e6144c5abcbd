#pragma once
// The invoice: the company, the order number, the date and the customer,
// and a priced table of materials, edging and cutting with the total and
// the VAT it contains, on one page. Every figure comes ready from the cost
// estimate; money in hundredths of 64 bits.
#include <cstdint>
#include <string>
#include <vector>

#include "CPrintSettings.h"
#include "CPrintTexts.h"
#include "KDrawList.h"

struct CInvoiceItem {
    std::string name;
    double quantity = 0;  // area or length in the unit of its section
    int64_t price = 0;    // hundredths per unit
    // The row's cost: quantity x price, rounded once.
    int64_t Cost() const;
};

struct CInvoiceData {
    std::string company, address, telephone, fax, currency;
    std::string number, customer;
    int day = 1, month = 1, year = 2000;
    std::vector<CInvoiceItem> materials, edging;
    double cutLength = 0;
    int64_t cutPrice = 0, cutCost = 0, total = 0, vat = 0;
};

// "19 December 2026 year" as the date text lays it out.
std::string InvoiceDate(int day, int month, int year);
KDrawList LayoutInvoice(const CInvoiceData& d, const CPrintSettings& s, const KTextMetrics& metrics,
                        const CPageFrame& frame);
