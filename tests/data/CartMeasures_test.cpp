// Plan measures: cut length in every cut unit, areas, part counts and texts.
#include "CScriptedPlatform.h"
#include "CartRouteFixture.h"
#include "korvbzf.h"

namespace {

class CartMeasuresTest : public CartRouteTest {
protected:
    // These four settings belong to the block that the base fixture saves and writes back, so a
    // test may change them freely.
    static void Units(int system, int size, int cut, int square)
    {
        pDB->m_nUnits = system;
        pDB->m_nUnitSize = size;
        pDB->m_nUnitCut = cut;
        pDB->m_nUnitSquare = square;
    }
};

}  // namespace

TEST_F(CartMeasuresTest, PlanWithoutPartsHasNoCutLengthAndComputesNoRoute)
{
    UseMaterial({10, 10, 10, 10, 4, 2});
    CCart plan = Plan(2500, 1000, {});
    // A stale value, so that the 0 read back below proves the call stored its result in the plan.
    plan.m_fCutLength = 77;
    std::vector<CCut> route;
    EXPECT_EQ(plan.CalcCutLength(&route), 0.0f);
    EXPECT_EQ(plan.m_fCutLength, 0.0f);
    EXPECT_TRUE(route.empty());
}

struct CutUnitCase {
    int system, sizeUnit, cutUnit;
    float expected;  // of a 2500 long cut
};

class CartCutUnitTest : public CartMeasuresTest, public ::testing::WithParamInterface<CutUnitCase> {};

// A given route is summed as it is and kept.
TEST_P(CartCutUnitTest, GivenRouteIsSummedInTheCutUnit)
{
    const CutUnitCase& c = GetParam();
    UseMaterial({});
    Units(c.system, c.sizeUnit, c.cutUnit, 0);
    // The sum comes from the route alone; the part only keeps this from being the empty plan of
    // the test above.
    CCart plan = Plan(3000, 1000, {{0, 0, 100, 100}});
    std::vector<CCut> route{HCut(10, 0, 2500)};
    EXPECT_NEAR(plan.CalcCutLength(&route), c.expected, c.expected * 1e-6);
    EXPECT_NEAR(plan.m_fCutLength, c.expected, c.expected * 1e-6);
    ASSERT_EQ(route.size(), 1u);
    EXPECT_EQ(route[0].m_fRight, 2500);
}

// The first number picks the system, the second the unit of the 2500, the third the unit of the
// result. In system 1 the factors are 12 and 36: 2500 / 12 is about 208.33, and size unit 2 to cut
// unit 0 gives 2500 * 36 = 90000.
INSTANTIATE_TEST_SUITE_P(Units, CartCutUnitTest,
                         ::testing::Values(CutUnitCase{0, 0, 0, 2500}, CutUnitCase{0, 0, 1, 250},
                                           CutUnitCase{0, 0, 2, 2.5f}, CutUnitCase{0, 1, 2, 25},
                                           CutUnitCase{1, 0, 0, 2500}, CutUnitCase{1, 0, 1, 2500 / 12.0f},
                                           CutUnitCase{1, 0, 2, 2500 / 36.0f}, CutUnitCase{1, 2, 0, 90000}));

TEST_F(CartMeasuresTest, EmptyRouteIsComputedSummedAndHandedBackEmpty)
{
    UseMaterial({});
    Units(0, 0, 2, 0);
    CCart plan = Plan(1000, 500, {{0, 0, 300, 200}});
    // An empty vector asks for the route to be computed. The 302 is the part length 300 plus half
    // the kerf of 4, and 802 becomes 0.802 in the cut unit.
    std::vector<CCut> route;
    // Cuts 500 + 302 long, in metres.
    EXPECT_NEAR(plan.CalcCutLength(&route), 0.802f, 1e-6);
    EXPECT_TRUE(route.empty());
    // Capacity 0 means the storage is given back as well; a plain clear() would keep it.
    EXPECT_EQ(route.capacity(), 0u);
}

