// Cutting route of a plan: worked examples, trims, the choice of the first
// cut, alignment, the ray test and a deep split.
#include <bit>
#include <cfloat>

#include "CartRouteFixture.h"
#include "RouteGeometry.h"
#include "RouteValidator.h"

namespace {

RouteVerdict Check(const CCart& plan, const std::vector<CCut>& route, float kerf)
{
    RouteCheckOptions o;
    o.kerf = kerf;
    return ValidateRoute(plan, route, o);
}

}  // namespace

TEST_F(CartRouteTest, SinglePartAtTheCornerGetsOneCutEachWay)
{
    UseMaterial({});
    const CCart plan = Plan(1000, 500, {{0, 0, 300, 200}});
    const std::vector<CCut> route = Route(plan);
    ExpectRoute(route, {VCut(302, 0, 500), HCut(202, 0, 302)});
    EXPECT_TRUE(Check(plan, route, 4).Ok());
}

// Two stacked parts of equal right edges: inside the strip left of the
// first cut the level test no longer applies (the strip is narrower than a
// part plus a kerf), so the split itself cuts between them and the
// bottom-side pass finds that cut.
TEST_F(CartRouteTest, StackedPartsAreSeparatedInsideTheirStrip)
{
    UseMaterial({});
    const CCart plan = Plan(1000, 500, {{0, 0, 100, 100}, {0, 104, 100, 100}});
    const std::vector<CCut> route = Route(plan);
    ExpectRoute(route, {VCut(102, 0, 500), HCut(102, 0, 102), HCut(206, 0, 102)});
    EXPECT_TRUE(Check(plan, route, 4).Ok()) << Check(plan, route, 4).Text();
}

// Stacked parts whose right edges differ by less than half a kerf: the cut
// beside the shorter one is clear of the longer one along its middle line,
// but its kerf would take a sliver off it; the cut beside the longer one is
// made instead.
TEST_F(CartRouteTest, CutWhoseKerfWouldTouchAPartIsNotMade)
{
    UseMaterial({});
    const CCart plan = Plan(1000, 500, {{0, 0, 100, 100}, {0, 104, 98, 100}});
    const std::vector<CCut> route = Route(plan);
    ASSERT_FALSE(route.empty());
    ExpectRoute({route[0]}, {VCut(102, 0, 500)});
    EXPECT_TRUE(Check(plan, route, 4).Ok()) << Check(plan, route, 4).Text();
}

struct DirectCase {
    const char* name;
    int direct;
    float partLength;
    std::vector<CCut> expected;
};

class CartRouteDirectTest : public CartRouteTest, public ::testing::WithParamInterface<DirectCase> {};

