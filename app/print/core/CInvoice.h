#pragma once
// The invoice: the company, the order number, the date and the customer,
// and a priced table of materials, edging and cutting with the total and
// the VAT it contains, on one page. Every figure comes ready from the cost
// estimate: prices in thousandths and costs in hundredths, both 64 bits.
#include <cstdint>
#include <string>
#include <vector>

#include "CPrintStyle.h"
#include "CPrintTexts.h"
#include "KDrawList.h"

class CDataBase;

struct CInvoiceItem {
    std::string name;
    double quantity = 0;  // area or length in the unit of its section
    int64_t price = 0;    // thousandths per unit
    int64_t cost = 0;     // hundredths, as the estimate rounded it
};

struct CInvoiceData {
    std::string company, address, telephone, fax, currency;
    std::string number, customer;
    int day = 1, month = 1, year = 2000;
    std::vector<CInvoiceItem> materials, edging;
    double cutLength = 0;
    int64_t cutPrice = 0;                  // thousandths per unit
    int64_t cutCost = 0, total = 0, vat = 0;  // hundredths
};

// What the cost estimate hands its invoice in the print job: rows by
// catalogue index, the names and the company's data are looked up when the
// page is laid out.
struct CInvoiceFigures {
    struct Row {
        int index = 0;
        double quantity = 0;
        int64_t price = 0;  // thousandths per unit
        int64_t cost = 0;   // hundredths
    };
    int day = 1, month = 1, year = 2000;
    std::vector<Row> materials, edging;
    double cutLength = 0;
    int64_t cutPrice = 0;
    int64_t cutCost = 0, total = 0, vat = 0;
};

// The page's data: names from the catalogues (empty for a missing entry),
// the company, the currency, the number and the customer from the parameters.
CInvoiceData MakeInvoiceData(const CInvoiceFigures& figures, const CDataBase& db);

// "%<width>.2f" of thousandths, rounded half away from zero.
std::string PriceText(int64_t thousandths, int width);
// "19 December 2026 year" as the date text lays it out.
std::string InvoiceDate(int day, int month, int year);
KDrawList LayoutInvoice(const CInvoiceData& d, const CPrintStyle& s, const KTextMetrics& metrics,
                        const CPageFrame& frame);