TEST_F(CartMeasuresTest, UsedAreaCountsPartsKerfStripsAndTheTrimmedBorder)
{
    UseMaterial({10, 20, 5, 15, 4, 2});
    Units(0, 0, 0, 0);
    const CCart plan = Plan(2000, 1000, {{20, 20, 300, 200}, {400, 20, 100, 100}});
    float area = 0, used = 0;
    plan.CalcSquareDtl(area, used);
    const double parts = 300.0 * 200 + 100.0 * 100;
    // Each part adds a kerf strip along its length and its width: (300 + 200 + 100 + 100) * 4 =
    // 2800.
    const double strips = (500.0 + 200) * 4;
    // The left and right trims cover the width between top and bottom, 970 * 20 = 19400. The top
    // and bottom trims run the full length with one kerf taken off their height, 26 * 2000 =
    // 52000. With parts and strips the total is 144200.
    const double border = (1000.0 - 10 - 20) * (15 + 5) + (20 + 10 - 4) * 2000.0;
    EXPECT_FLOAT_EQ(area, float(parts));
    EXPECT_FLOAT_EQ(used, float(parts + strips + border));

    // In square metres.
    Units(0, 0, 0, 2);
    plan.CalcSquareDtl(area, used);
    EXPECT_NEAR(area, parts / 1e6, 1e-7);
    EXPECT_NEAR(used, (parts + strips + border) / 1e6, 1e-7);
}

TEST_F(CartMeasuresTest, RestWithoutEdgeTrimmingCountsNoBorder)
{
    UseMaterial({10, 20, 5, 15, 4, 2});
    Units(0, 0, 0, 0);
    const CCart rest = Plan(2000, 1000, {{0, 0, 300, 200}}, 3);
    float area = 0, used = 0;
    // With the setting off only the part and its strips count, 60000 + 2000 = 62000; turning it on
    // adds the trims.
    pDB->m_bCutEdgeWaste = 0;
    rest.CalcSquareDtl(area, used);
    EXPECT_FLOAT_EQ(used, 300 * 200 + 500 * 4);
    pDB->m_bCutEdgeWaste = 1;
    rest.CalcSquareDtl(area, used);
    EXPECT_GT(used, 300 * 200 + 500 * 4);
}

// Without trims the border would be minus one kerf along the length; an
// area is never negative, so it is left out.
TEST_F(CartMeasuresTest, UntrimmedEmptySheetUsesNoArea)
{
    UseMaterial({0, 0, 0, 0, 4, 2});
    Units(0, 0, 0, 0);
    float area = -1, used = -1;
    Plan(2000, 1000, {}).CalcSquareDtl(area, used);
    EXPECT_EQ(area, 0.0f);
    EXPECT_EQ(used, 0.0f);
}

TEST_F(CartMeasuresTest, PartsAreCountedPerOrderLine)
{
    CCart plan = Plan(2000, 1000, {{0, 0, 10, 10}, {20, 0, 10, 10}, {40, 0, 10, 10}});
    plan.m_dtl[0].m_nId = 4;
    plan.m_dtl[1].m_nId = 2;
    plan.m_dtl[2].m_nId = 4;
    plan.m_dtl[3].m_nId = 4;  // beyond the part count
    // Slot 3 also carries id 4, but only the first m_nAmDtl entries count, so the result is 2 and
    // not 3.
    EXPECT_EQ(plan.GetAmDtl(4), 2);
    EXPECT_EQ(plan.GetAmDtl(2), 1);
    EXPECT_EQ(plan.GetAmDtl(9), 0);
    plan.m_nAmDtl = 0;
    EXPECT_EQ(plan.GetAmDtl(4), 0);
}

TEST_F(CartMeasuresTest, FibreAndMaterialTexts)
{
    CScriptedPlatform platform;
    CCart plan;
    const std::pair<int, std::string> fibres[] = {{0, "with fiber"}, {1, "without fiber"}, {2, ""}, {-1, ""}};
    for (const auto& [fibre, text] : fibres) {
        plan.m_nFibre = fibre;
        EXPECT_EQ(plan.GetFibreStr(), text) << fibre;
    }
    UseMaterial({});
    // Board sits at index 0, so this name gets index 1, and 2 is the first index past the end.
    pDB->m_arMaterial.emplace_back("Oak 19");
    plan.m_nMaterial = 1;
    EXPECT_EQ(plan.GetMaterialStr(), "Oak 19");
    for (int outside : {2, -1, 1000}) {
        plan.m_nMaterial = outside;
        EXPECT_EQ(plan.GetMaterialStr(), "") << outside;
    }
}
