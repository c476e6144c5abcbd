// Route and measures of plans cut from two materials with different kerfs and
// trims: each plan is computed with its own material's values whatever was
// computed before, and the parameter block ends with those of the material
// worked on last.
#include <string>
#include <vector>

#include "CScriptedPlatform.h"
#include "CartRouteFixture.h"

namespace {

class CuttingValuesTest : public CartRouteTest {
protected:
    void SetUp() override
    {
        CartRouteTest::SetUp();
        pDB->m_nUnits = 0;
        pDB->m_nUnitSize = 0;
        pDB->m_nUnitCut = 0;
        pDB->m_nUnitSquare = 0;
        pDB->m_bCutEdgeWaste = 0;
        pDB->m_arMaterial.clear();
        // Board: trims 10, kerf 4.4; Veneer: trims 5 (top 0), kerf 3.2.
        pDB->m_arMaterial.emplace_back("Board", 0.0f, 10.0f, 10.0f, 10.0f, 10.0f, 4.4f, 0.0f, 0.0f, 2, 0, 0, 0.0f);
        pDB->m_arMaterial.emplace_back("Veneer", 0.0f, 0.0f, 5.0f, 5.0f, 5.0f, 3.2f, 0.0f, 0.0f, 2, 0, 0, 0.0f);
    }
    static CCart PlanOf(int material)
    {
        const float at = material == 0 ? 10.0f : 5.0f;
        CCart plan = Plan(1000, 500, {{at, at, 300.5f, 200.25f}, {at + 300.5f + 4.4f, at, 250, 120.75f}});
        plan.m_nMaterial = material;
        return plan;
    }
    // What a plan of `material` gives when nothing else was computed before.
    struct Result {
        std::vector<CCut> route;
        float cutLength = 0, area = 0, used = 0;
    };
    static Result Compute(int material)
    {
        CCart plan = PlanOf(material);
        Result r;
        plan.CalcMar(&r.route);
        std::vector<CCut> none;
        r.cutLength = plan.CalcCutLength(&none);
        plan.CalcSquareDtl(r.area, r.used);
        return r;
    }
};

}  // namespace

TEST_F(CuttingValuesTest, EachPlanIsComputedWithItsOwnMaterialInAnyOrder)
{
    CScriptedPlatform platform;
    // Each material alone, with the block loaded from the other one first.
    pDB->GetMaterialParam(1);
    const Result board = Compute(0);
    pDB->GetMaterialParam(0);
    const Result veneer = Compute(1);
    ASSERT_FALSE(board.route.empty());
    EXPECT_NEAR(board.route[0].m_fTop, 500 - 10 + 2.2f, 1e-3) << "the board's top trim, half a kerf of 4.4 inside";
    EXPECT_NEAR(veneer.route[0].m_fTop, 5 - 1.6f, 1e-3) << "no top trim: the veneer's first cut is its bottom trim";
    EXPECT_NE(board.used, veneer.used);

    const std::vector<std::vector<int>> orders = {{0, 1}, {1, 0}, {0, 0, 1}, {1, 1, 0, 1}, {1, 0, 1, 0}};
    for (const std::vector<int>& order : orders) {
        std::string name;
        for (int m : order) name += std::to_string(m);
        SCOPED_TRACE("order " + name);
        for (int m : order) {
            const Result r = Compute(m);
            const Result& expected = m == 0 ? board : veneer;
            ExpectRoute(r.route, expected.route);
            EXPECT_FLOAT_EQ(r.cutLength, expected.cutLength);
            EXPECT_FLOAT_EQ(r.area, expected.area);
            EXPECT_FLOAT_EQ(r.used, expected.used);
        }
        // The block holds the values of the material worked on last.
        const CMaterial& last = pDB->m_arMaterial[static_cast<size_t>(order.back())];
        EXPECT_FLOAT_EQ(pDB->m_fWidCut, last.m_fWidCut);
        EXPECT_FLOAT_EQ(pDB->m_fDistBorderTop, last.m_fDistBorderTop);
        EXPECT_FLOAT_EQ(pDB->m_fDistBorderLeft, last.m_fDistBorderLeft);
    }
}

// Computing with a material's values as a value leaves the block alone.
TEST_F(CuttingValuesTest, ValuesGivenAsAValueLeaveTheBlockAlone)
{
    CScriptedPlatform platform;
    pDB->GetMaterialParam(0);
    const CCuttingValues values = pDB->CuttingValuesOf(1);
    EXPECT_FLOAT_EQ(values.m_fWidCut, 3.2f);
    EXPECT_FLOAT_EQ(pDB->m_fWidCut, 4.4f) << "asking for the values loads nothing";

    CCart plan = PlanOf(1);
    std::vector<CCut> byValue, byWindow;
    plan.CalcMar(values, &byValue);
    float area = 0, used = 0;
    plan.CalcSquareDtl(values, area, used);
    std::vector<CCut> none;
    plan.CalcCutLength(values, &none);
    EXPECT_FLOAT_EQ(pDB->m_fWidCut, 4.4f);
    EXPECT_FLOAT_EQ(pDB->m_fDistBorderTop, 10.0f);

    plan.CalcMar(&byWindow);  // the window thread's form takes the material up
    ExpectRoute(byValue, byWindow);
    EXPECT_FLOAT_EQ(pDB->m_fWidCut, 3.2f);
    EXPECT_FLOAT_EQ(pDB->m_fDistBorderTop, 0.0f);

    // An index outside the catalogue gives the block's own values.
    EXPECT_FLOAT_EQ(pDB->CuttingValuesOf(7).m_fWidCut, 3.2f);
}
