/*
 * Takes a sheet's cutting route apart and draws it cut by cut, with a size beside each line where
 * there is room. Draw runs the passes in a fixed order: trim cuts, two walks that call each other,
 * then the leftovers. They share m_route, from which the first passes erase each cut they draw, so
 * what is still in it remains to be done, while m_all keeps the full route for measuring. The area
 * handed along is bounded by middle lines of cuts, or by the sheet's edge where no trim was found.
 * Placed labels go into the caller's m_labelRects, so earlier ones get the room first.
 */
#include "CCutLines.h"

#include <algorithm>
#include <cmath>

#include "CPrintTexts.h"

namespace {

bool IsHorizontal(const CCut& c) { return c.m_fTop == c.m_fBottom; }
// A cut without extent either way counts as horizontal, not as both. A slanting cut is neither, so
// the walks pass it over.
bool IsVertical(const CCut& c) { return !IsHorizontal(c) && c.m_fLeft == c.m_fRight; }

KRect Normalised(const KRect& r)
{
    return {std::min(r.left, r.right), std::max(r.top, r.bottom), std::max(r.left, r.right), std::min(r.top, r.bottom)};
}

// Overlap with an area (rectangles with top above bottom).
bool Overlap(const KRect& a, const KRect& b)
{
    // Both are put in order first, as a rectangle may come with its sides swapped. The comparisons
    // are strict, so rectangles that merely touch are clear of each other: one ending at x 100 and
    // one starting at 100 do not overlap.
    const KRect p = Normalised(a), q = Normalised(b);
    return p.left < q.right && q.left < p.right && p.bottom < q.top && q.bottom < p.top;
}

} // namespace

// Positions computed in single precision by the route and again here agree
// to well within this.
constexpr float kSame = 0.01f;

// The canvas and the label rectangles are held by reference and must outlive this object; the
// values and units are copied. The tolerance is half a kerf plus the rounding margin, since a cut
// may end half a kerf away from the middle line of the cut it meets: a kerf of 4 gives 2.01.
CCutLines::CCutLines(CPrintCanvas& canvas, std::function<KPoint(float, float)> toPage, const CCuttingValues& values,
                     const KUnitSettings& units, std::vector<KRect>& labelRects)
    : m_canvas(canvas), m_toPage(std::move(toPage)), m_values(values), m_kerf(values.m_fWidCut),
      m_tolerance(values.m_fWidCut * 0.5f + kSame), m_units(units), m_labelRects(labelRects)
{
}

void CCutLines::Draw(std::vector<CCut> route, float length, float width, bool onRest)
{
    m_route = std::move(route);
    if (m_route.empty()) return;
    // Copied before the trim pass starts erasing, because the leftovers are measured against cuts
    // already drawn as well.
    m_all = m_route;
    // Trims go first, so that the walks start from the trimmed area and do not take a trim for a
    // dividing cut.
    const CCut area = PrintTrimCuts(length, width, onRest);
    PrintHorizontalCuts(area, true);
    // Once the horizontal walk has split the area into strips, an upright cut over the full height
    // no longer matches a strip, so the whole area is tried again here.
    PrintVerticalCuts(area, true);
    PrintRemainingCuts(area);
}

KRect CCutLines::LineRect(const CCut& c) const
{
    const KPoint a = m_toPage(c.m_fLeft, c.m_fTop);
    const KPoint b = m_toPage(c.m_fRight, c.m_fBottom);
    // The second end takes the y of the first, which keeps the line exactly level on the page;
    // PrintCutDimension reads just one y from it.
    if (IsHorizontal(c)) return {a.x, a.y, b.x, a.y};
    return {a.x, a.y, a.x, b.y};
}

void CCutLines::DrawLine(const KRect& r)
{
    m_canvas.Line(r.left, r.top, r.right, r.bottom, BlackPen());
}

