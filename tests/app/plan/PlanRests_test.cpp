// Rests of a plan as pure functions: rests found from a route (minimum
// sizes, trims, plans on a rest, equal rectangles listed once) and the free
// rectangle grown around an indicated point.
#include <gtest/gtest.h>

#include "CPlanRests.h"
#include "CScriptedPlatform.h"
#include "PlanDocFakes.h"
#include "PlanParamsGuard.h"

namespace {

// CCut takes top, bottom, left, right, so a cut is a rectangle without thickness: equal left and
// right make it vertical, equal top and bottom horizontal.
CCut VCut(float x, float bottom, float top) { return CCut(top, bottom, x, x); }
CCut HCut(float y, float left, float right) { return CCut(y, y, left, right); }
// A rest as x from..to, y from..to.
CCut Rest(float left, float right, float bottom, float top) { return CCut(top, bottom, left, right); }

// Rests are compared as text so that a failure prints readable coordinates. Order counts, and the
// casts drop fractions, so a difference below one unit can pass unseen.
std::string Text(const std::vector<CCut>& rests)
{
    std::string s;
    for (const CCut& r : rests)
        s += "x " + std::to_string(int(r.m_fLeft)) + ".." + std::to_string(int(r.m_fRight)) + " y " +
             std::to_string(int(r.m_fBottom)) + ".." + std::to_string(int(r.m_fTop)) + "; ";
    return s;
}

CRestValues Values(float trim, float minLength, float minWidth, float kerf = 4)
{
    CRestValues v;
    v.lenWaste = minLength;
    v.widWaste = minWidth;
    v.kerf = kerf;
    v.trimTop = v.trimBottom = v.trimLeft = v.trimRight = trim;
    return v;
}

// One part 300 x 200 in the corner of a 1000 x 500 sheet, and its route.
CCart CornerPlan() { return MakePlan(1000, 500, {MakePart(0, 0, 0, 300, 200)}); }
// Cuts are given by their centre line, half a kerf off the part: 300 + 4 / 2 = 302 and 200 + 2 =
// 202. The rests then start at the far side of the kerf, at 304 and 204.
const std::vector<CCut> kCornerRoute = {VCut(302, 0, 500), HCut(202, 0, 302)};

} // namespace

struct RouteRestCase {
    const char* name;
    float minLength, minWidth;
    std::vector<CCut> expected;
};

TEST(PlanRests, FromTheRouteOfOnePart)
{
    // The two rests measure 300 x 296 and 696 x 500. A minimum pair fits in either orientation, so
    // 100 x 350 and 350 x 100 both reject the first, whose longer side is 300, while 800 x 600
    // rejects both.
    const std::vector<RouteRestCase> cases = {
        {"both qualify", 100, 50, {Rest(0, 300, 204, 500), Rest(304, 1000, 0, 500)}},
        {"longer side of the upper rest too short", 100, 350, {Rest(304, 1000, 0, 500)}},
        {"sizes in either order", 350, 100, {Rest(304, 1000, 0, 500)}},
        {"nothing large enough", 800, 600, {}},
    };
    for (const RouteRestCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(CalcRests(CornerPlan(), kCornerRoute, Values(0, c.minLength, c.minWidth))), Text(c.expected));
    }
}

TEST(PlanRests, RectangleFoundTwiceIsListedOnce)
{
    // The same cut twice bounds the same region twice.
    const std::vector<CCut> route = {VCut(302, 0, 500), HCut(202, 0, 302), HCut(202, 0, 302)};
    EXPECT_EQ(Text(CalcRests(CornerPlan(), route, Values(0, 100, 50))),
              Text({Rest(0, 300, 204, 500), Rest(304, 1000, 0, 500)}));
}

TEST(PlanRests, RegionOverAPartIsNotARest)
{
    // A horizontal cut below a part whose region above reaches into it.
    const CCart plan = MakePlan(1000, 500, {MakePart(0, 0, 0, 300, 200), MakePart(0, 0, 300, 100, 100)});
    // The second part, x 0..100 and y 300..400, lies in the region above the horizontal cut. That
    // region is dropped whole, not shrunk around the part.
    const std::vector<CCut> route = {VCut(302, 0, 500), HCut(202, 0, 302)};
    EXPECT_EQ(Text(CalcRests(plan, route, Values(0, 100, 50))), Text({Rest(304, 1000, 0, 500)}));
}

