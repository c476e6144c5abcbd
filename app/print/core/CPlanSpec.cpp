/*
 * Lays out one plan's specification in two passes: PlanSpecPagePlan decides from line heights
 * alone which rows fall on which page, then LayoutPlanSpec draws the planned pages in turn. The
 * heights summed in the first pass have to match the steps drawn in the second, so a spacing
 * changed in one must be changed in the other. The rows come from PlanSpecRows, which merges the
 * placed parts by order line. While drawing, y starts near the top edge and falls with each line.
 */
#include "CPlanSpec.h"

#include <algorithm>

#include "CReportPage.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

namespace {
// A continued page begins below the header's "Order:" box, not under it.
constexpr int kContinuedTop = -100;
constexpr int kFirstTop = -45;
// Rows end above the page's footer.
constexpr int kFooterRoom = 60;
// Lines of the information block with its closing space.
constexpr int kBlockLines = 15;
} // namespace

// Row ranges are half open. With ph 2700, dh 50, th 40, dt 30 and 70 rows, h1 is 790 and the first
// page takes (2640 - 790 - 20) / 30 = 61 rows. A continued page has room for 80, so the last entry
// starts at row 61 and uses 490. With no rows the result is still one page, holding the title and
// the block.
std::vector<CPlanSpecPage> PlanSpecPagePlan(int rows, int rests, int ph, int dh, int th, int dt)
{
    std::vector<CPlanSpecPage> plan;
    // A row height of zero would divide by zero below.
    dt = std::max(1, dt);
    ph -= kFooterRoom;
    // Height of the first page before its rows: heading, title at one and a half times its height,
    // top offset, block, gap and table header, as LayoutPlanSpec steps through them.
    const int h1 = dh + (3 * dh) / 2 + 45 + kBlockLines * dt + 50 + 2 * th + 40;
    // The clamp gives 0 when the block alone fills the page; the first page then carries a table
    // header without rows.
    const int n = std::clamp((ph - h1 - 20) / dt, 0, rows);
    int last = CPlanSpecPage::kFirst;
    int used = h1 + dt * rows;
    if (n < rows) {
        plan.push_back({CPlanSpecPage::kFirst, n});
        // At least one row a page whatever the heights, so the plan ends.
        const int below = kFirstTop - kContinuedTop;
        const int perPage = std::max(1, (ph - (2 * th + 85) - 20 - below) / dt);
        int s = n;
        for (;;) {
            // The final run is not pushed here but kept in last and used, because its end marker
            // depends on whether the rests still fit under it. A run is pushed only while rows
            // remain, so the final one has at least one row.
            const int k = std::min(perPage, rows - s);
            if (s + k >= rows) {
                last = s;
                used = 2 * th + 85 + below + dt * k;
                break;
            }
            plan.push_back({s, s + k});
            s += k;
        }
    }
    // The rests share the last page only if their heading, two header lines, one row each plus one
    // for the total, and 220 of spacing are less than the height left. In the example above, 3
    // rests need 470 of the 2150 left and so follow the table; otherwise they get a page of their
    // own.
    if (rests == 0) {
        plan.push_back({last, CPlanSpecPage::kEnd});
    } else if (ph - used > dh + 2 * th + dt * (rests + 1) + 220) {
        plan.push_back({last, CPlanSpecPage::kEndRests});
    } else {
        plan.push_back({last, CPlanSpecPage::kEnd});
        plan.push_back({CPlanSpecPage::kRestsOnly, CPlanSpecPage::kEndRests});
    }
    return plan;
}

std::vector<CPlanSpecRow> PlanSpecRows(const CCart& plan)
{
    std::vector<CPlanSpecRow> rows;
    const int placed = std::clamp(plan.m_nAmDtl, 0, static_cast<int>(plan.m_dtl.size()));
    for (int i = 0; i < placed; ++i) {
        const int line = plan.m_dtl[static_cast<size_t>(i)].m_nId;
        auto it = std::find_if(rows.begin(), rows.end(), [&](const CPlanSpecRow& r) { return r.line == line; });
        if (it == rows.end())
            rows.push_back({line, 1});
        else
            ++it->onPlan;
    }
    return rows;
}

namespace {

// The plan's own rests, numbered by their place in the list.
struct OwnRest {
    int place = 0;
    const CSheetWaste* rest = nullptr;
};

} // namespace