CCut CCutLines::PrintTrimCuts(float L, float W, bool onRest)
{
    CCut area(W, 0, 0, L);
    if (!m_values.Trims(onRest)) return area;
    const float k = m_kerf;
    struct Edge {
        Side side;
        float trim;
        float at;  // where the route puts the trim cut's middle line
    };
    // The cut's middle lies half a kerf outside the edge that remains. With W 2000, a top trim of
    // 10 and a kerf of 4 it is at 1992, and the saw takes 1990 to 1994.
    const Edge edges[] = {{Side::Above, m_values.m_fDistBorderTop, W - m_values.m_fDistBorderTop + k / 2},
                          {Side::Below, m_values.m_fDistBorderBottom, m_values.m_fDistBorderBottom - k / 2},
                          {Side::Left, m_values.m_fDistBorderLeft, m_values.m_fDistBorderLeft - k / 2},
                          {Side::Right, m_values.m_fDistBorderRight, L - m_values.m_fDistBorderRight + k / 2}};
    for (const Edge& e : edges) {
        if (!(e.trim > 0)) continue;
        const bool horizontal = e.side == Side::Above || e.side == Side::Below;
        // A trim runs along the whole sheet.
        const auto it = std::find_if(m_route.begin(), m_route.end(), [&](const CCut& c) {
            if (horizontal)
                return IsHorizontal(c) && std::fabs(c.m_fTop - e.at) <= kSame && c.m_fLeft <= kSame &&
                       c.m_fRight >= L - kSame;
            return IsVertical(c) && std::fabs(c.m_fLeft - e.at) <= kSame && c.m_fBottom <= kSame &&
                   c.m_fTop >= W - kSame;
        });
        // Without a matching cut in the route this side of the area stays at the sheet's edge, and
        // no label is printed for the trim.
        if (it == m_route.end()) continue;
        // The area's edge moves to the position found in the route, not the computed one, so the
        // walks compare values from the same source.
        switch (e.side) {
        case Side::Above: area.m_fTop = it->m_fTop; break;
        case Side::Below: area.m_fBottom = it->m_fTop; break;
        case Side::Left: area.m_fLeft = it->m_fLeft; break;
        case Side::Right: area.m_fRight = it->m_fLeft; break;
        }
        const KRect r = LineRect(*it);
        DrawLine(r);
        PrintCutDimension(r, e.trim, e.side);
        m_route.erase(it);
    }
    return area;
}

void CCutLines::PrintRemainingCuts(const CCut& area)
{
    // Each cut the walk left, labelled with the smaller of the pieces
    // between it and the nearest cut or trimmed edge on either side.
    for (const CCut& c : m_route) {
        const bool horizontal = IsHorizontal(c);
        if (!horizontal && !IsVertical(c)) continue;
        const float at = horizontal ? c.m_fTop : c.m_fLeft;
        // Neighbours are looked for at the middle of the cut; a parallel cut that does not cross
        // this point is ignored.
        const float mid = horizontal ? (c.m_fLeft + c.m_fRight) / 2 : (c.m_fBottom + c.m_fTop) / 2;
        float low = horizontal ? area.m_fBottom : area.m_fLeft;
        float high = horizontal ? area.m_fTop : area.m_fRight;
        for (const CCut& o : m_all) {
            if (horizontal ? !IsHorizontal(o) : !IsVertical(o)) continue;
            const float p = horizontal ? o.m_fTop : o.m_fLeft;
            const bool across = horizontal ? o.m_fLeft <= mid && mid <= o.m_fRight : o.m_fBottom <= mid && mid <= o.m_fTop;
            if (!across) continue;
            // The margins keep out the cut itself, which is in m_all too, and others on the same
            // line. For a cut at 500 with neighbours at 300 and 900, low becomes 300 and high 900.
            if (p < at - kSame) low = std::max(low, p);
            if (p > at + kSame) high = std::min(high, p);
        }
        const KRect r = LineRect(c);
        DrawLine(r);
        // These distances run between middle lines, so half a kerf comes off at each end: 200
        // below and 400 above with a kerf of 4 print 196 on the lower side. Equal distances go to
        // Above or Right.
        const float below = at - low, above = high - at;
        if (horizontal) {
            if (below < above)
                PrintCutDimension(r, below - m_kerf, Side::Below);
            else
                PrintCutDimension(r, above - m_kerf, Side::Above);
        } else if (above > below) {
            PrintCutDimension(r, below - m_kerf, Side::Left);
        } else {
            PrintCutDimension(r, above - m_kerf, Side::Right);
        }
    }
    m_route.clear();
}

