/*
 * Finds the rectangles of a plan that no part covers. CalcRests starts from the route: RestFinder
 * pairs each cut with the nearest facing cut or trim line, closes the remaining side with a
 * crossing cut, and passes the candidate to Offer, which filters it and collects the result.
 * CalcRestInArea ignores the route and instead shrinks the trimmed sheet around a given point
 * until parts and known rests stay outside. Both work in plan units with y upwards and leave the
 * plan and the lists unchanged.
 */
#include "CPlanRests.h"

#include <algorithm>
#include <cmath>

#include "CDataBase.h"
#include "korvbzf.h"

namespace {

// Keeps a negative count or one above kMaxDtl from driving the part loops out of range.
int PartCount(const CCart& plan) { return std::clamp(plan.m_nAmDtl, 0, CCart::kMaxDtl); }

// Extent decides the direction, with 0.01 units as the smallest length that counts. A cut shorter
// than that both ways is neither horizontal nor vertical, so both searches pass over it.
bool IsHorizontal(const CCut& c) { return std::fabs(double(c.m_fRight) - double(c.m_fLeft)) >= 0.01; }
bool IsVertical(const CCut& c) { return std::fabs(double(c.m_fTop) - double(c.m_fBottom)) >= 0.01; }

// A rectangle on whole units, normalised.
struct IntRect {
    int left, bottom, right, top;
};

int Whole(float v) { return static_cast<int>(Round(v, 0)); }

// Swapping reversed sides matters because Intersect relies on left <= right and bottom <= top.
IntRect WholeRect(float left, float bottom, float right, float top)
{
    IntRect r{Whole(left), Whole(bottom), Whole(right), Whole(top)};
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.bottom > r.top) std::swap(r.bottom, r.top);
    return r;
}

// Touching rectangles do not intersect.
bool Intersect(const IntRect& a, const IntRect& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.bottom, b.bottom) < std::min(a.top, b.top);
}

// Holds references to the plan, route and values, so it must not outlive them; CalcRests uses it
// only as a local.
struct RestFinder {
    const CCart& plan;
    const std::vector<CCut>& route;
    const CRestValues& v;
    float T = 0, B = 0, Lt = 0, R = 0;  // effective trims
    float m = 0, M = 0;                 // smaller and larger minimum size
    std::vector<CCut> rests;

    RestFinder(const CCart& p, const std::vector<CCut>& r, const CRestValues& values)
        : plan(p), route(r), v(values)
    {
        // On a plan that is itself a rest the trims stay 0 unless cutEdgeWaste is set, so the
        // usable area then reaches the sheet edges.
        if (plan.m_bWaste == 0 || v.cutEdgeWaste) {
            T = v.trimTop;
            B = v.trimBottom;
            Lt = v.trimLeft;
            R = v.trimRight;
        }
        // The two minimums are ordered by size because a rest may lie either way round.
        m = std::min(v.lenWaste, v.widWaste);
        M = std::max(v.lenWaste, v.widWaste);
    }

    bool IsFree(float left, float bottom, float right, float top) const
    {
        // Both sides are rounded to whole units before comparing, so an overlap of a fraction of a
        // unit counts as touching: a part ending at 300.3 does not block a candidate starting at
        // 300.
        const IntRect c = WholeRect(left, bottom, right, top);
        for (int i = 0; i < PartCount(plan); ++i) {
            const CDtl& d = plan.m_dtl[static_cast<size_t>(i)];
            if (Intersect(c, WholeRect(d.m_fX, d.m_fY, d.m_fX + d.m_fLength, d.m_fY + d.m_fWidth))) return false;
        }
        return true;
    }

    // The candidate loses half a kerf on every side that is not a sheet edge.
    void Offer(float left, float bottom, float right, float top)
    {
        if (!IsFree(left, bottom, right, top)) return;
        const float k2 = v.kerf / 2;
        CCut r;
        r.m_fLeft = left == 0 ? left : left + k2;
        r.m_fBottom = bottom == 0 ? bottom : bottom + k2;
        r.m_fRight = right == plan.m_fLength ? right : right - k2;
        r.m_fTop = top == plan.m_fWidth ? top : top - k2;
        const float w = r.m_fRight - r.m_fLeft;
        const float h = r.m_fTop - r.m_fBottom;
        // The shorter side must reach m and the longer side M. With minimums 500 and 200, a rest
        // of 250 x 600 passes, while 450 x 450 fails because 450 is below 500.
        if (!(std::min(w, h) >= m && std::max(w, h) >= M)) return;
        // Two cuts can bound one region: it is one rest, not two.
        if (std::any_of(rests.begin(), rests.end(), [&](const CCut& c) { return SameRest(c, r); })) return;
        rests.push_back(r);
    }

