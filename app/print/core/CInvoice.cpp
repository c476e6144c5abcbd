/*
 * Turns the figures of a cost estimate into a priced page. MakeInvoiceData joins the figures,
 * which know materials and edgings by index, with names and company details from the database;
 * LayoutInvoice then works from that result without the database. It draws from the top down, and
 * its two helper lambdas move the same running y, so the order of calls is the order on the page.
 * Amounts are printed as they come, and nothing is added up here.
 */
#include "CInvoice.h"
#include "RcrStringIds.h"

#include <cmath>

#include "CDataBase.h"
#include "CMaterialsReport.h"
#include "CReportPage.h"
#include "KPlatform.h"
#include "Money.h"
#include "korvbzf.h"

CInvoiceData MakeInvoiceData(const CInvoiceFigures& f, const CDataBase& db)
{
    CInvoiceData d;
    d.company = db.m_szEntName;
    d.address = db.m_szEntAddress;
    d.telephone = db.m_szEntTel;
    d.fax = db.m_szEntFax;
    d.currency = db.m_szEntCurrency;
    d.number = db.m_szCostNumber;
    d.customer = db.m_szCostCustomer;
    d.day = f.day;
    d.month = f.month;
    d.year = f.year;
    for (const CInvoiceFigures::Row& row : f.materials) {
        CMaterial m;
        // A failed lookup costs the row its name but not its figures, so an amount contained in
        // the total does not vanish from the page. The record is new for each row, so no name
        // carries over from the one before.
        d.materials.push_back({db.GetData(row.index, &m) ? m.m_strName : std::string(), row.quantity, row.price,
                               row.cost});
    }
    for (const CInvoiceFigures::Row& row : f.edging) {
        CEdge e;
        d.edging.push_back({db.GetData(row.index, &e) ? e.m_strName : std::string(), row.quantity, row.price,
                            row.cost});
    }
    d.cutLength = f.cutLength;
    d.cutPrice = f.cutPrice;
    d.cutCost = f.cutCost;
    d.total = f.total;
    d.vat = f.vat;
    return d;
}

std::string PriceText(int64_t thousandths, int width) { return MoneyText(Money::Hundredths(thousandths), width); }

std::string InvoiceDate(int day, int month, int year)
{
    const std::string text = LoadStr(StrId::InvoiceDateFormat);
    // Counts on the month names having consecutive ids: month 12 reads MonthJanuary + 11. A month
    // outside 1 to 12 gives an empty name, not some unrelated text.
    const std::string name = month >= 1 && month <= 12 ? LoadStr(StrId::MonthJanuary + month - 1) : std::string();
    // The values fill the placeholders in order, so the start of the text decides whether the day
    // or the month name comes first.
    if (text.rfind("%d", 0) == 0) return FillText(text, {std::to_string(day), name, std::to_string(year)});
    return FillText(text, {name, std::to_string(day), std::to_string(year)});
}

