// Rules of the nesting run around the engine: the 300-part limit of a plan,
// the fast-nesting advice, the maximum-cut filter of the grouping, a group
// with rests but no sheet, plan merging, the closing texts.
#include "NestingRunFixture.h"
#include "RcrStringIds.h"

namespace {

class NestingRunRulesTest : public NestingRunTest {
protected:
    void SetUp() override
    {
        m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, kOak, 5), CSheet(2800, 2070, 16, 0, kPine, 5)};
        m_db.m_bWasteNest = 0;
    }
};

TEST_F(NestingRunRulesTest, APlanKeepsAtMost300PartsAndGivesTheRestBack)
{
    m_lines = {Line("T", "Tray", 20, 20, 16, kOak, 301)};
    m_platform.ExpectMessage(StrId::MsgFastOn, IDNO);
    m_platform.ExpectMessage(StrId::MsgTooManyParts, IDOK);
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    EXPECT_TRUE(m_platform.AllExpectedShown());
    ASSERT_EQ(m_plans.size(), 1u);
    EXPECT_EQ(m_plans[0].m_nAmDtl, 300);
    EXPECT_EQ(m_lines[0].m_nAmRemain, 1);
    EXPECT_EQ(m_platform.Shown().back().text.rfind("Parts Nos are not nested: T - Tray.\n", 0), 0u);
    EXPECT_EQ(m_platform.Shown()[1].icon, MsgIcon::Stop);
}

TEST_F(NestingRunRulesTest, ExactlyThreeHundredPartsBringNoMessage)
{
    m_lines = {Line("T", "Tray", 20, 20, 16, kOak, 300)};
    m_platform.ExpectMessage(StrId::MsgFastOn, IDNO);
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    ASSERT_EQ(m_plans.size(), 1u);
    EXPECT_EQ(m_plans[0].m_nAmDtl, 300);
    EXPECT_EQ(m_lines[0].m_nAmRemain, 0);
}

TEST_F(NestingRunRulesTest, FastNestingAdviceChangesTheStoredOption)
{
    m_db.m_bNestQuick = 1;
    m_lines = {Line("1", "Desk", 300, 200, 16, kOak, 150)};
    m_platform.ExpectMessage(StrId::MsgFastOff, IDYES);
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    EXPECT_EQ(m_db.m_bNestQuick, 0);
    EXPECT_EQ(m_platform.Shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(m_platform.Shown()[0].helpId, 0);
    EXPECT_TRUE(std::filesystem::exists(m_work.Path() / CDataBase::kParamFile));
    EXPECT_EQ(m_lines[0].m_nAmRemain, 0);
}

// The grouping's cut-length filter judges each group by its own material:
// Oak allows cuts of 1000 only, Pine has no limit, and the Pine line of 1500
// after an Oak group must still be nested.
TEST_F(NestingRunRulesTest, CutLengthFilterUsesTheGroupsOwnMaterial)
{
    m_db.m_arMaterial[kOak].m_bCutMax = 1;
    m_db.m_arMaterial[kOak].m_fCutMax = 1000;
    m_lines = {Line("1", "Desk", 400, 300, 16, kOak, 2), Line("2", "Desk", 1500, 400, 16, kPine, 2)};
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    EXPECT_EQ(m_groups, 2);
    EXPECT_EQ(m_lines[0].m_nAmRemain, 0);
    EXPECT_EQ(m_lines[1].m_nAmRemain, 0);
}

TEST_F(NestingRunRulesTest, LinesBeyondTheMaterialsCutLengthStayUnplaced)
{
    m_db.m_arMaterial[kOak].m_bCutMax = 1;
    m_db.m_arMaterial[kOak].m_fCutMax = 1000;
    m_lines = {Line("1", "Desk", 1200, 300, 16, kOak, 1), Line("2", "Desk", 400, 300, 16, kOak, 1)};
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    EXPECT_EQ(m_lines[0].m_nAmRemain, 1);
    EXPECT_EQ(m_lines[1].m_nAmRemain, 0);
}

// No sheet matches, but a rest does and rests follow the sheets: the sheet
// budget has no sheet area to divide by and must begin no fresh sheet.
TEST_F(NestingRunRulesTest, RestsWithoutAnySheetStillTakeTheParts)
{
    m_db.m_arSheet.clear();
    m_db.m_arWaste = {Rest(3, 1200, 800, 16, kOak)};
    m_db.m_bWasteNest = 1;
    m_db.m_bWasteNestPrior = 0;
    m_lines = {Line("1", "Desk", 400, 300, 16, kOak, 4)};
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    ASSERT_EQ(m_plans.size(), 1u);
    EXPECT_EQ(m_plans[0].m_bWaste, 3);
    EXPECT_EQ(m_plans[0].m_fLength, 1200);
    EXPECT_EQ(m_db.m_arWaste[0].m_szOrderUse, "Kitchen");
    EXPECT_EQ(m_lines[0].m_nAmRemain, 0);
    EXPECT_EQ(CNestGroupRunner::SheetBudget(1000, 0), INT_MIN + 1);
}

TEST_F(NestingRunRulesTest, SheetsAreTakenFromTheEntryThatWasOffered)
{
    // An equal entry with no sheets left comes first in the catalogue.
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, kOak, 0), CSheet(2800, 2070, 16, 0, kOak, 2)};
    m_lines = {Line("1", "Desk", 400, 300, 16, kOak, 2)};
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 0);
    EXPECT_EQ(m_db.m_arSheet[1].m_nAmount, 1);
}

