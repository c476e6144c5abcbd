#include "CCutLines.h"

#include <algorithm>
#include <cmath>

#include "CPrintTexts.h"

namespace {

bool IsHorizontal(const CCut& c) { return c.m_fTop == c.m_fBottom; }
bool IsVertical(const CCut& c) { return !IsHorizontal(c) && c.m_fLeft == c.m_fRight; }

KRect Normalised(const KRect& r)
{
    return {std::min(r.left, r.right), std::max(r.top, r.bottom), std::max(r.left, r.right), std::min(r.top, r.bottom)};
}

// Overlap with an area (rectangles with top above bottom).
bool Overlap(const KRect& a, const KRect& b)
{
    const KRect p = Normalised(a), q = Normalised(b);
    return p.left < q.right && q.left < p.right && p.bottom < q.top && q.bottom < p.top;
}

} // namespace

CCutLines::CCutLines(CPrintCanvas& canvas, std::function<KPoint(float, float)> toPage, float kerf, int digitSize,
                     std::vector<KRect>& labelRects)
    : m_canvas(canvas), m_toPage(std::move(toPage)), m_kerf(kerf), m_nDigitSize(digitSize), m_labelRects(labelRects)
{
}

void CCutLines::Draw(std::vector<CCut> route, float length, float width)
{
    m_route = std::move(route);
    if (m_route.empty()) return;
    const CCut area = PrintTrimCuts(length, width);
    PrintHorizontalCuts(area, true);
    PrintVerticalCuts(area, true);
}

KRect CCutLines::LineRect(const CCut& c) const
{
    const KPoint a = m_toPage(c.m_fLeft, c.m_fTop);
    const KPoint b = m_toPage(c.m_fRight, c.m_fBottom);
    if (IsHorizontal(c)) return {a.x, a.y, b.x, a.y};
    return {a.x, a.y, a.x, b.y};
}

void CCutLines::DrawLine(const KRect& r)
{
    m_canvas.Line(r.left, r.top, r.right, r.bottom, BlackPen());
}

CCut CCutLines::PrintTrimCuts(float L, float W)
{
    CCut area(W, 0, 0, L);
    struct Edge {
        bool horizontal;
        Side side;
    };
    const Edge edges[] = {{true, Side::Above}, {true, Side::Below}, {false, Side::Left}, {false, Side::Right}};
    for (const Edge& e : edges) {
        const auto it = std::find_if(m_route.begin(), m_route.end(), [&](const CCut& c) {
            if (e.horizontal != IsHorizontal(c) || (!e.horizontal && !IsVertical(c))) return false;
            switch (e.side) {
            case Side::Above: return c.m_fTop >= W - 5;
            case Side::Below: return c.m_fTop <= 5;
            case Side::Left: return c.m_fLeft <= 5;
            default: return c.m_fLeft >= L - 5;
            }
        });
        if (it == m_route.end()) continue;
        switch (e.side) {
        case Side::Above: area.m_fTop = it->m_fTop; break;
        case Side::Below: area.m_fBottom = it->m_fTop; break;
        case Side::Left: area.m_fLeft = it->m_fLeft; break;
        case Side::Right: area.m_fRight = it->m_fLeft; break;
        }
        const KRect r = LineRect(*it);
        DrawLine(r);
        // The detection distance, not the measured trim.
        PrintCutDimension(r, 5, e.side);
        m_route.erase(it);
    }
    return area;
}

void CCutLines::PrintHorizontalCuts(CCut A, bool again)
{
    const float tolerance = m_kerf * 0.5f;
    for (;;) {
        auto best = m_route.end();
        for (auto it = m_route.begin(); it != m_route.end(); ++it) {
            const CCut& c = *it;
            if (!IsHorizontal(c) || c.m_fTop < A.m_fBottom || c.m_fTop > A.m_fTop) continue;
            if (std::fabs(c.m_fLeft - A.m_fLeft) > tolerance || std::fabs(c.m_fRight - A.m_fRight) > tolerance)
                continue;
            if (best == m_route.end() || c.m_fTop < best->m_fTop) best = it;
        }
        if (best == m_route.end()) {
            if (again) PrintVerticalCuts(A, false);
            return;
        }
        const float y = best->m_fTop;
        const KRect r = LineRect(*best);
        DrawLine(r);
        const float lower = y - A.m_fBottom, upper = A.m_fTop - y;
        if (lower < upper)
            PrintCutDimension(r, lower - m_kerf, Side::Below);
        else
            PrintCutDimension(r, upper - m_kerf, Side::Above);
        m_route.erase(best);
        again = true;
        CCut below = A;
        below.m_fTop = y;
        PrintVerticalCuts(below, true);
        A.m_fBottom = y;
    }
}

void CCutLines::PrintVerticalCuts(CCut A, bool again)
{
    const float tolerance = m_kerf * 0.5f;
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
    const std::string text = FixedValue(value, 5, m_nDigitSize);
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
    for (;;) {
        const auto hit = std::find_if(m_labelRects.begin(), m_labelRects.end(),
                                      [&](const KRect& r) { return Overlap(box, r); });
        if (hit == m_labelRects.end()) break;
        const KRect other = Normalised(*hit);
        if (horizontal) {
            const int width = box.right - box.left;
            box.left = other.right + 2;
            box.right = box.left + width;
            if (box.right > std::max(R.left, R.right)) {
                if (wrapped) return;
                wrapped = true;
                box.left = std::min(R.left, R.right) + 2;
                box.right = box.left + width;
            }
        } else {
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
    m_labelRects.push_back(box);
}
