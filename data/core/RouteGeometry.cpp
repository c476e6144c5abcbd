#include "RouteGeometry.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>

// The four ray directions and the two kinds of candidate cut are mirror
// images of each other; everything below is written once for an axis and
// read through these accessors. Axis X: along the sheet length.
namespace {

enum class Axis { X, Y };

Axis Other(Axis a) { return a == Axis::X ? Axis::Y : Axis::X; }

float Lo(const CDtl& p, Axis a) { return a == Axis::X ? p.m_fX : p.m_fY; }
float Len(const CDtl& p, Axis a) { return a == Axis::X ? p.m_fLength : p.m_fWidth; }
float Hi(const CDtl& p, Axis a) { return Lo(p, a) + Len(p, a); }

// A cut that a ray along axis a can meet lies across a: its position on a
// and its span on the other axis.
float CutPos(const CCut& c, Axis a) { return a == Axis::X ? c.m_fLeft : c.m_fBottom; }
float CutSpanLo(const CCut& c, Axis a) { return a == Axis::X ? c.m_fBottom : c.m_fLeft; }
float CutSpanHi(const CCut& c, Axis a) { return a == Axis::X ? c.m_fTop : c.m_fRight; }

float EdgeLo(const RouteFragment& f, Axis a) { return a == Axis::X ? f.left : f.bottom; }
float EdgeHi(const RouteFragment& f, Axis a) { return a == Axis::X ? f.right : f.top; }

// Nearest other part on the ray: its near face, or nothing.
std::optional<float> NearestPart(const RouteFragment& f, size_t i, float c, Axis a, bool forward)
{
    const CDtl& p = f.parts[i];
    const Axis o = Other(a);
    std::optional<float> best;
    for (size_t j = 0; j < f.parts.size(); ++j) {
        if (j == i) continue;
        const CDtl& q = f.parts[j];
        if (!(Lo(q, o) < c && c < Hi(q, o))) continue;
        if (forward) {
            if (Hi(p, a) <= Lo(q, a) && (!best || Lo(q, a) <= *best)) best = Lo(q, a);
        } else {
            if (Hi(q, a) <= Lo(p, a) && (!best || *best <= Hi(q, a))) best = Hi(q, a);
        }
    }
    return best;
}

// Nearest route cut on the ray, no farther than `limit` when there is one.
std::optional<float> NearestCut(const CDtl& p, const std::vector<CCut>& route, float c, Axis a,
                                bool forward, std::optional<float> limit)
{
    std::optional<float> best = limit;
    for (const CCut& cut : route) {
        if (!(CutSpanLo(cut, a) < c && c < CutSpanHi(cut, a))) continue;
        const float pos = CutPos(cut, a);
        if (forward) {
            if (Hi(p, a) <= pos && (!best || pos <= *best)) best = pos;
        } else {
            if (pos <= Lo(p, a) && (!best || *best <= pos)) best = pos;
        }
    }
    return best;
}

}  // namespace

RouteRay CastRouteRay(const RouteFragment& f, size_t part, float c, unsigned int direction,
                      const std::vector<CCut>& route)
{
    RouteRay ray;
    if (part >= f.parts.size() || direction > kRouteDown) return ray;
    const Axis a = (direction == kRouteRight || direction == kRouteLeft) ? Axis::X : Axis::Y;
    const bool forward = direction == kRouteRight || direction == kRouteUp;

    const std::optional<float> partFace = NearestPart(f, part, c, a, forward);
    // With no part in the way the fragment's edge is reached at the latest.
    std::optional<float> reach;
    if (!partFace) reach = forward ? EdgeHi(f, a) : EdgeLo(f, a);
    reach = NearestCut(f.parts[part], route, c, a, forward, reach);

    if (!reach) return ray;
    if (partFace && (forward ? *partFace < *reach : *partFace > *reach)) return ray;
    ray.blocked = false;
    ray.position = *reach;
    return ray;
}

