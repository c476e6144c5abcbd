/*
 * Turns plans into pages of labels for their placed parts. ContentWidth measures the texts,
 * MakeGrid derives the label size and the rows and columns from that, Paginate splits the parts
 * into ranges, and Draw paints one range. The steps share no state, so the caller must hand them
 * the same style and metrics, and page by the grid's PerPage(): Draw wraps at the last column but
 * does not test whether the rows fit the page. y runs down the page in negative values.
 */
#include "CLabelSheet.h"

#include <algorithm>

#include "CPlanViewport.h"
#include "CReportPage.h"

namespace {

constexpr int kSmall = 25;   // the plan number, the order name and the dimensions
constexpr int kInset = 10;   // texts from the label's edges
constexpr int kGap = 5;      // between the lines of a label
constexpr int kFooter = 60;  // kept free above the page's footer

std::string Dimensions(const CDtl& d, const KUnitSettings& units)
{
    // Both sides are formatted with the digit count of the larger one, so 2750 x 600 passes the
    // digits of 2750 twice.
    const int digits = WholeDigits(std::max(CPlanViewport::Trunc(d.m_fLength), CPlanViewport::Trunc(d.m_fWidth)));
    return LengthText(d.m_fLength, UnitKind::Size, digits, units) + " x " +
           LengthText(d.m_fWidth, UnitKind::Size, digits, units);
}

int Width(const KTextMetrics& m, int height, const std::string& text)
{
    return CPrintCanvas::CharCount(text) * m.CharAdvance(height);
}

} // namespace

CLabelSheet::Grid CLabelSheet::MakeGrid(int width, int height, int h, const KTextMetrics& metrics, int content)
{
    Grid g;
    h = std::max(1, h);
    // Never wider than the page: a longer order name is shortened instead.
    g.labelWidth = std::max({1, 4 * metrics.CharAdvance(h), std::min(content + 2 * kInset, width - 50)});
    g.labelHeight = std::max(h, ContentHeight(h, metrics));
    g.columns = std::max(1, (width - 50) / g.labelWidth);
    // The 20 is the gap Draw leaves between two rows. A page 2970 high with labels of 130 gives
    // (2970 - 100 - 60) / 150 = 18 rows.
    g.rows = std::max(1, (height - 100 - kFooter) / (g.labelHeight + 20));
    return g;
}

int CLabelSheet::ContentHeight(int h, const KTextMetrics& metrics)
{
    return kInset + metrics.LineHeight(kSmall) + kGap + metrics.LineHeight(std::max(1, h)) + kGap +
           metrics.LineHeight(kSmall) + kInset;
}

int CLabelSheet::ContentWidth(const std::vector<int>& plans, const CPrintSource& source, const CPrintStyle& s,
                              const KTextMetrics& metrics)
{
    if (!source.store) return 0;
    const int h = std::max(1, s.labelHeight);
    // The order name stands on the labels of all plans, so it sets the least width even when no
    // part is found.
    int widest = Width(metrics, kSmall, source.store->GetOrderName());
    for (int p : plans) {
        const CCart* plan = source.Plan(p);
        if (!plan) continue;
        const int number = Width(metrics, kSmall, std::to_string(p + 1));
        for (int i = 0; i < std::clamp<int>(plan->m_nAmDtl, 0, CCart::kMaxDtl); ++i) {
            const CDtl& d = plan->m_dtl[i];
            const COrder* line = source.store->GetOrderLine(d.m_nId);
            if (!line) continue;
            widest = std::max({widest, Width(metrics, h, line->m_szNumber),
                               Width(metrics, kSmall, Dimensions(d, s.units)) + 2 * kInset + number});
        }
    }
    return widest;
}

