// Deleting nesting plans: parts back to the order lines (times each plan's
// quantity), sheets back to stock, a reserved rest freed, the plans' own rests
// and routes removed, later rests renumbered, the rows renumbered; a plan
// whose rests another order uses stays, with one message per run of refusals.
#include <gtest/gtest.h>

#include "CDataBase.h"
#include "CDeleteNestingPlans.h"
#include "CScriptedPlatform.h"
#include "CVornakApp.h"
#include "PlanDocFakes.h"
#include "RcrStringIds.h"

namespace {
constexpr int kAsk = StrId::AskDelete;
constexpr int kTaken = StrId::RestsUsed;

struct DeletePlansTest : ::testing::Test {
    CScriptedPlatform platform;
    CVornakApp app;
    std::string savedOrder = pDB->m_strOrderName;
    std::vector<CSheet> savedSheets = pDB->m_arSheet;
    std::vector<CSheetWaste> savedRests = pDB->m_arWaste;
    std::vector<CMaterial> savedMaterials = pDB->m_arMaterial;

    DeletePlansTest()
    {
        pDB->m_strOrderName = app.m_strOrderName = "Kitchen";
        pDB->m_arMaterial = {CMaterial("Oak")};
        pDB->m_arSheet.clear();
        pDB->m_arWaste.clear();
        for (int i = 0; i < 3; ++i) app.m_orderParts.push_back(COrder());
        // Five plans, each with its quantity i + 1 and a 1000 mm long sheet
        // whose width tells the plans apart; plan i places a part of line i % 3.
        for (int i = 0; i < 5; ++i) {
            app.m_plans.push_back(MakePlan(1000, 100.0f * (i + 1), {MakePart(i % 3, 0, 0, 10, 10)}, i + 1));
            app.m_routes.push_back({CCut(static_cast<float>(i), 0, 0, 0)});
        }
        app.m_orderInfo.m_nAmCart = 5;
    }
    ~DeletePlansTest() override
    {
        pDB->m_strOrderName = savedOrder;
        pDB->m_arSheet = savedSheets;
        pDB->m_arWaste = savedRests;
        pDB->m_arMaterial = savedMaterials;
    }
    CNestingPlanList Rows()
    {
        CNestingPlanList rows;
        rows.Load(app.m_plans);
        return rows;
    }
    static std::vector<std::string> Numbers(const CNestingPlanList& rows)
    {
        std::vector<std::string> out;
        for (int r = 0; r < rows.RowCount(); ++r) out.push_back(rows.RowAt(r).texts[CNestingPlanList::kNo]);
        return out;
    }
};
}  // namespace

