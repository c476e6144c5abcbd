/*
 * Checks a cutting route against its plan and collects the faults as lines of text. ValidateRoute
 * turns parts into boxes and cuts into axis-aligned segments, testing the kerf of each cut against
 * the parts as it goes. On request CheckGuillotine replays the cuts in route order over the pieces
 * of the sheet, and Cells builds a grid from the edges and searches outward from each part for
 * another one not separated by a cut. The replay depends on the order of the cuts, the other two
 * tests do not. A cut that is no proper segment ends the check early.
 */
#include "RouteValidator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>

namespace {

struct Box {
    double x0, y0, x1, y1;
};

struct Seg {
    bool vertical;
    double at;      // x of a vertical cut, y of a horizontal one
    double lo, hi;  // its extent along the other axis
};

std::string Describe(size_t i, const CCut& c)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, "cut %zu (top %g bottom %g left %g right %g)", i, c.m_fTop, c.m_fBottom,
                  c.m_fLeft, c.m_fRight);
    return buf;
}

std::vector<Box> PartsOf(const CCart& plan)
{
    std::vector<Box> parts;
    for (int i = 0; i < plan.m_nAmDtl; ++i) {
        const CDtl& d = plan.m_dtl[static_cast<size_t>(i)];
        // Widened to double before adding, so that position plus size is not rounded to float. The
        // first m_nAmDtl slots are read, and that count must not exceed the array.
        parts.push_back({d.m_fX, d.m_fY, double(d.m_fX) + d.m_fLength, double(d.m_fY) + d.m_fWidth});
    }
    return parts;
}

bool ToSeg(const CCut& c, Seg& s)
{
    // NaN has to be turned away first, as the order comparisons below are false for it: a cut with
    // equal left and right and a NaN top would pass as vertical.
    if (!(std::isfinite(c.m_fTop) && std::isfinite(c.m_fBottom) && std::isfinite(c.m_fLeft) &&
          std::isfinite(c.m_fRight)))
        return false;
    if (c.m_fTop < c.m_fBottom || c.m_fRight < c.m_fLeft) return false;
    const bool vertical = c.m_fLeft == c.m_fRight;
    const bool horizontal = c.m_fTop == c.m_fBottom;
    if (vertical == horizontal) return false;  // slanted or a point
    s = vertical ? Seg{true, c.m_fLeft, c.m_fBottom, c.m_fTop} : Seg{false, c.m_fTop, c.m_fLeft, c.m_fRight};
    return true;
}

// The kerf of the cut, a strip of its width along the segment, must not
// enter any part.
void CheckKerfClear(const Seg& s, size_t i, const CCut& c, const std::vector<Box>& parts,
                    const RouteCheckOptions& o, RouteVerdict& v)
{
    const double h = o.kerf / 2.0, e = o.tolerance;
    for (size_t p = 0; p < parts.size(); ++p) {
        const Box& b = parts[p];
        // a0 and a1 bound the part on the axis the cut's position is measured on, o0 and o1 on the
        // axis it runs along. With kerf 4, a tolerance below 1 and a part starting at 602, a cut
        // at 600 ends its strip at 602 and is clear; one at 601 reaches 603 and is a fault where
        // their extents overlap.
        const double a0 = s.vertical ? b.x0 : b.y0, a1 = s.vertical ? b.x1 : b.y1;
        const double o0 = s.vertical ? b.y0 : b.x0, o1 = s.vertical ? b.y1 : b.x1;
        if (s.at + h > a0 + e && s.at - h < a1 - e && s.hi > o0 + e && s.lo < o1 - e)
            v.faults.push_back(Describe(i, c) + " runs through part " + std::to_string(p));
    }
}