TEST_P(CartRouteDirectTest, InitialDirectionChoosesTheFirstCut)
{
    const DirectCase& c = GetParam();
    CutValues v;
    v.direct = c.direct;
    UseMaterial(v);
    const CCart plan = Plan(1000, 500, {{0, 0, c.partLength, 200}});
    const std::vector<CCut> route = Route(plan);
    ExpectRoute(route, c.expected);
    EXPECT_TRUE(Check(plan, route, 4).Ok());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CartRouteDirectTest,
    ::testing::Values(
        DirectCase{"XTakesHorizontal", 0, 300, {HCut(202, 0, 1000), VCut(302, 0, 202)}},
        DirectCase{"YTakesVertical", 1, 300, {VCut(302, 0, 500), HCut(202, 0, 302)}},
        DirectCase{"CombinedWideStripVertical", 2, 300, {VCut(302, 0, 500), HCut(202, 0, 302)}},
        // 1000 - 902 = 98 is narrower than the smallest part dimension 200.
        DirectCase{"CombinedNarrowStripHorizontal", 2, 900, {HCut(202, 0, 1000), VCut(902, 0, 202)}},
        DirectCase{"YKeepsNarrowStripVertical", 1, 900, {VCut(902, 0, 500), HCut(202, 0, 902)}},
        // 996 + kerf reaches the right edge: no vertical candidate at all.
        DirectCase{"NoVerticalBesideTheEdge", 1, 996, {HCut(202, 0, 1000)}},
        DirectCase{"VerticalJustInsideTheEdge", 2, 995, {HCut(202, 0, 1000), VCut(997, 0, 202)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CartRouteTest, WholeSheetIsTrimmedTopBottomLeftRightFirst)
{
    UseMaterial({10, 10, 10, 10, 4, 2});
    const CCart plan = Plan(1000, 500, {{10, 10, 300, 200}});
    const std::vector<CCut> route = Route(plan);
    ExpectRoute(route, {HCut(492, 0, 1000), HCut(8, 0, 1000), VCut(8, 0, 500), VCut(992, 0, 500),
                        VCut(312, 8, 492), HCut(212, 8, 312)});
    EXPECT_TRUE(Check(plan, route, 4).Ok()) << Check(plan, route, 4).Text();
}

TEST_F(CartRouteTest, RestIsTrimmedOnlyWhenTheSwitchAsksForIt)
{
    UseMaterial({10, 10, 10, 10, 4, 2});
    const CCart rest = Plan(1000, 500, {{10, 10, 300, 200}}, 7);
    pDB->m_bCutEdgeWaste = 0;
    ExpectRoute(Route(rest), {VCut(312, 0, 500), HCut(212, 0, 312)});
    pDB->m_bCutEdgeWaste = 1;
    EXPECT_EQ(Route(rest).size(), 6u);
}

TEST_F(CartRouteTest, OnlyTrimsAboveZeroAreCut)
{
    UseMaterial({0, 5, 0, 0, 4, 2});
    const CCart plan = Plan(1000, 500, {});
    ExpectRoute(Route(plan), {HCut(3, 0, 1000)});
    UseMaterial({});
    EXPECT_TRUE(Route(plan).empty());
}

// A trim under half the kerf puts its cut just outside the sheet; that
// negative position is a reached cut, not a blocked ray, so the split still
// frees the part.
TEST_F(CartRouteTest, TrimBelowHalfTheKerfStillSplits)
{
    UseMaterial({1, 1, 1, 1, 4, 2});
    const CCart plan = Plan(1000, 500, {{1, 1, 300, 200}});
    const std::vector<CCut> route = Route(plan);
    ExpectRoute(route, {HCut(501, 0, 1000), HCut(-1, 0, 1000), VCut(-1, 0, 500), VCut(1001, 0, 500),
                        VCut(303, -1, 501), HCut(203, -1, 303)});
    EXPECT_TRUE(Check(plan, route, 4).Ok()) << Check(plan, route, 4).Text();
}

struct AlignCase {
    const char* name;
    float secondX;      // left edge of the right-hand part
    float secondWidth;  // its extent along Y (the first is 100)
    std::vector<CCut> expected;
};

class CartRouteAlignTest : public CartRouteTest, public ::testing::WithParamInterface<AlignCase> {};

// Kerf 0: the tolerance is 4% of the part's width, and level means equal.
TEST_P(CartRouteAlignTest, NeighbourLevelWithinTheToleranceDefersTheCut)
{
    const AlignCase& c = GetParam();
    CutValues v;
    v.kerf = 0;
    UseMaterial(v);
    const CCart plan = Plan(1000, 500, {{0, 0, 100, 100}, {c.secondX, 0, 100, c.secondWidth}});
    const std::vector<CCut> route = Route(plan);
    ExpectRoute(route, c.expected);
    EXPECT_TRUE(Check(plan, route, 0).Ok()) << Check(plan, route, 0).Text();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CartRouteAlignTest,
    ::testing::Values(
        AlignCase{"TouchingLevel", 100, 100, {VCut(200, 0, 500), HCut(100, 0, 200), VCut(100, 0, 100)}},
        AlignCase{"GapInsideTolerance", 103, 100,
                  {VCut(203, 0, 500), HCut(100, 0, 203), VCut(100, 0, 100), VCut(103, 0, 100)}},
        AlignCase{"GapBeyondTolerance", 105, 100,
                  {VCut(100, 0, 500), HCut(100, 0, 100), VCut(205, 0, 500), HCut(100, 100, 205), VCut(105, 0, 100)}},
        AlignCase{"NotLevel", 100, 101,
                  {VCut(100, 0, 500), HCut(100, 0, 100), VCut(200, 0, 500), HCut(101, 100, 200)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CartRouteTest, CalcMarAppendsAndKeepsValuesOfAnUnknownMaterial)
{
    UseMaterial({});
    pDB->m_fWidCut = 4;
    pDB->m_nNestDirect = 2;
    CCart plan = Plan(1000, 500, {{0, 0, 300, 200}});
    plan.m_nMaterial = 5;  // not in the catalogue
    std::vector<CCut> route{HCut(1, 2, 3)};
    plan.CalcMar(&route);
    ExpectRoute(route, {HCut(1, 2, 3), VCut(302, 0, 500), HCut(202, 0, 302)});
}

TEST_F(CartRouteTest, ParameterBlockHoldsThePlanMaterialAfterwards)
{
    UseMaterial({3, 4, 5, 6, 3.2f, 1});
    Route(Plan(1000, 500, {}));
    EXPECT_FLOAT_EQ(pDB->m_fDistBorderTop, 3);
    EXPECT_FLOAT_EQ(pDB->m_fDistBorderRight, 6);
    EXPECT_FLOAT_EQ(pDB->m_fWidCut, 3.2f);
    EXPECT_EQ(pDB->m_nNestDirect, 1);
}

// Ray tests through the exported method, on a fragment carried in a CCart.
class CartInterceptionTest : public CartRouteTest {
protected:
    static CCart Fragment(float left, float bottom, float right, float top, const std::vector<PartSpec>& parts)
    {
        CCart f = Plan(right, top, parts);
        f.m_fCutLength = left;
        f.m_fUse = bottom;
        f.m_nReserved44 = std::bit_cast<int32_t>(100.0f);
        return f;
    }
};

TEST_F(CartInterceptionTest, RayReachesEdgeCutOrIsBlocked)
{
    const CCart plan;
    const CCart f = Fragment(-1, -1, 1000, 500, {{0, 0, 100, 100}, {200, 0, 100, 100}, {0, 300, 50, 50}});
    const std::vector<CCut> route{VCut(150, -1, 500), HCut(-1, 0, 1000)};
    bool blocked = true;
    // Right along y = 50: the cut at 150 comes before the part at 200.
    EXPECT_FLOAT_EQ(plan.Interception(0, f, 50, kRouteRight, &route, &blocked), 150);
    EXPECT_FALSE(blocked);
    // Up along x = 20: the part at y = 300 is in the way and no cut is nearer.
    EXPECT_FLOAT_EQ(plan.Interception(0, f, 20, kRouteUp, &route, &blocked), -1);
    EXPECT_TRUE(blocked);
    // Up along x = 70: nothing in the way, the fragment's top.
    EXPECT_FLOAT_EQ(plan.Interception(0, f, 70, kRouteUp, &route, &blocked), 500);
    EXPECT_FALSE(blocked);
    // Down and left reach the cuts at -1: negative, yet reached.
    EXPECT_FLOAT_EQ(plan.Interception(0, f, 50, kRouteDown, &route, &blocked), -1);
    EXPECT_FALSE(blocked);
    EXPECT_FLOAT_EQ(plan.Interception(1, f, 50, kRouteLeft, &route, &blocked), 150);
    EXPECT_FALSE(blocked);
    // Left from part 1 along y = 50 without the cut: part 0 is in the way.
    EXPECT_FLOAT_EQ(plan.Interception(1, f, 50, kRouteLeft, nullptr, &blocked), -1);
    EXPECT_TRUE(blocked);
}

TEST_F(CartInterceptionTest, CutFragmentSplitsTheGivenRectangleOnly)
{
    UseMaterial({});
    const CCart plan;
    CCart f = Fragment(100, 50, 600, 450, {{100, 50, 200, 100}});
    std::vector<CCut> route;
    plan.CutFragment(pDB->CuttingValuesOf(0), f, &route);
    ExpectRoute(route, {VCut(302, 50, 450), HCut(152, 100, 302)});
}

// A staircase of 300 parts is split one part at a time: the deepest split
// the plans allow.
TEST_F(CartRouteTest, StaircaseOfThreeHundredPartsSplitsWithoutExhaustingTheStack)
{
    UseMaterial({});
    std::vector<PartSpec> parts;
    for (int i = 0; i < CCart::kMaxDtl; ++i) parts.push_back({i * 14.0f, 0, 10, 50 + 5.0f * i});
    const CCart plan = Plan(4300, 1600, parts);
    const std::vector<CCut> route = Route(plan);
    ASSERT_GE(route.size(), 300u);
    EXPECT_NEAR(route[0].m_fLeft, 12, 1e-3);
    ExpectRoute({route[1]}, {HCut(52, 0, 12)});  // the one part of the left piece is freed first
    EXPECT_NEAR(route[2].m_fLeft, 26, 1e-3);
    EXPECT_TRUE(Check(plan, route, 4).Ok()) << Check(plan, route, 4).Text();
}