// Splits A from the bottom up: the lowest cut spanning it is drawn, the strip below goes to
// PrintVerticalCuts, and the loop continues with the rest above. `again` tells whether the other
// direction is still worth trying when no cut is found. That last call passes false, so two
// fruitless searches in a row end the recursion, and since found cuts leave m_route it cannot run
// forever.
void CCutLines::PrintHorizontalCuts(CCut A, bool again)
{
    const float tolerance = m_tolerance;
    for (;;) {
        auto best = m_route.end();
        // The scan starts from the beginning on each pass, because the nested calls erase from
        // m_route and invalidate older iterators.
        for (auto it = m_route.begin(); it != m_route.end(); ++it) {
            const CCut& c = *it;
            if (!IsHorizontal(c) || c.m_fTop < A.m_fBottom || c.m_fTop > A.m_fTop) continue;
            // A cut must span A from side to side; a shorter one waits until the area has been
            // narrowed to it.
            if (std::fabs(c.m_fLeft - A.m_fLeft) > tolerance || std::fabs(c.m_fRight - A.m_fRight) > tolerance)
                continue;
            if (best == m_route.end() || c.m_fTop < best->m_fTop) best = it;
        }
        if (best == m_route.end()) {
            if (again) PrintVerticalCuts(A, false);
            return;
        }
        // Position and page line are taken before the erase below, after which best may not be
        // used.
        const float y = best->m_fTop;
        const KRect r = LineRect(*best);
        DrawLine(r);
        const float lower = y - A.m_fBottom, upper = A.m_fTop - y;
        if (lower < upper)
            PrintCutDimension(r, lower - m_kerf, Side::Below);
        else
            PrintCutDimension(r, upper - m_kerf, Side::Above);
        m_route.erase(best);
        // A found cut changes the piece that is left, so the other direction must be tried on it
        // at the end, even if the caller passed false.
        again = true;
        CCut below = A;
        below.m_fTop = y;
        PrintVerticalCuts(below, true);
        A.m_fBottom = y;
    }
}

// The same walk turned by a right angle: the leftmost cut over the full height of A is drawn, the
// piece to its left goes to PrintHorizontalCuts, and the loop continues to the right. Equal pieces
// are labelled on the right.
void CCutLines::PrintVerticalCuts(CCut A, bool again)
{
    const float tolerance = m_tolerance;
    for (;;) {
        auto best = m_route.end();
        for (auto it = m_route.begin(); it != m_route.end(); ++it) {
            const CCut& c = *it;
            if (!IsVertical(c) || c.m_fLeft < A.m_fLeft || c.m_fLeft > A.m_fRight) continue;
            if (std::fabs(c.m_fTop - A.m_fTop) > tolerance || std::fabs(c.m_fBottom - A.m_fBottom) > tolerance)
                continue;
            if (best == m_route.end() || c.m_fLeft < best->m_fLeft) best = it;
        }
        if (best == m_route.end()) {
            if (again) PrintHorizontalCuts(A, false);
            return;
        }
        const float x = best->m_fLeft;
        const KRect r = LineRect(*best);
        DrawLine(r);
        const float left = x - A.m_fLeft, right = A.m_fRight - x;
        if (right > left)
            PrintCutDimension(r, left - m_kerf, Side::Left);
        else
            PrintCutDimension(r, right - m_kerf, Side::Right);
        m_route.erase(best);
        again = true;
        CCut leftPiece = A;
        leftPiece.m_fRight = x;
        PrintHorizontalCuts(leftPiece, true);
        A.m_fLeft = x;
    }
}