// Pieces of the sheet as the cuts divide it, one cut at a time.
void CheckGuillotine(const std::vector<Seg>& segs, const std::vector<CCut>& route, const CCart& plan,
                     const RouteCheckOptions& o, RouteVerdict& v)
{
    const double e = o.tolerance;
    // Pieces are divided by lines of zero width; the kerf is left to CheckKerfClear.
    std::vector<Box> pieces{{0, 0, plan.m_fLength, plan.m_fWidth}};
    for (size_t i = 0; i < segs.size(); ++i) {
        const Seg& s = segs[i];
        std::vector<Box> next;
        for (const Box& b : pieces) {
            const double a0 = s.vertical ? b.x0 : b.y0, a1 = s.vertical ? b.x1 : b.y1;
            const double o0 = s.vertical ? b.y0 : b.x0, o1 = s.vertical ? b.y1 : b.x1;
            // A cut on the rim of a piece, within the tolerance, does not enter it, so repeating
            // an earlier cut changes nothing.
            const bool enters = s.at > a0 + e && s.at < a1 - e && s.hi > o0 + e && s.lo < o1 - e;
            if (!enters) {
                next.push_back(b);
                continue;
            }
            // A cut entering a piece must cross it from side to side. On an uncut sheet 2070 wide,
            // a vertical cut from 0 to 1000 is a fault, and the replay stops there because the
            // pieces after it would be undefined.
            if (s.lo > o0 + e || s.hi < o1 - e) {
                v.faults.push_back(Describe(i, route[i]) + " stops inside a piece");
                return;
            }
            Box lo = b, hi = b;
            (s.vertical ? lo.x1 : lo.y1) = s.at;
            (s.vertical ? hi.x0 : hi.y0) = s.at;
            next.push_back(lo);
            next.push_back(hi);
        }
        pieces = std::move(next);
    }
}

// Cells between all edges of parts, cuts and sheet; neighbouring cells are
// joined unless a cut lies on their common side. Each part's cells must form
// a region of their own reach that holds no cell of another part.
class Cells {
public:
    // Edges closer than `tol` are one edge: float sums put a cut's end and
    // the cut it meets a few ulps apart.
    Cells(const CCart& plan, const std::vector<Box>& parts, const std::vector<Seg>& segs, double tol)
        : m_parts(parts), m_tol(tol)
    {
        // Parts or cuts reaching past the sheet are pulled back to its rim, so the grid has no
        // cells outside it.
        auto clampX = [&](double x) { return std::clamp(x, 0.0, double(plan.m_fLength)); };
        auto clampY = [&](double y) { return std::clamp(y, 0.0, double(plan.m_fWidth)); };
        m_xs = {0, plan.m_fLength};
        m_ys = {0, plan.m_fWidth};
        for (const Box& b : parts) {
            m_xs.insert(m_xs.end(), {clampX(b.x0), clampX(b.x1)});
            m_ys.insert(m_ys.end(), {clampY(b.y0), clampY(b.y1)});
        }
        for (const Seg& s : segs) {
            (s.vertical ? m_xs : m_ys).push_back(s.vertical ? clampX(s.at) : clampY(s.at));
            (s.vertical ? m_ys : m_xs).push_back(s.vertical ? clampY(s.lo) : clampX(s.lo));
            (s.vertical ? m_ys : m_xs).push_back(s.vertical ? clampY(s.hi) : clampX(s.hi));
        }
        for (auto* v : {&m_xs, &m_ys}) {
            std::sort(v->begin(), v->end());
            // unique compares with the last line it kept, so the lowest of a close group stays and
            // kept lines are more than tol apart. IndexOf counts on this when it looks up from x -
            // m_tol.
            v->erase(std::unique(v->begin(), v->end(), [tol](double a, double b) { return b - a <= tol; }),
                     v->end());
        }
        m_nx = m_xs.size() - 1;
        m_ny = m_ys.size() - 1;
        m_wallX.assign(m_xs.size() * m_ny, false);
        m_wallY.assign(m_ys.size() * m_nx, false);
        for (const Seg& s : segs) MarkWall(s, plan);
        m_owner.assign(m_nx * m_ny, -1);
        for (size_t p = 0; p < parts.size(); ++p) MarkOwner(p);
    }

    // Index of another part sharing part p's region, or -1.
    int Neighbour(size_t p) const
    {
        // The search spreads through cells with no wall between them. Cells without an owner are
        // walked through as well, so two parts with uncut waste between them still count as
        // joined. A part without a cell, such as one off the sheet, gives -1.
        const size_t start = FirstCell(p);
        if (start == SIZE_MAX) return -1;
        std::vector<bool> seen(m_nx * m_ny, false);
        std::deque<size_t> todo{start};
        seen[start] = true;
        while (!todo.empty()) {
            const size_t c = todo.front();
            todo.pop_front();
            if (m_owner[c] >= 0 && m_owner[c] != int(p)) return m_owner[c];
            const size_t ix = c % m_nx, iy = c / m_nx;
            auto go = [&](size_t n) {
                if (!seen[n]) { seen[n] = true; todo.push_back(n); }
            };
            if (ix + 1 < m_nx && !m_wallX[(ix + 1) * m_ny + iy]) go(c + 1);
            if (ix > 0 && !m_wallX[ix * m_ny + iy]) go(c - 1);
            if (iy + 1 < m_ny && !m_wallY[(iy + 1) * m_nx + ix]) go(c + m_nx);
            if (iy > 0 && !m_wallY[iy * m_nx + ix]) go(c - m_nx);
        }
        return -1;
    }

private:
    size_t IndexOf(const std::vector<double>& v, double x) const
    {
        return size_t(std::lower_bound(v.begin(), v.end(), x - m_tol) - v.begin());
    }