    // Each horizontal cut C is tried as the bottom of a rest. U becomes the lowest horizontal cut
    // above it that overlaps it in x, and V the leftmost vertical cut that crosses the strip
    // between them.
    void AboveHorizontalCuts()
    {
        const float k2 = v.kerf / 2;
        const float L = plan.m_fLength, W = plan.m_fWidth;
        for (size_t ci = 0; ci < route.size(); ++ci) {
            const CCut& C = route[ci];
            if (!IsHorizontal(C)) continue;
            // Without a cut above, the top trim line is the limit. It is set half a kerf outside
            // the trimmed area because Offer takes that half off again: width 1000, trim 10 and
            // kerf 4 give 992, and Offer returns to 990.
            CCut U(W - T + k2, W - T + k2, Lt - k2, L - R + k2);
            for (size_t di = 0; di < route.size(); ++di) {
                const CCut& D = route[di];
                if (di == ci || !IsHorizontal(D)) continue;
                if (D.m_fBottom > C.m_fBottom && D.m_fRight > C.m_fLeft && D.m_fLeft < C.m_fRight &&
                    D.m_fTop < U.m_fTop)
                    U = D;
            }
            // An early exit on the size between the cut lines; Offer makes the exact test after
            // the kerf is taken off.
            if (U.m_fTop - C.m_fTop < m) continue;
            const float x0 = std::max(C.m_fLeft, U.m_fLeft);
            CCut V(U.m_fTop, C.m_fBottom, C.m_fRight, C.m_fRight);
            for (const CCut& D : route) {
                if (!IsVertical(D)) continue;
                if (D.m_fRight > x0 && D.m_fTop > C.m_fBottom && D.m_fBottom < U.m_fTop && D.m_fLeft < V.m_fLeft)
                    V = D;
            }
            if (V.m_fLeft - x0 < m) continue;
            Offer(x0, C.m_fBottom, V.m_fRight, U.m_fTop);
        }
    }

    // The same search turned by a quarter: each vertical cut S is the left side, V the nearest
    // overlapping vertical cut to the right, and U the lowest horizontal cut that closes the top.
    void RightOfVerticalCuts()
    {
        const float k2 = v.kerf / 2;
        const float L = plan.m_fLength, W = plan.m_fWidth;
        for (size_t si = 0; si < route.size(); ++si) {
            const CCut& S = route[si];
            if (!IsVertical(S)) continue;
            CCut V(W - T + k2, B - k2, L - R + k2, L - R + k2);
            for (size_t di = 0; di < route.size(); ++di) {
                const CCut& D = route[di];
                if (di == si || !IsVertical(D)) continue;
                if (D.m_fRight > S.m_fRight && D.m_fTop > S.m_fBottom && D.m_fBottom < S.m_fTop &&
                    D.m_fLeft < V.m_fLeft)
                    V = D;
            }
            if (V.m_fLeft - S.m_fLeft < m) continue;
            // The bottom is the higher of the two lower ends, since only from there up do both
            // side cuts bound the strip.
            const float y0 = std::max(S.m_fBottom, V.m_fBottom);
            // The top starts at the upper end of S and only moves down, to a horizontal cut lying
            // above y0.
            CCut U(S.m_fTop, S.m_fTop, S.m_fLeft, V.m_fRight);
            for (const CCut& D : route) {
                if (!IsHorizontal(D)) continue;
                if (D.m_fBottom > y0 && D.m_fRight > S.m_fLeft && D.m_fLeft < V.m_fRight && D.m_fBottom < U.m_fBottom)
                    U = D;
            }
            if (U.m_fBottom - y0 < m) continue;
            Offer(S.m_fLeft, y0, V.m_fRight, U.m_fTop);
        }
    }
};

} // namespace

CRestValues CRestValues::FromParams(const CDataBase& db, const CCuttingValues& cutting)
{
    CRestValues v;
    v.lenWaste = db.m_fLenWaste;
    v.widWaste = db.m_fWidWaste;
    v.kerf = cutting.m_fWidCut;
    v.trimTop = cutting.m_fDistBorderTop;
    v.trimBottom = cutting.m_fDistBorderBottom;
    v.trimLeft = cutting.m_fDistBorderLeft;
    v.trimRight = cutting.m_fDistBorderRight;
    v.cutEdgeWaste = cutting.m_bCutEdgeWaste != 0;
    return v;
}

// Compares exactly, without tolerance, so rests that differ by a rounding error count as two.
bool SameRest(const CCut& a, const CCut& b)
{
    return a.m_fTop == b.m_fTop && a.m_fBottom == b.m_fBottom && a.m_fLeft == b.m_fLeft &&
           a.m_fRight == b.m_fRight;
}

std::vector<CCut> CalcRests(const CCart& plan, const std::vector<CCut>& route, const CRestValues& values)
{
    RestFinder f(plan, route, values);
    f.AboveHorizontalCuts();
    f.RightOfVerticalCuts();
    // A member is not moved implicitly on return, so the move saves copying the list.
    return std::move(f.rests);
}

