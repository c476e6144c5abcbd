/*
 * Collects stock sheets and free rests by material and lays them out as ruled tables with totals.
 * GatherMaterialsAvailable builds one group a material, and LayoutMaterialsAvailable writes the
 * groups one after another, turning the page where rows run out of room. Its lambdas share y, the
 * writing position going down in negative values, and blockTop, where the vertical rules of the
 * current page's block begin. SumRows and MinorUnits supply the money for rows and totals.
 */
#include "CMaterialsReport.h"

#include <cmath>
#include <cstdio>

#include "CDataBase.h"
#include "CReportPage.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

int64_t MinorUnits(double amount)
{
    // An exact half goes outward: 0.125 gives 13 and -0.125 gives -13. The scaled amount must fit
    // in 64 bits, since llround's result is unspecified beyond that.
    return static_cast<int64_t>(std::llround(amount * 100.0));
}

std::string MoneyText(int64_t minor, int width)
{
    const bool negative = minor < 0;
    // Negating as unsigned also works for the smallest int64_t, which has no positive counterpart.
    // The sign is written apart because v / 100 loses it for small amounts: -5 becomes "-0.05".
    const uint64_t v = negative ? 0 - static_cast<uint64_t>(minor) : static_cast<uint64_t>(minor);
    char text[48];
    std::snprintf(text, sizeof text, "%s%llu.%02llu", negative ? "-" : "", static_cast<unsigned long long>(v / 100),
                  static_cast<unsigned long long>(v % 100));
    std::string s = text;
    // A text already as long as the width is kept whole, so a large amount is not cut off.
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
    return s;
}

CMaterialsTotals SumRows(const std::vector<CMaterialsRow>& rows, double price)
{
    CMaterialsTotals t;
    double cost = 0;
    for (const CMaterialsRow& r : rows) {
        t.amount += r.amount;
        t.area += r.area;
        // The cost is summed unrounded. Two rows of 0.004 show no cost of their own, yet their
        // total of 0.008 rounds to one hundredth; the printed rows therefore need not add up to
        // the printed total.
        cost += price * r.area;
    }
    t.cost = MinorUnits(cost);
    return t;
}

std::vector<CMaterialsGroup> GatherMaterialsAvailable(const CDataBase& db, const std::vector<int>& materials,
                                                      const CPrintStyle& s)
{
    std::vector<CMaterialsGroup> groups;
    for (int m : materials) {
        CMaterialsGroup g;
        // An index outside the table leaves the name empty and the price 0, but the group is still
        // added, so the groups stay in step with `materials`.
        if (m >= 0 && m < static_cast<int>(db.m_arMaterial.size())) {
            g.name = db.m_arMaterial[static_cast<size_t>(m)].m_strName;
            g.price = db.m_arMaterial[static_cast<size_t>(m)].m_fCost;
        }
        for (const CSheet& sh : db.m_arSheet)
            if (sh.m_nMaterial == m)
                g.sheets.push_back({0, sh.m_fLength, sh.m_fWidth, sh.m_fThick, sh.m_nAmount, sh.SquareAll()});
        for (const CSheetWaste& w : db.m_arWaste) {
            // A rest with an order entered in m_szOrderUse is not free. Number 0 is skipped
            // because a row with that number would be taken for a stock sheet.
            if (w.m_nMaterial != m || !w.m_szOrderUse.empty() || w.m_nNumber == 0) continue;
            const int64_t amount = std::max<int64_t>(1, w.m_nAmount);
            g.rests.push_back({w.m_nNumber, w.m_fLength, w.m_fWidth, w.m_fThick, amount,
                               ReportArea(w.m_fLength * w.m_fWidth * static_cast<float>(amount), s)});
        }
        groups.push_back(std::move(g));
    }
    return groups;
}