CCart PlanOf(int stock, int rest, float use, std::vector<int> ids, int amount = 1)
{
    CCart c;
    c.m_nStock = stock;
    c.m_bWaste = rest;
    c.m_fUse = use;
    c.m_nAmount = amount;
    c.m_nAmDtl = static_cast<int>(ids.size());
    for (size_t k = 0; k < ids.size(); ++k) c.m_dtl[k].m_nId = ids[k];
    return c;
}

TEST(NestingRunMerge, OnlyConsecutiveIdenticalPlansMerge)
{
    std::vector<CCart> plans = {
        PlanOf(0, 0, 80, {1, 2}, 2),  // from an earlier run
        PlanOf(0, 0, 80, {1, 2}),     // identical: merges into the first
        PlanOf(0, 0, 80, {2, 1}),     // other sequence of lines
        PlanOf(0, 0, 80, {2, 1}),     // identical to the one before
        PlanOf(0, 4, 80, {2, 1}),     // a rest of the same index is other stock
        PlanOf(0, 0, 80.5f, {2, 1}),  // other use
        PlanOf(0, 0, 80, {1, 2}),     // equal to the first, but not consecutive
    };
    std::vector<std::pair<int, int>> removed;
    EXPECT_EQ(CNestingRun::MergePlans(plans, [&](int r, int k) { removed.emplace_back(r, k); }), 2);
    ASSERT_EQ(plans.size(), 5u);
    EXPECT_EQ(plans[0].m_nAmount, 3);
    EXPECT_EQ(plans[1].m_nAmount, 2);
    EXPECT_EQ(plans[2].m_bWaste, 4);
    EXPECT_EQ(plans[4].m_nAmount, 1);
    EXPECT_EQ(removed, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));
}

TEST_F(NestingRunRulesTest, RestsOfAMergedEarlierPlanFollowItsPlan)
{
    m_db.m_bAmountCart = 1;
    m_plans = {PlanOf(0, 0, 80, {0}), PlanOf(0, 0, 80, {0}), PlanOf(1, 0, 50, {0})};
    m_info.m_nAmCart = 3;
    CSheetWaste r1 = Rest(1, 500, 400, 16, kOak), r2 = Rest(2, 500, 400, 16, kOak);
    r1.m_szOrder = r2.m_szOrder = "Kitchen";
    r1.m_nCart = 1;
    r2.m_nCart = 2;
    m_db.m_arWaste = {r1, r2};
    m_lines = {Line("1", "Desk", 400, 300, 18, kOak, 1)};  // no stock: nothing new
    m_platform.ExpectMessage(StrId::MsgNoStock, IDNO);
    RunNesting();
    ASSERT_EQ(m_plans.size(), 2u);
    EXPECT_EQ(m_plans[0].m_nAmount, 2);
    EXPECT_EQ(m_db.m_arWaste[0].m_nCart, 0);
    EXPECT_EQ(m_db.m_arWaste[1].m_nCart, 1);
    EXPECT_EQ(m_info.m_nAmCart, 2);
}

