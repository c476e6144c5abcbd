#include "CLabelSheet.h"

#include <algorithm>

#include "CPlanViewport.h"

CLabelSheet::Grid CLabelSheet::MakeGrid(int width, int height, int h, const KTextMetrics& metrics)
{
    Grid g;
    g.labelWidth = std::max(1, 4 * metrics.CharAdvance(std::max(1, h)));
    g.columns = std::max(1, (width - 50) / g.labelWidth);
    g.rows = std::max(1, (height - 100) / std::max(1, h + 20));
    return g;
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
        while (count - first > perPage) {
            pages.push_back({plan, first, first + perPage});
            first += perPage;
        }
        pages.push_back({plan, first, count});
    }
    return pages;
}

KDrawList CLabelSheet::Draw(const Page& page, const CPrintSource& source, const CPrintSettings& s,
                            const KTextMetrics& metrics, const CPageFrame& frame)
{
    CPrintCanvas canvas(metrics);
    const int h = s.labelHeight;
    const Grid grid = MakeGrid(frame.right, -frame.bottom, h, metrics);
    const KPen dash = DashPen();
    canvas.Line(0, -100, frame.right, -100, dash);
    const CCart* plan = source.Plan(page.plan);
    // The labels of parts whose order line is gone are left out.
    std::vector<int> parts;
    if (plan)
        for (int i = std::max(0, page.first); i < std::min(page.last, CCart::kMaxDtl); ++i)
            if (source.store->GetOrderLine(plan->m_dtl[i].m_nId)) parts.push_back(i);
    const std::string planNumber = std::to_string(page.plan + 1);
    const std::string orderName = source.store->GetOrderName();
    KPoint P{0, -120};
    int column = 0;
    for (size_t k = 0; k < parts.size(); ++k) {
        const CDtl& d = plan->m_dtl[parts[k]];
        const COrder& line = *source.store->GetOrderLine(d.m_nId);
        const KPoint Q{P.x + grid.labelWidth, P.y};
        canvas.Text(h, 0, line.m_szNumber, (P.x + Q.x) / 2, P.y, KTextAlignX::Centre);
        canvas.Text(25, 0, planNumber, Q.x - 10, Q.y, KTextAlignX::Right);
        canvas.Text(25, 0, orderName, Q.x - 10, Q.y + 35 - h, KTextAlignX::Right);
        const int digits =
            DigitCount(std::max(CPlanViewport::Trunc(d.m_fLength), CPlanViewport::Trunc(d.m_fWidth)));
        canvas.Text(25, 0, FixedValue(d.m_fLength, digits, s.digitSize) + " x " + FixedValue(d.m_fWidth, digits, s.digitSize),
                    P.x + 10, P.y, KTextAlignX::Left);
        canvas.Line(Q.x, Q.y, Q.x, Q.y - h, dash);
        if (++column == grid.columns || k + 1 == parts.size()) {
            column = 0;
            canvas.Line(0, Q.y - h, frame.right, Q.y - h, dash);
            P = {0, Q.y - h - 20};
        } else {
            P = Q;
        }
    }
    PrintHeaderFooter(canvas, frame, 3);
    return canvas.TakeList();
}
