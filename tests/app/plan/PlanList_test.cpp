// The rows of the nesting-plan list: their texts, the repair of a plan whose
// material is not in the catalogue, sorting by number and by text, the link
// from a sorted row to its plan, the choice of plans to open, and the small
// drawing of the current plan.
#include <gtest/gtest.h>

#include "CDataBase.h"
#include "CNestingPlanList.h"
#include "CNestingPlanListPreview.h"
#include "CScriptedPlatform.h"
#include "PlanDocFakes.h"
#include "RcrStringIds.h"

namespace {
CCart Plan(float length, float width, int amount, int material, int parts, float use, int fibre = 0)
{
    CCart c = MakePlan(length, width, {}, amount);
    c.m_nMaterial = material;
    c.m_nAmDtl = parts;
    c.m_fUse = use;
    c.m_nFibre = fibre;
    return c;
}

struct PlanListTest : ::testing::Test {
    CScriptedPlatform platform;
    std::vector<CMaterial> savedMaterials = pDB->m_arMaterial;
    int savedSize = pDB->m_nDigitSize, savedThick = pDB->m_nDigitThick;

    PlanListTest()
    {
        pDB->m_arMaterial = {CMaterial("Oak"), CMaterial("birch"), CMaterial("Alder")};
        pDB->m_nDigitSize = 1;
        pDB->m_nDigitThick = 0;
    }
    ~PlanListTest() override
    {
        pDB->m_arMaterial = savedMaterials;
        pDB->m_nDigitSize = savedSize;
        pDB->m_nDigitThick = savedThick;
    }
    static std::vector<int> PlansInRowOrder(const CNestingPlanList& list)
    {
        std::vector<int> plans;
        for (int r = 0; r < list.RowCount(); ++r) plans.push_back(list.PlanOfRow(r));
        return plans;
    }
};
}  // namespace

TEST_F(PlanListTest, RowsShowEveryColumnInItsFormat)
{
    std::vector<CCart> plans = {Plan(2800, 2070, 3, 1, 12, 87.456f), Plan(1830.25f, 1220, 1, 0, 7, 9.5f, 1)};
    CNestingPlanList list;
    EXPECT_FALSE(list.Load(plans));
    ASSERT_EQ(list.RowCount(), 2);
    using T = std::array<std::string, CNestingPlanList::kColumns>;
    EXPECT_EQ(list.RowAt(0).texts, (T{"1", "2800.0", "2070.0", "    3", "16", "with fiber", "birch", "   12", "87.46"}));
    EXPECT_EQ(list.RowAt(1).texts, (T{"2", "1830.2", "1220.0", "    1", "16", "without fiber", "Oak", "    7", "9.50"}));
    EXPECT_TRUE(platform.Shown().empty());

    // Decimals from the parameter block; a damaged value cannot make a monster text.
    KUnitSettings units;
    units.sizeDigits = 3;
    units.thickDigits = 2;
    EXPECT_EQ(CNestingPlanList::FormatRow(1, plans[0], units).texts[1], "2800.000");
    EXPECT_EQ(CNestingPlanList::FormatRow(1, plans[0], units).texts[4], "16.00");
    units.sizeDigits = 100000;
    units.thickDigits = -5;
    EXPECT_EQ(CNestingPlanList::FormatRow(1, plans[0], units).texts[1], "2800.000000000");
    EXPECT_EQ(CNestingPlanList::FormatRow(1, plans[0], units).texts[4], "16");
}

TEST_F(PlanListTest, PlanWithUnknownMaterialGetsMaterialZeroAndOneWarning)
{
    std::vector<CCart> plans = {Plan(100, 100, 1, 7, 1, 1), Plan(100, 100, 1, 2, 1, 1), Plan(100, 100, 1, -1, 1, 1)};
    platform.ExpectMessage(StrId::MsgInvalidFile);
    CNestingPlanList list;
    EXPECT_TRUE(list.Load(plans));
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(platform.Shown()[0].caption, "Nesting Plan");
    EXPECT_EQ(plans[0].m_nMaterial, 0);
    EXPECT_EQ(plans[1].m_nMaterial, 2);
    EXPECT_EQ(plans[2].m_nMaterial, 0);
    EXPECT_EQ(list.RowAt(0).texts[CNestingPlanList::kMaterial], "Oak");
}