KDrawList LayoutInvoice(const CInvoiceData& d, const CPrintStyle& s, const KTextMetrics& metrics,
                        const CPageFrame& frame)
{
    CReportPages pages(metrics, frame, 4);
    const int D = s.docText;
    const int U = frame.right - 100;
    const std::vector<int> widths{100, 760, 150, 200, 270, 280};
    // Centres the table between 100 and the right edge: with frame.right 2000, U is 1900 and T
    // 170, which leaves 70 on either side. 1760 is the sum of the widths and is used again for the
    // totals, so a changed column width must be followed in both places.
    const int T = 100 + (U - 1760) / 2;
    // Borders of the columns: x[i] is the left edge of column i, and x[6] the right edge of the
    // table.
    std::vector<int> x{T};
    for (int w : widths) x.push_back(x.back() + w);

    int y = -100;
    pages.Text(40, d.company, 100, y, KTextAlignX::Left);
    pages.Text(40, LoadStr(StrId::TelephoneLabel) + d.telephone, frame.right, y, KTextAlignX::Right);
    y -= pages.LineHeight();
    pages.Text(40, d.address, 100, y, KTextAlignX::Left);
    pages.Text(40, LoadStr(StrId::FaxLabel) + d.fax, frame.right, y, KTextAlignX::Right);
    y -= 150;
    pages.Text(60, LoadStr(StrId::OrderLabel) + "  " + d.number, 100 + U / 2, y, KTextAlignX::Centre);
    y -= 100;
    pages.Text(D, InvoiceDate(d.day, d.month, d.year), 100 + U / 2, y, KTextAlignX::Centre);
    y -= 150;
    pages.Text(D, LoadStr(StrId::CustomerLabel) + d.customer, T, y, KTextAlignX::Left);
    y -= pages.LineHeight() + 50;
    // The currency goes with the price and cost cells of the header's last line.
    std::string header = RawStr(StrId::InvoiceTableHeader);
    // Searched from the end to reach the last price cell. A header text without this marker is
    // printed without the currency.
    const size_t lastPrice = header.rfind("(inc.Vat),");
    if (lastPrice != std::string::npos) {
        const size_t bar = header.find('|', lastPrice);
        header.insert(bar == std::string::npos ? header.size() : bar, d.currency);
        // Looked up again because the insertion has moved the bar. With the currency EUR,
        // "(inc.Vat),|" becomes "(inc.Vat),EUR|EUR".
        const size_t cost = header.find('|', lastPrice);
        if (cost != std::string::npos) header.insert(cost + 1, d.currency);
    }
    // Kept for RuleTable, so that the ruled lines take in the header as well.
    const int top = y;
    y = PrintTableHeader(pages, T, y, widths, header, s.tableHeader) - 10;

    int section = 0;
    // The number grows with each call, so cutting is section 2 on an invoice without edging and 3
    // on one with it.
    auto sectionLine = [&](const std::string& title) {
        char no[16];
        std::snprintf(no, sizeof no, "%d.", ++section);
        pages.Text(D + 5, no, (x[0] + x[1]) / 2, y, KTextAlignX::Centre);
        pages.Text(D + 5, title, x[1] + 20, y, KTextAlignX::Left);
        y -= pages.LineHeight() + 5;
    };
    auto rows = [&](const std::vector<CInvoiceItem>& items, const std::string& unit, UnitKind kind) {
        for (const CInvoiceItem& it : items) {
            pages.Text(D, it.name, x[1] + 50, y, KTextAlignX::Left);
            pages.Text(D, unit, (x[2] + x[3]) / 2, y, KTextAlignX::Centre);
            pages.Text(D, LengthText(static_cast<float>(it.quantity), kind, 10, s.units), x[4] - 10, y,
                       KTextAlignX::Right);
            // Prices are in thousandths and need PriceText, while costs are already hundredths and
            // go straight to MoneyText. Swapping the two calls would put amounts out by a factor
            // of ten.
            pages.Text(D, PriceText(it.price, 8), x[5] - 40, y, KTextAlignX::Right);
            pages.Text(D, MoneyText(it.cost, 8), x[6] - 30, y, KTextAlignX::Right);
            y -= pages.LineHeight() + 5;
        }
    };
    const std::string cutUnit = GetUnitStr(s.units.system, s.units.cutUnit, 3);
    sectionLine(LoadStr(StrId::MaterialLabel));
    rows(d.materials, GetUnitStr(s.units.system, s.units.squareUnit, 2), UnitKind::Square);
    // An empty edging list drops the section with its title, unlike the materials, whose title is
    // printed regardless.
    if (!d.edging.empty()) {
        sectionLine(LoadStr(StrId::EdgingMaterialLabel));
        rows(d.edging, cutUnit, UnitKind::Cut);
    }
    y -= 5;
    sectionLine(LoadStr(StrId::CuttingLength));
    y += pages.LineHeight();  // the figures stand on the section's line, 5 lower
    pages.Text(D, cutUnit, (x[2] + x[3]) / 2, y, KTextAlignX::Centre);
    pages.Text(D, LengthText(static_cast<float>(d.cutLength), UnitKind::Cut, s.units), x[4] - 10, y,
               KTextAlignX::Right);
    pages.Text(D, PriceText(d.cutPrice, 8), x[5] - 40, y, KTextAlignX::Right);
    pages.Text(D, MoneyText(d.cutCost, 8), x[6] - 30, y, KTextAlignX::Right);
    y -= pages.LineHeight() + 5;
    // Ruled before the totals are drawn, so the table's lines end above them.
    RuleTable(pages.Canvas(), T, widths, top, y);
    y -= 15;
    pages.Text(D + 5, LoadStr(StrId::TotalLabel), x[1] + 20, y, KTextAlignX::Left);
    // T + 1760 is x[6], which puts the total and the VAT under the cost column.
    pages.Text(D, MoneyText(d.total, 8), T + 1760 - 30, y, KTextAlignX::Right);
    y -= pages.LineHeight() + 5;
    pages.Text(D + 5, LoadStr(StrId::IncVat), x[1] + 20, y, KTextAlignX::Left);
    pages.Text(D, MoneyText(d.vat, 8), T + 1760 - 30, y, KTextAlignX::Right);
    y -= 200;
    pages.Text(45, LoadStr(StrId::InvoiceSignature), T, y, KTextAlignX::Left);
    return pages.Finish().front();
}