std::vector<CLabelSheet::Page> CLabelSheet::Paginate(const std::vector<int>& plans, const CPrintSource& source,
                                                     int perPage)
{
    std::vector<Page> pages;
    perPage = std::max(1, perPage);
    for (int plan : plans) {
        const CCart* cart = source.Plan(plan);
        const int count = cart ? std::clamp<int>(cart->m_nAmDtl, 0, CCart::kMaxDtl) : 0;
        int first = 0;
        // With 20 a page, 45 parts give [0, 20), [20, 40) and [40, 45). The test is strict, so 40
        // parts end with [20, 40) and not with an empty page; no parts, or no plan, give [0, 0).
        while (count - first > perPage) {
            pages.push_back({plan, first, first + perPage});
            first += perPage;
        }
        pages.push_back({plan, first, count});
    }
    return pages;
}

KDrawList CLabelSheet::Draw(const Page& page, const Grid& grid, const CPrintSource& source, const CPrintStyle& s,
                            const KTextMetrics& metrics, const CPageFrame& frame)
{
    CPrintCanvas canvas(metrics);
    const int h = std::max(1, s.labelHeight);
    const int cell = grid.labelHeight;
    const KPen dash = DashPen();
    canvas.Line(0, -100, frame.right, -100, dash);
    const CCart* plan = source.Plan(page.plan);
    // The labels of parts whose order line is gone are left out.
    std::vector<int> parts;
    // The lookup here is what lets the loop below dereference the order line without a test. The
    // store itself must be present.
    if (plan)
        for (int i = std::max(0, page.first); i < std::min(page.last, CCart::kMaxDtl); ++i)
            if (source.store->GetOrderLine(plan->m_dtl[i].m_nId)) parts.push_back(i);
    const std::string planNumber = std::to_string(page.plan + 1);
    std::string orderName = source.store->GetOrderName();
    const int room = grid.labelWidth - 2 * kInset, advance = metrics.CharAdvance(kSmall);
    // One character is given up for the "~": a room of 200 at an advance of 12 holds 16, so 15 of
    // the name are kept. The test of the advance also guards the division.
    if (advance > 0 && Width(metrics, kSmall, orderName) > room)
        orderName = FirstChars(orderName, std::max(0, room / advance - 1)) + "~";
    // These two offsets follow the sum in ContentHeight; change them together, or the texts leave
    // the label.
    const int second = kInset + metrics.LineHeight(kSmall) + kGap;
    const int third = second + metrics.LineHeight(h) + kGap;
    KPoint P{0, -120};
    int column = 0;
    for (size_t k = 0; k < parts.size(); ++k) {
        const CDtl& d = plan->m_dtl[parts[k]];
        const COrder& line = *source.store->GetOrderLine(d.m_nId);
        const KPoint Q{P.x + grid.labelWidth, P.y};
        // The dimensions and the plan number along the top, the part number
        // large in the middle, the order name under it.
        canvas.Text(kSmall, 0, Dimensions(d, s.units), P.x + kInset, P.y - kInset, KTextAlignX::Left);
        canvas.Text(kSmall, 0, planNumber, Q.x - kInset, Q.y - kInset, KTextAlignX::Right);
        canvas.Text(h, 0, line.m_szNumber, (P.x + Q.x) / 2, P.y - second, KTextAlignX::Centre);
        canvas.Text(kSmall, 0, orderName, Q.x - kInset, Q.y - third, KTextAlignX::Right);
        // One rule on the right is enough: it is also the left edge of the next label, and the
        // first label starts at the page's edge.
        canvas.Line(Q.x, Q.y, Q.x, Q.y - cell, dash);
        // The last part closes its row even when that is not full: 7 parts in 3 columns end rows
        // after the third, sixth and seventh.
        if (++column == grid.columns || k + 1 == parts.size()) {
            column = 0;
            canvas.Line(0, Q.y - cell, frame.right, Q.y - cell, dash);
            P = {0, Q.y - cell - 20};
        } else {
            P = Q;
        }
    }
    PrintHeaderFooter(canvas, frame, 3);
    return canvas.TakeList();
}