TEST_F(PlanListTest, SortingAlternatesDescendingFirstAndKeepsEachRowsPlan)
{
    std::vector<CCart> plans = {Plan(2800, 2070, 3, 1, 12, 9.5f), Plan(1830, 1220, 1, 0, 7, 100),
                                Plan(2440, 1830, 2, 2, 30, 55.25f), Plan(1830, 900, 5, 1, 2, 12)};
    CNestingPlanList list;
    list.Load(plans);
    struct Case {
        int column;
        std::vector<int> plans;  // plan of each row after the sort
    };
    // The direction flips on every sort, whatever the column.
    const Case cases[] = {
        {CNestingPlanList::kLength, {0, 2, 1, 3}},    // descending; equal lengths keep their order
        {CNestingPlanList::kLength, {1, 3, 2, 0}},    // ascending
        {CNestingPlanList::kMaterial, {1, 3, 0, 2}},  // descending, letter case ignored: Oak, birch, Alder
        {CNestingPlanList::kUse, {0, 3, 2, 1}},       // ascending by number: 9.5 before 12 before 100
        {CNestingPlanList::kParts, {2, 0, 1, 3}},     // descending
        {CNestingPlanList::kNo, {0, 1, 2, 3}},        // ascending
    };
    for (const Case& c : cases) {
        list.Sort(c.column);
        EXPECT_EQ(PlansInRowOrder(list), c.plans) << "column " << c.column;
        for (int r = 0; r < list.RowCount(); ++r) EXPECT_EQ(list.RowOfPlan(list.PlanOfRow(r)), r);
    }
    EXPECT_EQ(list.PlanOfRow(4), -1);
    EXPECT_EQ(list.PlanOfRow(-1), -1);
    EXPECT_EQ(list.RowOfPlan(9), -1);
}

TEST_F(PlanListTest, OpeningTakesOnlyPlansNotOpenInListOrder)
{
    std::vector<CCart> plans = {Plan(100, 100, 1, 0, 1, 1), Plan(300, 100, 1, 0, 1, 1), Plan(200, 100, 1, 0, 1, 1)};
    CNestingPlanList list;
    list.Load(plans);
    list.Sort(CNestingPlanList::kLength);  // rows: plans 1, 2, 0
    std::vector<uint16_t> open = {2};
    EXPECT_TRUE(CNestingPlanList::IsOpen(2, open));
    EXPECT_FALSE(CNestingPlanList::IsOpen(1, open));
    EXPECT_TRUE(CNestingPlanList::CanOpenAll(3, open));

    // Rows 2 and 0 and 1 selected (as given, any order): plans in list order, the open one skipped.
    EXPECT_EQ(list.TakeForOpening({2, 0, 1}, open), (std::vector<uint16_t>{1, 0}));
    EXPECT_EQ(open, (std::vector<uint16_t>{2, 1, 0}));
    EXPECT_FALSE(CNestingPlanList::CanOpenAll(3, open));
    EXPECT_TRUE(list.TakeForOpening({0, 1, 2}, open).empty());
    EXPECT_EQ(open.size(), 3u);
    EXPECT_TRUE(list.TakeForOpening({}, open).empty());
}

TEST(PlanListPreviewTest, SheetFillsTheAreaAndPartsSitFromTheLowerLeftCorner)
{
    // 210 x 110 area: s = min(100 / 1000, 200 / 2000) = 0.1 (the length's when equal).
    const CCart plan = MakePlan(2000, 1000, {MakePart(0, 0, 0, 1000, 500), MakePart(0, 1005, 503, 333, 99)});
    const auto rects = CNestingPlanListPreview::Layout(plan, 210, 110);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ((std::array<int, 4>{rects[0].left, rects[0].top, rects[0].right, rects[0].bottom}),
              (std::array<int, 4>{5, 5, 205, 105}));
    EXPECT_EQ((std::array<int, 4>{rects[1].left, rects[1].top, rects[1].right, rects[1].bottom}),
              (std::array<int, 4>{5, 55, 105, 105}));
    // Truncated towards zero: 100.5 -> 100, 133.8 -> 133, 60.2 -> 60, 50.3 -> 50.
    EXPECT_EQ((std::array<int, 4>{rects[2].left, rects[2].top, rects[2].right, rects[2].bottom}),
              (std::array<int, 4>{105, 45, 138, 55}));
    // A narrow area scales by the width instead.
    EXPECT_EQ(CNestingPlanListPreview::Layout(plan, 1000, 110)[0].right, 205);
    // Nothing to scale: nothing drawn, no division by zero.
    EXPECT_TRUE(CNestingPlanListPreview::Layout(MakePlan(0, 1000, {}), 210, 110).empty());
    EXPECT_TRUE(CNestingPlanListPreview::Layout(plan, 8, 8).empty());
}