    void MarkWall(const Seg& s, const CCart& plan)
    {
        const double limit = s.vertical ? plan.m_fLength : plan.m_fWidth;
        if (s.at <= 0 || s.at >= limit) return;  // on or outside the sheet's rim
        const double olimit = s.vertical ? plan.m_fWidth : plan.m_fLength;
        const auto& along = s.vertical ? m_xs : m_ys;
        const auto& across = s.vertical ? m_ys : m_xs;
        const size_t k = IndexOf(along, s.at);
        const size_t j0 = IndexOf(across, std::clamp(s.lo, 0.0, olimit));
        const size_t j1 = IndexOf(across, std::clamp(s.hi, 0.0, olimit));
        for (size_t j = j0; j < j1; ++j) {
            if (s.vertical)
                m_wallX[k * m_ny + j] = true;
            else
                m_wallY[k * m_nx + j] = true;
        }
    }

    bool Inside(size_t p, size_t ix, size_t iy) const
    {
        const double cx = (m_xs[ix] + m_xs[ix + 1]) / 2, cy = (m_ys[iy] + m_ys[iy + 1]) / 2;
        const Box& b = m_parts[p];
        return cx > b.x0 && cx < b.x1 && cy > b.y0 && cy < b.y1;
    }

    void MarkOwner(size_t p)
    {
        const Box& b = m_parts[p];
        for (size_t ix = IndexOf(m_xs, b.x0); ix < m_nx && m_xs[ix] < b.x1; ++ix)
            for (size_t iy = IndexOf(m_ys, b.y0); iy < m_ny && m_ys[iy] < b.y1; ++iy)
                if (Inside(p, ix, iy)) m_owner[iy * m_nx + ix] = int(p);
    }

    size_t FirstCell(size_t p) const
    {
        for (size_t c = 0; c < m_owner.size(); ++c)
            if (m_owner[c] == int(p)) return c;
        return SIZE_MAX;
    }

    std::vector<Box> m_parts;
    double m_tol;
    std::vector<double> m_xs, m_ys;
    size_t m_nx = 0, m_ny = 0;
    std::vector<bool> m_wallX;  // [x index][y cell]: a cut on the vertical line
    std::vector<bool> m_wallY;  // [y index][x cell]
    std::vector<int> m_owner;   // part covering each cell, -1 none
};

}  // namespace

std::string RouteVerdict::Text() const
{
    std::string s;
    for (const std::string& f : faults) s += f + "\n";
    return s;
}

RouteVerdict ValidateRoute(const CCart& plan, const std::vector<CCut>& route, const RouteCheckOptions& o)
{
    RouteVerdict v;
    const std::vector<Box> parts = PartsOf(plan);
    std::vector<Seg> segs;
    for (size_t i = 0; i < route.size(); ++i) {
        Seg s{};
        // Stops at once, so that segs keeps the same indices as route, which CheckGuillotine uses
        // to describe a fault.
        if (!ToSeg(route[i], s)) {
            v.faults.push_back(Describe(i, route[i]) + " is not a straight cut along an axis");
            return v;
        }
        CheckKerfClear(s, i, route[i], parts, o, v);
        segs.push_back(s);
    }
    if (o.guillotine) CheckGuillotine(segs, route, plan, o, v);
    if (!o.freed) return v;
    const Cells cells(plan, parts, segs, o.tolerance);
    for (size_t p = 0; p < parts.size(); ++p) {
        // Each part is searched from separately, so two joined parts give two faults, one from
        // either side.
        const int other = cells.Neighbour(p);
        if (other >= 0)
            v.faults.push_back("part " + std::to_string(p) + " is not cut free of part " + std::to_string(other));
    }
    return v;
}
