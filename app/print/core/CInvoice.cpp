#include "CInvoice.h"

#include <cmath>

#include "CMaterialsReport.h"
#include "CReportPage.h"
#include "KPlatform.h"
#include "korvbzf.h"

int64_t CInvoiceItem::Cost() const
{
    return static_cast<int64_t>(std::llround(quantity * static_cast<double>(price)));
}

std::string InvoiceDate(int day, int month, int year)
{
    const std::string text = LoadStr(333);
    const std::string name = month >= 1 && month <= 12 ? LoadStr(320 + month) : std::string();
    if (text.rfind("%d", 0) == 0) return FillText(text, {std::to_string(day), name, std::to_string(year)});
    return FillText(text, {name, std::to_string(day), std::to_string(year)});
}

KDrawList LayoutInvoice(const CInvoiceData& d, const CPrintSettings& s, const KTextMetrics& metrics,
                        const CPageFrame& frame)
{
    CReportPages pages(metrics, frame, 4);
    const int D = s.docText;
    const int U = frame.right - 100;
    const std::vector<int> widths{100, 760, 150, 200, 270, 280};
    const int T = 100 + (U - 1760) / 2;
    std::vector<int> x{T};
    for (int w : widths) x.push_back(x.back() + w);

    int y = -100;
    pages.Text(40, d.company, 100, y, KTextAlignX::Left);
    pages.Text(40, LoadStr(340) + d.telephone, frame.right, y, KTextAlignX::Right);
    y -= pages.LineHeight();
    pages.Text(40, d.address, 100, y, KTextAlignX::Left);
    pages.Text(40, LoadStr(339) + d.fax, frame.right, y, KTextAlignX::Right);
    y -= 150;
    pages.Text(60, LoadStr(123) + "  " + d.number, 100 + U / 2, y, KTextAlignX::Centre);
    y -= 100;
    pages.Text(D, InvoiceDate(d.day, d.month, d.year), 100 + U / 2, y, KTextAlignX::Centre);
    y -= 150;
    pages.Text(D, LoadStr(338) + d.customer, T, y, KTextAlignX::Left);
    y -= pages.LineHeight() + 50;
    // The currency goes with the price and cost cells of the header's last line.
    std::string header = RawStr(117);
    const size_t lastPrice = header.rfind("(inc.Vat),");
    if (lastPrice != std::string::npos) {
        const size_t bar = header.find('|', lastPrice);
        header.insert(bar == std::string::npos ? header.size() : bar, d.currency);
        const size_t cost = header.find('|', lastPrice);
        if (cost != std::string::npos) header.insert(cost + 1, d.currency);
    }
    const int top = y;
    y = PrintTableHeader(pages, T, y, widths, header, s.tableHeader) - 10;

    int section = 0;
    auto sectionLine = [&](const std::string& title) {
        char no[16];
        std::snprintf(no, sizeof no, "%d.", ++section);
        pages.Text(D + 5, no, (x[0] + x[1]) / 2, y, KTextAlignX::Centre);
        pages.Text(D + 5, title, x[1] + 20, y, KTextAlignX::Left);
        y -= pages.LineHeight() + 5;
    };
    auto rows = [&](const std::vector<CInvoiceItem>& items, const std::string& unit, int digits) {
        for (const CInvoiceItem& it : items) {
            pages.Text(D, it.name, x[1] + 50, y, KTextAlignX::Left);
            pages.Text(D, unit, (x[2] + x[3]) / 2, y, KTextAlignX::Centre);
            pages.Text(D, FixedValue(static_cast<float>(it.quantity), 10, digits), x[4] - 10, y, KTextAlignX::Right);
            pages.Text(D, MoneyText(it.price, 8), x[5] - 40, y, KTextAlignX::Right);
            pages.Text(D, MoneyText(it.Cost(), 8), x[6] - 30, y, KTextAlignX::Right);
            y -= pages.LineHeight() + 5;
        }
    };
    const std::string cutUnit = GetUnitStr(s.units, s.unitCut, 3);
    sectionLine(LoadStr(139));
    rows(d.materials, GetUnitStr(s.units, s.unitSquare, 2), s.digitSquare);
    if (!d.edging.empty()) {
        sectionLine(LoadStr(337));
        rows(d.edging, cutUnit, s.digitCut);
    }
    y -= 5;
    sectionLine(LoadStr(336));
    y += pages.LineHeight();  // the figures stand on the section's line, 5 lower
    pages.Text(D, cutUnit, (x[2] + x[3]) / 2, y, KTextAlignX::Centre);
    pages.Text(D, FixedValue(static_cast<float>(d.cutLength), 10, s.digitCut), x[4] - 10, y, KTextAlignX::Right);
    pages.Text(D, MoneyText(d.cutPrice, 8), x[5] - 40, y, KTextAlignX::Right);
    pages.Text(D, MoneyText(d.cutCost, 8), x[6] - 30, y, KTextAlignX::Right);
    y -= pages.LineHeight() + 5;
    RuleTable(pages.Canvas(), T, widths, top, y);
    y -= 15;
    pages.Text(D + 5, LoadStr(272), x[1] + 20, y, KTextAlignX::Left);
    pages.Text(D, MoneyText(d.total, 8), T + 1760 - 30, y, KTextAlignX::Right);
    y -= pages.LineHeight() + 5;
    pages.Text(D + 5, LoadStr(335), x[1] + 20, y, KTextAlignX::Left);
    pages.Text(D, MoneyText(d.vat, 8), T + 1760 - 30, y, KTextAlignX::Right);
    y -= 200;
    pages.Text(45, LoadStr(334), T, y, KTextAlignX::Left);
    return pages.Finish().front();
}