namespace {

// The part whose far side along a gets the candidate cut is skipped when a
// neighbour just beyond it (within the tolerance) ends level with it on the
// other axis: that cut is left to the side passes. A neighbour that reaches
// across the level line first ends the look.
bool AlignedWithNeighbour(const RouteFragment& f, size_t i, Axis a, float k)
{
    const CDtl& p = f.parts[i];
    const Axis o = Other(a);
    const float t = Hi(p, o) + k;
    if (!(t < EdgeHi(f, o))) return false;
    const float tol = std::max(0.04f * Len(p, o), 2.0f * k);
    bool aligned = false;
    for (size_t j = 0; j < f.parts.size(); ++j) {
        if (j == i) continue;
        const CDtl& q = f.parts[j];
        const float gap = Lo(q, a) - Lo(p, a) - Len(p, a);
        if (gap < 0 || gap > tol) continue;
        if (std::fabs(Hi(p, o) - Hi(q, o)) <= k) {
            aligned = true;
            continue;
        }
        if (Lo(q, o) < t && t < Hi(q, o)) return false;
    }
    return aligned;
}

// A cut runs through the whole fragment, so its kerf must stay clear of
// every part in it. The ray tests look along the middle line only: a part
// ending less than half a kerf beyond the line would lose a sliver.
bool KerfClear(const RouteFragment& f, Axis a, float pos, float k)
{
    const float slack = std::max(1.0f, std::fabs(pos)) * 1e-5f;  // float noise of the sums
    const float lo = pos - k / 2 + slack;
    const float hi = pos + k / 2 - slack;
    return std::none_of(f.parts.begin(), f.parts.end(),
                        [&](const CDtl& q) { return Lo(q, a) < hi && lo < Hi(q, a); });
}

// Best (lowest) cut across axis a beside a part's far side, or nothing.
std::optional<float> BestCandidate(const RouteFragment& f, Axis a, const RouteSplitValues& v,
                                   const std::vector<CCut>& route)
{
    const float k = v.kerf;
    const int exemptDirect = a == Axis::X ? 1 : 0;
    const unsigned int rayFwd = a == Axis::X ? kRouteUp : kRouteRight;
    const unsigned int rayBack = a == Axis::X ? kRouteDown : kRouteLeft;
    std::optional<float> best;
    for (size_t i = 0; i < f.parts.size(); ++i) {
        const CDtl& p = f.parts[i];
        if (Hi(p, a) + k >= EdgeHi(f, a)) continue;
        if (AlignedWithNeighbour(f, i, a, k) && v.nestDirect != exemptDirect) continue;
        const float pos = Hi(p, a) + k / 2;
        // Only a cut strictly inside the fragment makes both pieces smaller:
        // a part reaching no further than half a kerf (or of no size, or NaN)
        // would otherwise be put on a piece with the same bounds again.
        if (!(EdgeLo(f, a) < pos && pos < EdgeHi(f, a))) continue;
        if (CastRouteRay(f, i, pos, rayFwd, route).blocked) continue;
        if (CastRouteRay(f, i, pos, rayBack, route).blocked) continue;
        if (!KerfClear(f, a, pos, k)) continue;
        if (!best || pos <= *best) best = pos;
    }
    return best;
}

struct ChosenCut {
    Axis across;  // X: a vertical cut at x = pos; Y: a horizontal one at y = pos
    float pos;
};

std::optional<ChosenCut> ChooseCut(const RouteFragment& f, const RouteSplitValues& v,
                                   const std::vector<CCut>& route)
{
    const std::optional<float> vert = BestCandidate(f, Axis::X, v, route);
    const std::optional<float> horz = BestCandidate(f, Axis::Y, v, route);
    if (!vert && !horz) return std::nullopt;
    if (!horz) return ChosenCut{Axis::X, *vert};
    if (!vert) return ChosenCut{Axis::Y, *horz};
    if (v.nestDirect == 0) return ChosenCut{Axis::Y, *horz};
    if (v.nestDirect == 1) return ChosenCut{Axis::X, *vert};
    // Combined: a strip right of the cut too narrow for any part of the plan
    // is better left by cutting across.
    if (f.right - *vert < f.minDim) return ChosenCut{Axis::Y, *horz};
    return ChosenCut{Axis::X, *vert};
}

// Appends the cut and divides f into its lower/left piece a and upper/right b.
void ApplyCut(const RouteFragment& f, const ChosenCut& cut, float k, std::vector<CCut>& route,
              RouteFragment& a, RouteFragment& b)
{
    a.left = b.left = f.left;
    a.right = b.right = f.right;
    a.bottom = b.bottom = f.bottom;
    a.top = b.top = f.top;
    a.minDim = b.minDim = f.minDim;
    if (cut.across == Axis::X) {
        route.emplace_back(f.top, f.bottom, cut.pos, cut.pos);
        a.right = cut.pos;
        b.left = cut.pos;
    } else {
        route.emplace_back(cut.pos, cut.pos, f.left, f.right);
        a.top = cut.pos;
        b.bottom = cut.pos;
    }
    for (const CDtl& p : f.parts) {
        if (Lo(p, cut.across) + k < cut.pos)
            a.parts.push_back(p);
        else
            b.parts.push_back(p);
    }
}

}  // namespace

