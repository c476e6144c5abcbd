// Cutting route of a nesting plan: trims, guillotine split, side cuts.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "CDataBase.h"
#include "Records.h"
#include "RouteGeometry.h"

namespace {

int PartCount(const CCart& cart) { return std::clamp(cart.m_nAmDtl, 0, CCart::kMaxDtl); }

std::vector<CDtl> Parts(const CCart& cart)
{
    return std::vector<CDtl>(cart.m_dtl.begin(), cart.m_dtl.begin() + PartCount(cart));
}

// Only the kerf and the nesting direction reach the split; the trims are applied to the fragment
// beforehand.
RouteSplitValues SplitValuesOf(const CCuttingValues& values)
{
    RouteSplitValues v;
    v.kerf = values.m_fWidCut;
    v.nestDirect = values.m_nNestDirect;
    return v;
}

// The four edge trims, each a cut across the whole sheet that moves one edge
// of the first fragment. A plan on a rest is trimmed only when rests are
// trimmed too.
void AppendTrims(const CCart& plan, const CCuttingValues& v, float k, RouteFragment& f,
                 std::vector<CCut>& route)
{
    const bool trimming = v.Trims(plan.m_bWaste != 0);
    const float len = plan.m_fLength;
    const float wid = plan.m_fWidth;
    if (trimming && v.m_fDistBorderTop > 0) {
        // The route holds the centre line of the saw, so the kerf takes its inner half from the
        // trim strip. Width 1000, trim 10 and kerf 4 put the line at 992: the saw clears 990 to
        // 994 and parts may reach up to 990.
        f.top = wid - v.m_fDistBorderTop + k / 2;
        route.emplace_back(f.top, f.top, 0.0f, len);
    }
    if (trimming && v.m_fDistBorderBottom > 0) {
        f.bottom = v.m_fDistBorderBottom - k / 2;
        route.emplace_back(f.bottom, f.bottom, 0.0f, len);
    }
    if (trimming && v.m_fDistBorderLeft > 0) {
        f.left = v.m_fDistBorderLeft - k / 2;
        route.emplace_back(wid, 0.0f, f.left, f.left);
    }
    if (trimming && v.m_fDistBorderRight > 0) {
        f.right = len - v.m_fDistBorderRight + k / 2;
        route.emplace_back(wid, 0.0f, f.right, f.right);
    }
}

// Left sides of parts that no cut of the route runs along yet (within one
// kerf of the side's cut line, covering the whole side). Cuts appended here
// count for the parts that follow.
void AppendLeftSides(const CCart& plan, const CCuttingValues& v, float k, std::vector<CCut>& route)
{
    // Parts standing at the left trim already have their side cut by it. With a trim of 10 and a
    // kerf of 4 the limit is 12, so a part at 10 is passed over and one at 14 is checked.
    const float limit = v.m_fDistBorderLeft + k / 2;
    for (int i = 0; i < PartCount(plan); ++i) {
        const CDtl& p = plan.m_dtl[static_cast<size_t>(i)];
        if (!(p.m_fX > limit)) continue;
        const float x = p.m_fX - k / 2;
        // A cut along the length has equal top and bottom and so cannot cover a part of positive
        // width; only cuts across the sheet can match.
        const bool cut = std::any_of(route.begin(), route.end(), [&](const CCut& c) {
            return std::fabs(x - c.m_fLeft) <= k && c.m_fBottom <= p.m_fY &&
                   p.m_fY + p.m_fWidth <= c.m_fTop;
        });
        if (cut) continue;
        // The cut begins half a kerf beyond both ends of the part: y 100, width 400 and kerf 4
        // give 98 to 502 as the starting span.
        float lo = p.m_fY - k / 2, hi = p.m_fY + p.m_fWidth + k / 2;
        ExtendSideCut(true, x, lo, hi, k, plan.m_fLength, plan.m_fWidth, Parts(plan), route);
        route.emplace_back(hi, lo, x, x);
    }
}

// Bottom sides, the same way.
void AppendBottomSides(const CCart& plan, const CCuttingValues& v, float k, std::vector<CCut>& route)
{
    const float limit = v.m_fDistBorderBottom + k / 2;
    for (int i = 0; i < PartCount(plan); ++i) {
        const CDtl& p = plan.m_dtl[static_cast<size_t>(i)];
        if (!(p.m_fY > limit)) continue;
        const float y = p.m_fY - k / 2;
        // Here the roles of the axes are swapped: a cut across the sheet has equal left and right
        // and cannot cover a part's length.
        const bool cut = std::any_of(route.begin(), route.end(), [&](const CCut& c) {
            return std::fabs(y - c.m_fBottom) <= k && c.m_fLeft <= p.m_fX &&
                   p.m_fX + p.m_fLength <= c.m_fRight;
        });
        if (cut) continue;
        float lo = p.m_fX - k / 2, hi = p.m_fX + p.m_fLength + k / 2;
        ExtendSideCut(false, y, lo, hi, k, plan.m_fLength, plan.m_fWidth, Parts(plan), route);
        route.emplace_back(y, y, lo, hi);
    }
}

}  // namespace

// The null test comes first so that a call without a route leaves the parameter block untouched.
void CCart::CalcMar(std::vector<CCut>* route) const
{
    if (!route) return;
    CalcMar(pDB->LoadCuttingValues(m_nMaterial), route);
}

// Cuts are appended and the route is never cleared, so cuts already in it stay and count in the
// side checks. The order matters: the trims move the edges of the fragment the split works on, and
// the side passes look for what trims and split together left uncut.
void CCart::CalcMar(const CCuttingValues& cutting, std::vector<CCut>* route) const
{
    if (!route) return;
    const RouteSplitValues values = SplitValuesOf(cutting);
    const float k = values.kerf;

    RouteFragment f;
    f.left = 0;
    f.bottom = 0;
    f.right = m_fLength;
    f.top = m_fWidth;
    // Starts at the largest float so that the first part lowers it: parts of 600 by 400 and 300 by
    // 500 end at 300.
    f.minDim = FLT_MAX;
    const int n = PartCount(*this);
    f.parts.assign(m_dtl.begin(), m_dtl.begin() + n);
    for (const CDtl& p : f.parts) f.minDim = std::min(f.minDim, std::min(p.m_fLength, p.m_fWidth));

    AppendTrims(*this, cutting, k, f, *route);
    SplitRouteFragment(std::move(f), values, *route);
    AppendLeftSides(*this, cutting, k, *route);
    AppendBottomSides(*this, cutting, k, *route);
}

// Runs the split alone on the given fragment, without trims or side passes; nothing of this plan
// itself is read.
void CCart::CutFragment(const CCuttingValues& cutting, CCart& fragment, std::vector<CCut>* route) const
{
    if (!route) return;
    SplitRouteFragment(FragmentFromCart(fragment), SplitValuesOf(cutting), *route);
}

// Gives the position the ray reaches, or -1 when it is blocked; `blocked` may be null. A part
// index outside the fragment casts no ray, so the answer then comes from a freshly made RouteRay.
// A null route counts as one without cuts.
float CCart::Interception(int part, const CCart& fragment, float c, unsigned int direction,
                          const std::vector<CCut>* route, bool* blocked) const
{
    static const std::vector<CCut> kNoCuts;
    RouteRay ray;
    if (part >= 0 && part < PartCount(fragment))
        ray = CastRouteRay(FragmentFromCart(fragment), static_cast<size_t>(part), c, direction,
                           route ? *route : kNoCuts);
    if (blocked) *blocked = ray.blocked;
    return ray.blocked ? -1.0f : ray.position;
}