// Returns the free rectangle around a point, or nothing when the point lies in a trim, inside a
// part or rest, or where the gap across it is narrower than widWaste. A point exactly on the edge
// of a part or rest is not inside it.
std::optional<CCut> CalcRestInArea(const CCart& plan, const std::vector<CCut>& rests, int xi, int yi,
                                   const CRestValues& v)
{
    const float x = static_cast<float>(xi), y = static_cast<float>(yi);
    const float k = v.kerf, w = v.widWaste;
    const float L = plan.m_fLength, W = plan.m_fWidth;
    const int n = PartCount(plan);
    auto part = [&](int i) -> const CDtl& { return plan.m_dtl[static_cast<size_t>(i)]; };

    if (x < v.trimLeft || x > L - v.trimRight || y < v.trimBottom || y > W - v.trimTop) return std::nullopt;
    for (int i = 0; i < n; ++i) {
        const CDtl& d = part(i);
        if (d.m_fX < x && x < d.m_fX + d.m_fLength && d.m_fY < y && y < d.m_fY + d.m_fWidth) return std::nullopt;
    }
    for (const CCut& c : rests)
        if (c.m_fLeft < x && x < c.m_fRight && c.m_fBottom < y && y < c.m_fTop) return std::nullopt;

    float l = v.trimLeft, b = v.trimBottom, r = L - v.trimRight, t = W - v.trimTop;

    // What lies on the cross through the point bounds the rectangle first.
    auto cross = [&](float left, float bottom, float right, float top) {
        // An obstacle level with the point limits left or right, one above or below it limits top
        // or bottom, each a full kerf away. With kerf 4, a part ending at 300 moves the left bound
        // of a point at x 500 to 304.
        if (bottom < y && y < top) {
            if (right <= x) l = std::max(l, right + k);
            if (x < left) r = std::min(r, left - k);
            if (r - l < w) return false;
        }
        if (left < x && x < right) {
            if (top <= y) b = std::max(b, top + k);
            if (y < bottom) t = std::min(t, bottom - k);
            if (t - b < w) return false;
        }
        return true;
    };
    for (int i = 0; i < n; ++i) {
        const CDtl& d = part(i);
        if (!cross(d.m_fX, d.m_fY, d.m_fX + d.m_fLength, d.m_fY + d.m_fWidth)) return std::nullopt;
    }
    for (const CCut& c : rests)
        if (!cross(c.m_fLeft, c.m_fBottom, c.m_fRight, c.m_fTop)) return std::nullopt;

    // Then what lies beside the cross narrows it.
    for (int i = 0; i < n; ++i) {
        const CDtl& d = part(i);
        const float X = d.m_fX, Y = d.m_fY, Len = d.m_fLength, Wid = d.m_fWidth;
        // True when one of the part's edges, moved out by a kerf, falls inside the current
        // rectangle. The lambdas read the bounds by reference, so they see each change made just
        // before.
        auto spansY = [&] { return (b < Y - k && Y - k < t) || (b < Y + Wid + k && Y + Wid + k < t); };
        auto spansX = [&] { return (l < X - k && X - k < r) || (l < X + Len + k && X + Len + k < r); };
        float e = X + Len + k;
        // Sides are tried before bottom and top, and a part cut off sideways no longer narrows the
        // height. For bounds 0 to 1000, point 500/500 and kerf 4, a corner part of 300 x 200 sets
        // l to 304; spansX is then false and b stays 0. The margin of 1 ignores edges practically
        // on a bound or on the point.
        if (l + 1 < e && e < x - 1 && spansY()) l = e;
        e = X - k;
        if (e < r - 1 && x + 1 < e && spansY()) r = e;
        e = Y + Wid + k;
        if (b + 1 < e && e < y - 1 && spansX()) b = e;
        e = Y - k;
        if (e < t - 1 && y + 1 < e && spansX()) t = e;
    }
    for (const CCut& c : rests) {
        // The test runs the other way round for rests: a bound of the rectangle must fall inside
        // the rest's span widened by a kerf.
        auto straddlesY = [&] {
            return (c.m_fBottom - k < b && b < c.m_fTop + k) || (c.m_fBottom - k < t && t < c.m_fTop + k);
        };
        auto straddlesX = [&] {
            return (c.m_fLeft - k < r && r < c.m_fRight + k) || (c.m_fLeft - k < l && l < c.m_fRight + k);
        };
        float e = c.m_fRight + k;
        if (l < e && e < x && straddlesY()) l = e;
        e = c.m_fLeft - k;
        if (e < r && x < e && straddlesY()) r = e;
        e = c.m_fTop + k;
        if (b < e && e < y && straddlesX()) b = e;
        e = c.m_fBottom - k;
        if (e < t && y < e && straddlesX()) t = e;
    }
    // CCut takes its sides in the order top, bottom, left, right.
    return CCut(t, b, l, r);
}