void CCutLines::PrintCutDimension(const KRect& R, float value, Side side)
{
    constexpr int h = 30;
    const std::string text = LengthText(value, UnitKind::Size, m_units);
    // Estimated length of the text, 21 units a character plus 5: three characters give 68.
    const int len = CPrintCanvas::CharCount(text) * h / 10 * 7 + 5;
    const bool horizontal = side == Side::Above || side == Side::Below;
    KRect box;
    if (horizontal) {
        const int mid = (R.left + R.right) / 2, y = R.top;
        box = side == Side::Above ? KRect{mid - 15, y + len, mid + 15, y} : KRect{mid - 15, y, mid + 15, y - len};
    } else {
        const int mid = (R.top + R.bottom) / 2, x = R.left;
        box = side == Side::Left ? KRect{x - len, mid + 15, x, mid - 15} : KRect{x, mid + 15, x + len, mid - 15};
    }
    // Along the line past whatever it covers; back to the line's start once.
    bool wrapped = false;
    // Each hit moves the box 2 units beyond the rectangle in its way: a box from 85 to 115 that
    // hits one ending at 120 goes to 122 to 152. A second overrun of the line's end means no gap
    // was found, and the label is dropped without text, arrow or entry in m_labelRects.
    for (;;) {
        const auto hit = std::find_if(m_labelRects.begin(), m_labelRects.end(),
                                      [&](const KRect& r) { return Overlap(box, r); });
        if (hit == m_labelRects.end()) break;
        const KRect other = Normalised(*hit);
        if (horizontal) {
            const int width = box.right - box.left;
            box.left = other.right + 2;
            box.right = box.left + width;
            // The line's end is tested after a move, so a free first position is kept even on a
            // line shorter than the box.
            if (box.right > std::max(R.left, R.right)) {
                if (wrapped) return;
                wrapped = true;
                box.left = std::min(R.left, R.right) + 2;
                box.right = box.left + width;
            }
        } else {
            // Upright lines are searched downwards, and the wrap goes back to their upper end.
            const int height = box.top - box.bottom;
            box.top = other.bottom - 2;
            box.bottom = box.top - height;
            if (box.bottom < std::min(R.top, R.bottom)) {
                if (wrapped) return;
                wrapped = true;
                box.top = std::max(R.top, R.bottom) - 2;
                box.bottom = box.top - height;
            }
        }
    }
    m_canvas.SetTextColour(CPrintCanvas::kBlack);
    const KPen pen = BlackPen();
    if (horizontal) {
        const int y = R.top;
        if (side == Side::Above) {
            m_canvas.Text(h, 900, text, box.left, box.bottom + 5, KTextAlignX::Left);
            // The arrow's tip lies on the cut at the edge of the box, so that the shaft runs
            // beside the text and not through it.
            const KPoint T{box.right, y};
            m_canvas.Line(box.right, box.top + 5, T.x, T.y, pen);
            m_canvas.Line(T.x - 4, y + 10, T.x, T.y, pen);
            m_canvas.Line(T.x + 4, y + 10, T.x, T.y, pen);
        } else {
            m_canvas.Text(h, 900, text, box.left, box.top - 5, KTextAlignX::Right);
            const KPoint T{box.right, y};
            m_canvas.Line(box.right, box.bottom - 5, T.x, T.y, pen);
            m_canvas.Line(T.x - 4, y - 10, T.x, T.y, pen);
            m_canvas.Line(T.x + 4, y - 10, T.x, T.y, pen);
        }
    } else {
        const int x = R.left;
        if (side == Side::Left) {
            m_canvas.Text(h, 0, text, box.right - 5, box.top, KTextAlignX::Right);
            const KPoint T{x, box.bottom};
            m_canvas.Line(box.left, box.bottom, T.x, T.y, pen);
            m_canvas.Line(x - 10, T.y + 4, T.x, T.y, pen);
            m_canvas.Line(x - 10, T.y - 4, T.x, T.y, pen);
        } else {
            m_canvas.Text(h, 0, text, box.left + 5, box.top, KTextAlignX::Left);
            const KPoint T{x, box.bottom};
            m_canvas.Line(box.right, box.bottom, T.x, T.y, pen);
            m_canvas.Line(x + 10, T.y + 4, T.x, T.y, pen);
            m_canvas.Line(x + 10, T.y - 4, T.x, T.y, pen);
        }
    }
    // Recorded where it ended up, so that later labels keep off it.
    m_labelRects.push_back(box);
}