std::vector<KDrawList> LayoutMaterialsAvailable(const std::vector<CMaterialsGroup>& groups, const CPrintStyle& s,
                                                const std::string& currency, const KTextMetrics& metrics,
                                                const CPageFrame& frame)
{
    CReportPages pages(metrics, frame, 4);
    // Without groups neither title nor table header is written.
    if (groups.empty()) return pages.Finish();
    const int dt = s.docText;
    // The type column holds its longest "Rest n" clear of its rule.
    const auto typeText = [](const CMaterialsRow& r) {
        // The "%5d" in the loaded text is replaced as plain text, so that text is not itself used
        // as a format.
        if (r.restNumber == 0) return LoadStr(StrId::MaterialsSheet);
        char n[32];
        std::snprintf(n, sizeof n, "%5d", r.restNumber);
        return ReplaceAll(LoadStr(StrId::MaterialsRest), "%5d", n);
    };
    // The 30 added to the widest text is the 10 before it and 20 clear after it. Ten characters at
    // an advance of 22 need 250; short texts keep the 200.
    int typeWidth = 200;
    for (const CMaterialsGroup& g : groups)
        for (const auto* list : {&g.sheets, &g.rests})
            for (const CMaterialsRow& r : *list)
                typeWidth = std::max(typeWidth, CPrintCanvas::CharCount(typeText(r)) * metrics.CharAdvance(dt) + 30);
    const std::vector<int> widths{typeWidth, 600, 200, 240, 320};
    const int G = CentredLeft(frame.right, widths);
    // Five columns have six edges: x[0] is the table's left edge and x[5] its right one, which
    // `across` uses.
    std::vector<int> x{G};
    for (int w : widths) x.push_back(x.back() + w);
    const int M = frame.right / 2;
    CPrintCanvas& c = pages.Canvas();
    auto across = [&](int y) { c.Line(G, y, x[5], y, BlackPen()); };

    pages.Text(s.docHeader, LoadStr(StrId::MaterialsListTitle), M, -100, KTextAlignX::Centre);
    int y = -100 - pages.LineHeight();
    pages.Text(s.docHeader, LoadStr(StrId::MaterialsListSubtitle), M, y, KTextAlignX::Centre);
    y -= pages.LineHeight();
    const std::string header = ReportText(RawStr(StrId::MaterialsListHeader), s) + currency;
    y = PrintTableHeader(pages, G, y, widths, header, s.tableHeader);

    for (const CMaterialsGroup& g : groups) {
        // A group starts on a new page when less than 200 is left. The second test prevents a
        // break while y is still at the top, where a new page would gain no room.
        if (y - 200 < pages.Bottom() && y < -100) {
            pages.NewPage();
            y = PrintTableHeader(pages, G, -100, widths, header, s.tableHeader);
        }
        // Set by heading() and read by closeBlock() and rows(), so heading() has to come first on
        // each page a group reaches.
        int blockTop = 0;
        auto heading = [&]() {
            y -= 25;
            const int nameEnd = G + 10 + c.Measure(dt + 5, g.name).cx;
            pages.Text(dt + 5, g.name, G + 10, y, KTextAlignX::Left);
            int lh = pages.LineHeight();
            if (g.price > 0) {
                char price[64];
                std::snprintf(price, sizeof price, "%.2f", g.price);
                std::string t = ReplaceAll(ReportText(LoadStr(StrId::MaterialsListPrice), s), "%.2f", price);
                t = FillText(t, {"", currency});
                // If the text is all blanks the search returns npos, and erase then empties it.
                t.erase(0, t.find_first_not_of(' '));
                pages.Text(dt, t, nameEnd + 50, y - 5, KTextAlignX::Left);
            }
            y -= lh + 5;
            across(y);
            blockTop = y;
            y -= 5;
        };
        auto closeBlock = [&](bool full) {
            // The edge x[1] is missing on purpose: rows() draws it down to the last row, as the
            // totals' labels run across the first two columns.
            for (int i : {0, 2, 3, 4, 5}) c.Line(x[static_cast<size_t>(i)], blockTop, x[static_cast<size_t>(i)], y, BlackPen());
            if (full) across(y);
        };
        heading();
        auto rows = [&](const std::vector<CMaterialsRow>& list, int totalId) {
            const int top = y;
            int partTop = blockTop;
            for (const CMaterialsRow& r : list) {
                // The rules must be drawn before NewPage, while y and blockTop still belong to the
                // old page. heading() then sets blockTop anew, and partTop has to follow it.
                if (y - 145 < pages.Bottom()) {
                    // The page is full: rule what it holds, go on under a new header and heading.
                    across(y);
                    c.Line(x[1], partTop, x[1], y, BlackPen());
                    closeBlock(false);
                    pages.NewPage();
                    y = PrintTableHeader(pages, G, -100, widths, header, s.tableHeader);
                    heading();
                    partTop = blockTop;
                }
                pages.Text(dt, typeText(r), x[0] + 10, y, KTextAlignX::Left);
                pages.Text(dt, SizeText(r.length, r.width, r.thick, s), x[1] + 20, y, KTextAlignX::Left);
                pages.Text(dt, std::to_string(r.amount), x[3] - 20, y, KTextAlignX::Right);
                pages.Text(dt, LengthText(static_cast<float>(r.area), UnitKind::Square, 10, s.units), x[4] - 20, y,
                           KTextAlignX::Right);
                // Without a price the cost is 0 and the cell stays empty.
                const int64_t cost = MinorUnits(g.price * r.area);
                if (cost > 0) pages.Text(dt, MoneyText(cost, 7), x[5] - 20, y, KTextAlignX::Right);
                y -= pages.LineHeight();
            }
            if (!list.empty() || top != y) {
                across(y);
                c.Line(x[1], partTop, x[1], y, BlackPen());
            }
            // Summed from the whole list and not while printing, so a page break within the rows
            // does not affect the total.
            const CMaterialsTotals t = SumRows(list, g.price);
            y -= 10;
            pages.Text(dt, LoadStr(totalId), x[2] - 20, y, KTextAlignX::Right);
            pages.Text(dt, std::to_string(t.amount), x[3] - 20, y, KTextAlignX::Right);
            pages.Text(dt, LengthText(static_cast<float>(t.area), UnitKind::Square, 10, s.units), x[4] - 20, y,
                       KTextAlignX::Right);
            if (t.cost > 0) pages.Text(dt, MoneyText(t.cost, 8), x[5] - 20, y, KTextAlignX::Right);
            y -= pages.LineHeight();
            across(y);
            return t;
        };
        rows(g.sheets, StrId::MaterialsSheetsTotal);
        y -= 5;
        rows(g.rests, StrId::MaterialsRestsTotal);
        // The grand total from the exact values, rounded once.
        std::vector<CMaterialsRow> all = g.sheets;
        all.insert(all.end(), g.rests.begin(), g.rests.end());
        const CMaterialsTotals grand = SumRows(all, g.price);
        y -= 10;
        pages.Text(dt + 5, LoadStr(StrId::MaterialsGrandTotal), x[1] + 20, y, KTextAlignX::Left);
        pages.Text(dt + 5, LengthText(static_cast<float>(grand.area), UnitKind::Square, s.units), x[4] - 20, y,
                   KTextAlignX::Right);
        if (grand.cost > 0) pages.Text(dt + 5, MoneyText(grand.cost, 8), x[5] - 20, y, KTextAlignX::Right);
        y -= pages.LineHeight();
        across(y);
        // The bottom rule has just been drawn, so just the vertical ones are left to do.
        closeBlock(false);
        y -= 50;
    }
    return pages.Finish();
}