TEST_F(DeletePlansTest, DeletingPlansTwoAndFourGivesPartsAndSheetsBackAndRenumbers)
{
    CSheetWaste ownRest = MakeRest(1, "Kitchen", 0, 0, 300, 200);  // produced by plan 2 (index 1)
    CSheetWaste laterRest = MakeRest(4, "Kitchen", 0, 0, 300, 200);
    laterRest.m_nNumber = 2;
    pDB->m_arWaste = {ownRest, laterRest};
    CNestingPlanList rows = Rows();
    std::vector<bool> selected = {false, true, false, true, false};
    platform.ExpectMessage(kAsk, IDYES);

    CDeleteNestingPlans deleter(app);
    const int current = deleter.DoAction(rows, selected);

    EXPECT_EQ(Numbers(rows), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(current, 1);  // the row before the last deleted one
    ASSERT_EQ(app.m_plans.size(), 3u);
    EXPECT_FLOAT_EQ(app.m_plans[1].m_fWidth, 300);  // plans 1, 3, 5 stay, moved down
    EXPECT_FLOAT_EQ(app.m_plans[2].m_fWidth, 500);
    ASSERT_EQ(app.m_routes.size(), 3u);
    EXPECT_FLOAT_EQ(app.m_routes[2][0].m_fTop, 4);
    EXPECT_EQ(app.m_orderInfo.m_nAmCart, 3);
    // Plan 2 (line 1) was cut twice, plan 4 (line 0) four times.
    EXPECT_EQ(app.m_orderParts[0].m_nAmRemain, 4);
    EXPECT_EQ(app.m_orderParts[1].m_nAmRemain, 2);
    EXPECT_EQ(app.m_orderParts[2].m_nAmRemain, 0);
    ASSERT_EQ(pDB->m_arSheet.size(), 2u);
    EXPECT_FLOAT_EQ(pDB->m_arSheet[0].m_fWidth, 200);
    EXPECT_EQ(pDB->m_arSheet[0].m_nAmount, 2);
    EXPECT_EQ(pDB->m_arSheet[1].m_nAmount, 4);
    // Plan 2's rest is gone; the rest of the last plan now names plan index 2.
    ASSERT_EQ(pDB->m_arWaste.size(), 1u);
    EXPECT_EQ(pDB->m_arWaste[0].m_nNumber, 2);
    EXPECT_EQ(pDB->m_arWaste[0].m_nCart, 2);
}

TEST_F(DeletePlansTest, PlanOnAReservedRestFreesTheRestInsteadOfAddingSheets)
{
    app.m_plans[0].m_bWaste = 7;
    CSheetWaste reserved = MakeRest(-1, "", -1, -1, 1000, 100, "Kitchen");
    reserved.m_fThick = 16;
    reserved.m_nNumber = 7;
    CSheetWaste otherOrders = reserved;  // the same size, reserved by another order: untouched
    otherOrders.m_nNumber = 8;
    otherOrders.m_szOrderUse = "Hall";
    pDB->m_arWaste = {otherOrders, reserved};
    CNestingPlanList rows = Rows();
    std::vector<bool> selected = {true, false, false, false, false};
    platform.ExpectMessage(kAsk, IDYES);

    CDeleteNestingPlans(app).DoAction(rows, selected);

    EXPECT_TRUE(pDB->m_arSheet.empty());
    ASSERT_EQ(pDB->m_arWaste.size(), 2u);
    EXPECT_EQ(pDB->m_arWaste[0].m_szOrderUse, "Hall");
    EXPECT_EQ(pDB->m_arWaste[1].m_szOrderUse, "");
    EXPECT_EQ(app.m_plans.size(), 4u);
}

TEST_F(DeletePlansTest, PlansWhoseRestsOtherOrdersUseStayWithOneMessagePerRunOfRefusals)
{
    struct Case {
        std::vector<bool> selected;
        size_t messages;
        size_t plansLeft;
    };
    // Plans 0, 1 and 3 have rests taken by "Hall"; plan 2 has none.
    const Case cases[] = {
        {{true, true, false, false, false}, 1, 5},  // two taken plans in a row
        {{true, false, true, true, false}, 2, 4},   // taken, deletable, taken
    };
    for (const Case& c : cases) {
        CVornakApp local;
        local.m_strOrderName = "Kitchen";
        local.m_orderParts = app.m_orderParts;
        local.m_plans = app.m_plans;
        local.m_routes = app.m_routes;
        std::vector<CSheetWaste> rests;
        for (int plan : {0, 1, 3}) {
            rests.push_back(MakeRest(plan, "Kitchen", 0, 0, 100, 100, "Hall"));
            rests.back().m_nNumber = plan + 1;
        }
        pDB->m_arWaste = rests;
        CNestingPlanList rows;
        rows.Load(local.m_plans);
        std::vector<bool> selected = c.selected;
        platform.ClearShown();
        platform.ExpectMessage(kAsk, IDYES);
        for (size_t m = 0; m < c.messages; ++m) platform.ExpectMessage(kTaken);
        CDeleteNestingPlans(local).DoAction(rows, selected);
        EXPECT_TRUE(platform.AllExpectedShown());
        std::vector<int> ids = platform.ShownIds();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), kTaken), static_cast<long>(c.messages));
        EXPECT_EQ(local.m_plans.size(), c.plansLeft);
        const KMessage& last = platform.Shown().back();
        EXPECT_EQ(last.text, LoadStr(StrId::RestsUsed) + "Hall" + LoadStr(StrId::CannotDelete));
        EXPECT_EQ(last.icon, MsgIcon::Exclamation);
    }
}

TEST_F(DeletePlansTest, AnsweringNoChangesNothing)
{
    CNestingPlanList rows = Rows();
    std::vector<bool> selected(5, true);
    platform.ExpectMessage(kAsk, IDNO);
    CDeleteNestingPlans deleter(app);
    EXPECT_EQ(deleter.DoAction(rows, selected), -1);
    EXPECT_FALSE(deleter.Asked());
    EXPECT_EQ(rows.RowCount(), 5);
    EXPECT_EQ(app.m_plans.size(), 5u);
    EXPECT_TRUE(pDB->m_arSheet.empty());
}

TEST_F(DeletePlansTest, DeletingEveryPlanAfterSortingLeavesNoRow)
{
    CNestingPlanList rows = Rows();
    rows.Sort(CNestingPlanList::kWidth);  // descending: plans 5, 4, 3, 2, 1
    std::vector<bool> selected(5, true);
    platform.ExpectMessage(kAsk, IDYES);
    CDeleteNestingPlans deleter(app);
    EXPECT_EQ(deleter.DoAction(rows, selected), -1);
    EXPECT_EQ(rows.RowCount(), 0);
    EXPECT_TRUE(app.m_plans.empty());
    EXPECT_TRUE(app.m_routes.empty());
    EXPECT_EQ(app.m_orderInfo.m_nAmCart, 0);
    // Every sheet came back in its own quantity: 1 + 2 + 3 + 4 + 5.
    int sheets = 0;
    for (const CSheet& s : pDB->m_arSheet) sheets += s.m_nAmount;
    EXPECT_EQ(sheets, 15);
    EXPECT_EQ(app.m_orderParts[0].m_nAmRemain, 1 + 4);
}