bool SplitRouteFragment(RouteFragment f, const RouteSplitValues& values, std::vector<CCut>& route)
{
    // Every cut lies strictly inside its fragment, so a chain of cuts that
    // separates no parts uses each part's far side at most once per axis:
    // 2 n^2 + n cuts at the most. The budget only guards that argument.
    const size_t n = f.parts.size();
    const size_t budget = 2 * n * n + 2 * n + 16;
    size_t cuts = 0;
    // Depth first with an explicit stack: popping the lower/left piece first
    // appends the cuts in the same order as recursing into it first would.
    std::vector<RouteFragment> pending;
    pending.push_back(std::move(f));
    while (!pending.empty()) {
        RouteFragment cur = std::move(pending.back());
        pending.pop_back();
        const std::optional<ChosenCut> cut = ChooseCut(cur, values, route);
        if (!cut) continue;
        if (++cuts > budget) return false;
        RouteFragment a, b;
        ApplyCut(cur, *cut, values.kerf, route, a, b);
        if (!b.parts.empty()) pending.push_back(std::move(b));
        pending.push_back(std::move(a));
    }
    return true;
}

namespace {

// Nearest cut along axis o (the cut's own direction) from `from`, among the
// cuts lying across o whose span holds `at`; the sheet edge at the latest.
float NearestStop(Axis o, float at, float from, bool forward, float edge, const std::vector<CCut>& route)
{
    float best = edge;
    for (const CCut& c : route) {
        if (!(CutSpanLo(c, o) <= at && at <= CutSpanHi(c, o))) continue;
        if (CutSpanLo(c, o) == CutSpanHi(c, o)) continue;  // a cut along o, not across it
        const float pos = CutPos(c, o);
        // A cut at the end itself counts, whichever way float sums rounded it.
        const float slack = std::max(1.0f, std::fabs(pos)) * 1e-5f;
        if (forward ? (pos >= from - slack && pos < best) : (pos <= from + slack && pos > best)) best = pos;
    }
    return best;
}

// How far a cut at `at` across axis a may run along o from `from` before its
// kerf would enter a part: half a kerf short of the nearest part ahead,
// where that part's own side cut lies.
float PartStop(Axis a, float at, float from, bool forward, float k, const std::vector<CDtl>& parts)
{
    const float slack = std::max(1.0f, std::fabs(at)) * 1e-5f;
    const Axis o = Other(a);
    float stop = forward ? FLT_MAX : -FLT_MAX;
    for (const CDtl& q : parts) {
        if (!(Lo(q, a) < at + k / 2 - slack && at - k / 2 + slack < Hi(q, a))) continue;
        if (forward && Hi(q, o) > from + slack) stop = std::min(stop, Lo(q, o) - k / 2);
        if (!forward && Lo(q, o) < from - slack) stop = std::max(stop, Hi(q, o) + k / 2);
    }
    return stop;
}

}  // namespace

void ExtendSideCut(bool vertical, float at, float& lo, float& hi, float kerf, float sheetLength,
                   float sheetWidth, const std::vector<CDtl>& parts, const std::vector<CCut>& route)
{
    const Axis a = vertical ? Axis::X : Axis::Y;  // the axis the cut lies across
    const Axis o = Other(a);
    const float far = o == Axis::X ? sheetLength : sheetWidth;
    const float up = std::min(NearestStop(o, at, hi, true, far, route), PartStop(a, at, hi, true, kerf, parts));
    const float down =
        std::max(NearestStop(o, at, lo, false, 0.0f, route), PartStop(a, at, lo, false, kerf, parts));
    hi = std::max(hi, up);
    lo = std::min(lo, down);
}

RouteFragment FragmentFromCart(const CCart& cart)
{
    RouteFragment f;
    f.left = cart.m_fCutLength;
    f.bottom = cart.m_fUse;
    f.right = cart.m_fLength;
    f.top = cart.m_fWidth;
    f.minDim = std::bit_cast<float>(cart.m_nReserved44);
    const int n = std::clamp(cart.m_nAmDtl, 0, CCart::kMaxDtl);
    f.parts.assign(cart.m_dtl.begin(), cart.m_dtl.begin() + n);
    return f;
}