struct TrimCase {
    const char* name;
    int restNumber;     // 0 a whole sheet, else the plan lies on a rest
    bool cutEdgeWaste;  // trim a rest's edges too
    std::vector<CCut> expected;
};

// With the route the plan's own route computation gives.
TEST(PlanRests, TrimsOfWholeSheetsAndRests)
{
    CScriptedPlatform platform;
    CPlanParamsGuard guard;
    CPlanParamsGuard::Set(10, 4, 100, 50);
    const std::vector<TrimCase> cases = {
        {"whole sheet", 0, false, {Rest(10, 310, 214, 490), Rest(314, 990, 10, 490)}},
        {"rest, edges kept", 3, false, {Rest(0, 300, 204, 500), Rest(304, 1000, 0, 500)}},
        {"rest, edges trimmed", 3, true, {Rest(10, 310, 214, 490), Rest(314, 990, 10, 490)}},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The guard saved this flag when it was built, so the change ends with the test.
        pDB->m_bCutEdgeWaste = c.cutEdgeWaste;
        // Where trims apply, the part has to start at the trimmed corner. With 10 it ends at 310
        // and 210, so the rests start at 314 and 214 and stop at 990 and 490.
        const float at = c.restNumber == 0 || c.cutEdgeWaste ? 10.0f : 0.0f;
        CCart plan = MakePlan(1000, 500, {MakePart(0, at, at, 300, 200)});
        plan.m_bWaste = c.restNumber;
        plan.m_nMaterial = 999;  // no such material: the block's values stay
        std::vector<CCut> route;
        plan.CalcMar(&route);
        EXPECT_EQ(Text(CalcRests(plan, route, CRestValues::FromParams(*pDB, pDB->CuttingValuesOf(plan.m_nMaterial)))), Text(c.expected));
    }
}

struct IndicateCase {
    const char* name;
    std::vector<CDtl> parts;
    std::vector<CCut> rests;
    float trim;
    int x, y;
    std::optional<CCut> expected;
};

TEST(PlanRests, IndicatedPoint)
{
    const std::vector<CDtl> corner = {MakePart(0, 0, 0, 300, 200)};
    // A grown rectangle keeps one kerf from parts and rests: 250 - 4 = 246 below a rest, and the
    // gap 300..340 shrinks to 304..336, whose 32 is under the minimum of 50. The part at x
    // 800..900, y 300..400 meets neither axis through 600, 100, yet lies within their span, so the
    // right side gives way to 796 while the height stays 500.
    const std::vector<IndicateCase> cases = {
        {"right of the part", corner, {}, 0, 600, 100, Rest(304, 1000, 0, 500)},
        {"above the part", corner, {}, 0, 100, 300, Rest(0, 1000, 204, 500)},
        {"inside the part", corner, {}, 0, 100, 100, std::nullopt},
        {"on the part's edge is not inside", corner, {}, 0, 300, 100, Rest(304, 1000, 0, 500)},
        {"inside a rest", corner, {Rest(304, 1000, 0, 500)}, 0, 600, 100, std::nullopt},
        {"beside a rest", corner, {Rest(304, 1000, 250, 500)}, 0, 600, 100, Rest(304, 1000, 0, 246)},
        {"outside the trimmed sheet", corner, {}, 10, 995, 100, std::nullopt},
        {"inside the trims", corner, {}, 10, 600, 100, Rest(304, 990, 10, 490)},
        {"gap narrower than the minimum width",
         {MakePart(0, 0, 0, 300, 500), MakePart(0, 340, 0, 300, 500)}, {}, 0, 320, 250, std::nullopt},
        {"part above the point",
         {MakePart(0, 0, 0, 300, 200), MakePart(0, 500, 300, 200, 100)}, {}, 0, 600, 100,
         Rest(304, 1000, 0, 296)},
        {"part beside the cross",
         {MakePart(0, 0, 0, 300, 200), MakePart(0, 800, 300, 100, 100)}, {}, 0, 600, 100,
         Rest(304, 796, 0, 500)},
    };
    for (const IndicateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CCut> r =
            CalcRestInArea(MakePlan(1000, 500, c.parts), c.rests, c.x, c.y, Values(c.trim, 100, 50));
        // A mismatch must end the test here, since both optionals are dereferenced below once r
        // has a value.
        ASSERT_EQ(r.has_value(), c.expected.has_value());
        if (r) {
            EXPECT_EQ(Text({*r}), Text({*c.expected}));
        }
    }
}