TEST(NestingRunTexts, DurationCountsSecondsMinutesAndHours)
{
    CScriptedPlatform platform;
    EXPECT_EQ(CNestingRun::DurationText(7), "Duration of nesting:  7 second");
    EXPECT_EQ(CNestingRun::DurationText(65), "Duration of nesting:  1 minute  5 second");
    EXPECT_EQ(CNestingRun::DurationText(3725), "Duration of nesting:  1 hour  2 minute  5 second");
    EXPECT_EQ(CNestingRun::DurationText(25 * 3600 + 1), "Duration of nesting:  1 hour  0 minute  1 second");
}

TEST(NestingRunTexts, ClosingQuestionWithoutMissingParts)
{
    CScriptedPlatform platform;
    std::vector<COrder> lines(1);
    lines[0].m_nAmRemain = 0;
    EXPECT_EQ(CNestingRun::FinalQuestionText(lines), "Nesting is completed. View nesting plan(s)?");
}

}  // namespace

namespace {

// The stock is booked by identity on the files as they are at the run's end:
// another workstation added a sheet kind in front and changed an amount.
TEST_F(NestingRunRulesTest, StockIsBookedOnTheFilesAsTheyAreNow)
{
    m_db.m_arWaste = {Rest(3, 1200, 800, 16, kOak)};
    m_db.m_bWasteNest = 1;
    m_db.m_bWasteNestPrior = 1;
    ASSERT_EQ(m_db.WriteSheet(), 1);
    ASSERT_EQ(m_db.WriteWaste(), 1);
    {
        CDataBase other;
        other.m_strPathDb = m_db.m_strPathDb;
        ASSERT_EQ(other.UpdateSheet([](std::vector<CSheet>& s) {
                      s.insert(s.begin(), CSheet(1000, 500, 18, 0, kOak, 4));
                      s[2].m_nAmount = 7;  // the Pine sheets
                  }),
                  1);
        ASSERT_EQ(other.UpdateWaste([](std::vector<CSheetWaste>& w) {
                      CSheetWaste theirs = w[0];
                      theirs.m_nNumber = 8;
                      w.insert(w.begin(), theirs);
                  }),
                  1);
    }
    m_lines = {Line("1", "Desk", 1100, 700, 16, kOak, 1), Line("2", "Desk", 2000, 1500, 16, kOak, 1)};
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    CNestingRun run(m_db, Order(), m_user, m_state);
    run.Run();
    EXPECT_EQ(run.WriteResults().sheets, 1);
    EXPECT_EQ(run.WriteResults().rests, 1);
    CDataBase check;
    check.m_strPathDb = m_db.m_strPathDb;
    ASSERT_EQ(check.ReadSheet(), 1);
    ASSERT_EQ(check.ReadWaste(), 1);
    ASSERT_EQ(check.m_arSheet.size(), 3u);
    EXPECT_EQ(check.m_arSheet[0].m_nAmount, 4) << "their new kind is not counted down";
    EXPECT_EQ(check.m_arSheet[1].m_nAmount, 4) << "one Oak sheet taken";
    EXPECT_EQ(check.m_arSheet[2].m_nAmount, 7) << "their change stays";
    ASSERT_EQ(check.m_arWaste.size(), 2u);
    EXPECT_EQ(check.m_arWaste[0].m_szOrderUse, "") << "their rest";
    EXPECT_EQ(check.m_arWaste[1].m_nNumber, 3);
    EXPECT_EQ(check.m_arWaste[1].m_szOrderUse, "Kitchen");
}

TEST(NestingRunBooking, SheetsAndRestsAreFoundByIdentity)
{
    const CSheet oak(2800, 2070, 16, 0, 1, 5);
    const CSheet pine(2800, 2070, 16, 0, 2, 5);
    std::vector<CSheet> sheets = {pine, CSheet(2800, 2070, 16, 0, 1, 0), oak};
    // Taken at index 0 when Oak was first; now an empty Oak entry comes first.
    CNestingRun::BookSheets(sheets, {{0, oak}, {2, oak}, {5, CSheet(100, 100, 16, 0, 9, 1)}});
    EXPECT_EQ(sheets[0].m_nAmount, 5) << "other stock at the old index";
    EXPECT_EQ(sheets[1].m_nAmount, 0) << "the empty equal entry is passed over";
    EXPECT_EQ(sheets[2].m_nAmount, 3);

    CSheetWaste rest;
    rest.m_fLength = 900;
    rest.m_nNumber = 4;
    CSheetWaste sameNumberOtherSize = rest;
    sameNumberOtherSize.m_fLength = 300;
    std::vector<CSheetWaste> rests = {sameNumberOtherSize, rest};
    CNestingRun::BookRests(rests, {{0, rest}}, "Kitchen");
    EXPECT_EQ(rests[0].m_szOrderUse, "");
    EXPECT_EQ(rests[1].m_szOrderUse, "Kitchen");
}

}  // namespace