std::vector<KDrawList> LayoutPlanSpec(const CPrintSource& source, int p, const CPrintStyle& s,
                                      const KTextMetrics& metrics, const CPageFrame& frame)
{
    const CCart* stored = source.Plan(p);
    if (!stored) return {};
    // A copy, because the cut length is filled in below for the information block and the stored
    // plan must stay as it is.
    CCart plan = *stored;
    IVornakDocStore& store = *source.store;
    const std::vector<CPlanSpecRow> rows = PlanSpecRows(plan);
    const std::vector<CSheetWaste> rests = store.GetRestsOfPlan(p);
    const std::string orderName = store.GetOrderName();
    std::vector<OwnRest> own;
    // The entries point into rests, so that list must outlive them unchanged. The page plan counts
    // the whole list, which is never shorter than this selection, so the space reserved is enough.
    for (size_t j = 0; j < rests.size(); ++j)
        if (rests[j].m_szOrder == orderName && rests[j].m_nCart == p) own.push_back({static_cast<int>(j), &rests[j]});

    const int dh = s.docHeader, th = s.tableHeader, dt = s.docText;
    const std::vector<CPlanSpecPage> pagePlan = PlanSpecPagePlan(static_cast<int>(rows.size()),
                                                                 static_cast<int>(rests.size()), -frame.bottom,
                                                                 metrics.LineHeight(dh), metrics.LineHeight(th),
                                                                 metrics.LineHeight(dt));
    // The fibre column takes its longest text, as far as the page allows.
    int fibreWidth = 280;
    for (const CPlanSpecRow& r : rows)
        if (const COrder* line = store.GetOrderLine(r.line))
            fibreWidth = std::max(fibreWidth, CPrintCanvas::CharCount(line->GetFibreStr()) * metrics.CharAdvance(dt) + 40);
    // The other seven columns add up to 1580, so the cap keeps the table within the page less 20,
    // but never below 280.
    fibreWidth = std::min(fibreWidth, std::max(280, frame.right - 20 - 1580));
    const std::vector<int> widths{120, 440, 350, 170, 180, fibreWidth, 170, 150};
    const int L = CentredLeft(frame.right, widths);
    // Column edges: x[i] is the left of column i and x[8] the right end of the table, so
    // right-aligned texts are set back from the next column's edge.
    std::vector<int> x{L};
    for (int w : widths) x.push_back(x.back() + w);
    const int M = frame.right / 2;

    CReportPages pages(metrics, frame, 3);
    for (size_t page = 0; page < pagePlan.size(); ++page) {
        if (page > 0) pages.NewPage();
        const CPlanSpecPage d = pagePlan[page];
        int y = d.first == CPlanSpecPage::kFirst ? kFirstTop : kContinuedTop;
        if (d.first != CPlanSpecPage::kRestsOnly) {
            int from = d.first;
            if (d.first == CPlanSpecPage::kFirst) {
                from = 0;
                pages.Text(3 * dh / 2, LoadStr(StrId::PlanSpecTitle), M, y, KTextAlignX::Centre);
                y -= pages.LineHeight();
                pages.Text(dh, FillText(LoadStr(StrId::PlanSpecFor), {std::to_string(p + 1)}), M, y,
                           KTextAlignX::Centre);
                plan.m_fCutLength = store.CalcCutLength(plan, store.GetRoute(p));
                y -= pages.LineHeight() + 50;
                CPlanInfoData info{orderName, p, plan, store.GetMaterialName(plan.m_nMaterial), rests};
                y = PrintPlanInfo(pages.Canvas(), s, {L, y}, info).y;
            }
            // Markers and row numbers share one int: an end of 9990 or more means all the
            // remaining rows, which holds only while row numbers stay below that.
            const int to = d.end >= CPlanSpecPage::kFirst ? static_cast<int>(rows.size()) : d.end;
            const int top = y;
            y = PrintTableHeader(pages, L, y, widths, ReportText(RawStr(StrId::PlanSpecPartsHeader), s), th) - 10;
            for (int r = from; r < to; ++r) {
                const COrder* line = store.GetOrderLine(rows[static_cast<size_t>(r)].line);
                // A line the store does not find is drawn from a default COrder, so the table
                // keeps the number of rows the page plan counted.
                const COrder o = line ? *line : COrder();
                const std::string no = std::to_string(r + 1);
                const int lh = pages.Text(dt, no, x[1] - 20, y, KTextAlignX::Right);
                const int wc = metrics.CharAdvance(dt);
                pages.Text(dt, o.m_szNumber, x[2] - 20, y, KTextAlignX::Right);
                if (!o.IsLoose())
                    pages.Text(dt, ShortenBeside(o.m_szManufactured, o.m_szNumber, wc, 440), x[1] + 10, y,
                               KTextAlignX::Left);
                pages.Text(dt, o.m_szName, x[2] + 20, y, KTextAlignX::Left);
                pages.Text(dt, LengthText(o.m_fLength, UnitKind::Size, s.units), x[4] - 20, y, KTextAlignX::Right);
                pages.Text(dt, LengthText(o.m_fWidth, UnitKind::Size, s.units), x[5] - 20, y, KTextAlignX::Right);
                std::string fibre = o.GetFibreStr();
                // The check on wc also guards the division. At width 300 and advance 15, 18
                // characters need 310, so the text is cut to (260 / 15) - 1 = 16 characters and
                // the mark.
                if (wc > 0 && CPrintCanvas::CharCount(fibre) * wc + 40 > fibreWidth)
                    fibre = FirstChars(fibre, (fibreWidth - 40) / wc - 1) + "~";
                pages.Text(dt, fibre, x[5] + 20, y, KTextAlignX::Left);
                pages.Text(dt, std::to_string(rows[static_cast<size_t>(r)].onPlan), x[7] - 20, y, KTextAlignX::Right);
                pages.Text(dt, std::to_string(o.m_nAmAll), x[8] - 20, y, KTextAlignX::Right);
                y -= lh;
            }
            y -= 10;
            RuleTable(pages.Canvas(), L, widths, top, y);
            if (d.end != CPlanSpecPage::kEndRests) continue;
        } else {
            // The step of 100 below brings the heading to -50 on a page without a parts table.
            y = 50;
        }
        if (rests.empty()) continue;
        // The rests this plan made for this order.
        y -= 100;
        const std::vector<int> rw{120, 360, 240, 240, 300};
        const int Lr = CentredLeft(frame.right, rw);
        std::vector<int> xr{Lr};
        for (int w : rw) xr.push_back(xr.back() + w);
        pages.Text(dh, LoadStr(StrId::ReportRests), M, y, KTextAlignX::Centre);
        y -= pages.LineHeight() + 20;
        const int top = y;
        y = PrintTableHeader(pages, Lr, y, rw, ReportText(RawStr(StrId::PlanSpecRestsHeader), s), th) - 10;
        float total = 0;
        for (const OwnRest& r : own) {
            const CSheetWaste& w = *r.rest;
            const int lh = pages.Text(dt, std::to_string(r.place + 1), xr[1] - 20, y, KTextAlignX::Right);
            pages.Text(dt, std::to_string(w.m_nNumber), xr[2] - 30, y, KTextAlignX::Right);
            pages.Text(dt, LengthText(w.m_fLength, UnitKind::Size, s.units), xr[3] - 30, y, KTextAlignX::Right);
            pages.Text(dt, LengthText(w.m_fWidth, UnitKind::Size, s.units), xr[4] - 30, y, KTextAlignX::Right);
            const float area = ReportArea(w.m_fLength * w.m_fWidth, s);
            pages.Text(dt, LengthText(area, UnitKind::Square, 10, s.units), xr[5] - 20, y, KTextAlignX::Right);
            // Sums the same area values the rows print, as ReportArea returns them.
            total += area;
            y -= lh;
        }
        y -= 10;
        pages.Canvas().Line(Lr, y, xr.back(), y, BlackPen());
        y -= 30;
        pages.Text(dt, LoadStr(StrId::TotalLabel), xr[1] + 20, y, KTextAlignX::Left);
        const std::string totalText = LengthText(total, UnitKind::Square, 10, s.units);
        y -= pages.Text(dt, totalText, xr.back() - 20, y, KTextAlignX::Right) + 30;
        RuleTable(pages.Canvas(), Lr, rw, top, y);
    }
    return pages.Finish();
}