// Two groups of materials with different kerfs and trims, in either order:
// each plan's used area is its own material's; the worker leaves the
// parameter block alone and the end of the run loads the last group's
// material into it.
class NestingRunMaterialsTest : public NestingRunRulesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NestingRunMaterialsTest, EachGroupNestsWithItsOwnMaterialsCuttingValues)
{
    const int first = GetParam() ? kOak : kPine, second = GetParam() ? kPine : kOak;
    m_db.m_arMaterial[kPine] = CMaterial("Pine", 1.0f, 0, 5, 5, 5, 3.2f, 0, 0, 0, 0, 0, 0);
    m_db.m_fWidCut = 9;
    m_db.m_fDistBorderTop = 20;
    m_lines = {Line("1", "Desk", 600.5f, 300.25f, 16, first, 3), Line("2", "Desk", 600.5f, 300.25f, 16, second, 3)};
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    EXPECT_EQ(m_db.WriteSheet(), 1);
    EXPECT_EQ(m_db.WriteWaste(), 1);
    CNestingRun run(m_db, Order(), m_user, m_state);
    run.Nest();  // the worker's part
    EXPECT_FLOAT_EQ(m_db.m_fWidCut, 9.0f) << "the worker leaves the block alone";
    EXPECT_FLOAT_EQ(m_db.m_fDistBorderTop, 20.0f);
    run.Finish();
    ASSERT_EQ(m_plans.size(), 2u);
    for (const CCart& plan : m_plans) {
        SCOPED_TRACE("material " + std::to_string(plan.m_nMaterial));
        float area = 0, used = 0;
        plan.CalcSquareDtl(m_db.CuttingValuesOf(plan.m_nMaterial), area, used);
        EXPECT_NEAR(plan.m_fUse, 100.0f * used / (plan.m_fLength * plan.m_fWidth), 1e-3);
        const float trim = plan.m_nMaterial == kOak ? 10.0f : 5.0f;
        for (int i = 0; i < plan.m_nAmDtl; ++i) EXPECT_GE(plan.m_dtl[static_cast<size_t>(i)].m_fX, trim);
    }
    EXPECT_NE(m_plans[0].m_fUse, m_plans[1].m_fUse);
    // The end of the run, on the window thread, loads the last group's material.
    EXPECT_FLOAT_EQ(m_db.m_fWidCut, m_db.m_arMaterial[static_cast<size_t>(second)].m_fWidCut);
    EXPECT_FLOAT_EQ(m_db.m_fDistBorderTop, m_db.m_arMaterial[static_cast<size_t>(second)].m_fDistBorderTop);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, NestingRunMaterialsTest, ::testing::Bool());
