// Pages of plans and cutting plans: how many pages a job has and which plans
// each holds, the cells of a page, the scale a plan is printed at (with the
// print scale and the information block), captions, the order's edging
// legend, and parts whose order line is gone.
#include <gtest/gtest.h>

#include "CPlanPage.h"
#include "CPrintDocument.h"
#include "PrintFixtures.h"

namespace {

using Cell = CPlanPage::Cell;

TEST(PlanPagination, PlansPerPageGiveTheirPages)
{
    EXPECT_EQ(CPrintDocument::PlanPageCount(7, 3), 3);
    EXPECT_EQ(CPrintDocument::PlanPageCount(7, 1), 7);
    EXPECT_EQ(CPrintDocument::PlanPageCount(6, 6), 1);
    EXPECT_EQ(CPrintDocument::PlanPageCount(0, 3), 0);
}

TEST(PlanPagination, SixCellsGoDownTheColumnsPortraitAndAlongTheRowsLandscape)
{
    const auto portrait = CPlanPage::Cells(6, 2000, -2970, true, nullptr, nullptr);
    ASSERT_EQ(portrait.size(), 6u);
    EXPECT_EQ(portrait[0], (Cell{0, 0, 1000, -990}));
    EXPECT_EQ(portrait[2], (Cell{0, -1980, 1000, -2970}));
    EXPECT_EQ(portrait[3], (Cell{1000, 0, 2000, -990}));
    const auto landscape = CPlanPage::Cells(6, 2970, -2000, false, nullptr, nullptr);
    EXPECT_EQ(landscape[2], (Cell{1980, 0, 2970, -1000}));
    EXPECT_EQ(landscape[3], (Cell{0, -1000, 990, -2000}));
    // Two plans: one above the other on a portrait page, split by a line.
    std::vector<int> rows, columns;
    const auto two = CPlanPage::Cells(2, 2000, -2971, true, &rows, &columns);
    EXPECT_EQ(two[0], (Cell{0, 0, 2000, -1485}));
    EXPECT_EQ(two[1], (Cell{0, -1485, 2000, -2971}));
    EXPECT_EQ(rows, (std::vector<int>{-1485}));
    EXPECT_TRUE(columns.empty());
}

TEST(PlanScale, PrintScaleIsUsedUnlessThePlanDoesNotFit)
{
    // 2800 x 2070 mm in a cell whose inside is 406 x 400 mm: 0.69 mm of
    // sheet a tenth of a millimetre of paper fits, so 1 : 7.
    const int cw = 60 + 4060, ch = 130 + 4000;
    struct Case {
        int setting, scale;
    };
    for (const Case c : {Case{10, 10}, Case{5, 7}, Case{0, 7}}) {
        const CPlanPage::Fit fit = CPlanPage::FitPlan(2800, 2070, cw, ch, c.setting, false);
        EXPECT_EQ(fit.scale, c.scale) << "setting " << c.setting;
        EXPECT_EQ(fit.width, static_cast<int>(2800 / (c.scale * 0.1)));
    }
}

TEST(PlanScale, InformationBlockGoesWhereItNeedsLessReduction)
{
    // Room below the plan at the fitting scale.
    CPlanPage::Fit fit = CPlanPage::FitPlan(1000, 200, 2000, 2800, 0, true);
    EXPECT_EQ(fit.block, CPlanPage::Fit::Below);
    // A full cell: below needs 2070 / (2000 - 730) -> 1 : 17, beside
    // 2800 / (2900 - 1210) -> 1 : 17 as well: equal factors put it beside.
    fit = CPlanPage::FitPlan(2800, 2070, 2900, 2000, 0, true);
    EXPECT_EQ(fit.block, CPlanPage::Fit::Right);
    EXPECT_EQ(fit.scale, 17);
    // Below needs less: 500 / (800 - 730) -> 72, beside 2800 / (1300 - 1210) -> 312.
    fit = CPlanPage::FitPlan(2800, 500, 1300, 800, 0, true);
    EXPECT_EQ(fit.block, CPlanPage::Fit::Below);
    EXPECT_EQ(fit.scale, 72);
}

TEST(PlanScale, CellsTooSmallForTheBlockKeepAPositiveScale)
{
    // Six plans on a landscape A4 page leave cells of about 990 x 1000: no
    // room for the block either way at any scale.
    for (auto [cw, ch] : {std::pair{990, 700}, std::pair{600, 500}, std::pair{0, 0}, std::pair{-5, 20}}) {
        const CPlanPage::Fit fit = CPlanPage::FitPlan(2800, 2070, cw, ch, 0, true);
        EXPECT_GT(fit.scale, 0) << cw << " x " << ch;
        EXPECT_GE(fit.width, 0);
        EXPECT_GE(fit.height, 0);
    }
}

struct PlanPages : ::testing::Test {
    PrintOrder order;
    HalfMetrics metrics;
    CPrintStyle s;

    PlanPages() { s.structPrint = 467; }
    CPrintDocument Document(int kind, std::vector<int> plans, int perPage, int width = 2100, int height = 2970)
    {
        CPrintJobData job;
        job.kind = kind;
        job.items = std::move(plans);
        job.plansPerPage = perPage;
        job.orderName = "Kitchen";
        job.date = "12/19/26";
        job.time = "05:30:00";
        return CPrintDocument(job, order.source, s, metrics, width, height);
    }
    void AddPlans(int count)
    {
        for (int i = 0; i < count; ++i) {
            CCart plan = Sheet(2800, 2070);
            AddPart(plan, Placed(0, 0, 0, 600, 400));
            order.AddPlan(plan);
        }
    }
    // The plan numbers in the captions of a page.
    static std::vector<std::string> Captions(const KDrawList& page)
    {
        std::vector<std::string> out;
        for (const std::string& t : Texts(page))
            if (t.rfind("Nesting plan No", 0) == 0 || t.rfind("NP No", 0) == 0) out.push_back(t.substr(0, t.find(" Q")));
        return out;
    }
};

TEST_F(PlanPages, SevenPlansThreeAPageGiveThreePagesAndTheFooterCountsThem)
{
    AddPlans(7);
    s.structPrint = CPrintStyle::kNumbers;  // short captions
    const CPrintDocument doc = Document(kPrintPlans, {0, 1, 2, 3, 4, 5, 6}, 3);
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(Captions(doc.Page(1)), (std::vector<std::string>{"Nesting plan No1", "Nesting plan No2", "Nesting plan No3"}));
    EXPECT_EQ(Captions(doc.Page(3)), (std::vector<std::string>{"Nesting plan No7"}));
    EXPECT_TRUE(HasText(doc.Page(3), "3"));
    EXPECT_TRUE(HasText(doc.Page(3), "Date:12/19/26  Time:05:30:00"));
    EXPECT_TRUE(HasText(doc.Page(3), "Nested and printed in Korvo Q-Plan system"));
    EXPECT_TRUE(doc.Page(4).Empty());
    // The same page twice, in any order, is the same page.
    EXPECT_EQ(Dump(doc.Page(2)), Dump(doc.Page(2)));
    // No plans: no pages.
    EXPECT_EQ(Document(kPrintPlans, {}, 1).PageCount(), 0);
}

TEST_F(PlanPages, CaptionShortensToTheCellAndNamesTheRestAndTheScale)
{
    AddPlans(3);
    order.store.plans[2].m_nAmount = 2;
    order.store.plans[2].m_bWaste = 7;
    s.structPrint = CPrintStyle::kScale;  // no sheet dimensions
    s.printScale = 0;
    // A narrow page: 24 characters of 20 are wider than the cell.
    const CPrintDocument doc = Document(kPrintPlans, {2}, 1, 400, 2970);
    const KDrawList page = doc.Page(1);
    EXPECT_TRUE(HasText(page, "NP No3 Q-ty: 2"));
    EXPECT_TRUE(HasText(page, "Rest 7"));
    // 2800 mm into 400 - 60 tenths: 8.2 mm a tenth, 1 : 83.
    EXPECT_TRUE(HasText(page, "1 : 83"));
    // Wide enough, with the sheet's dimensions.
    s.structPrint = CPrintStyle::kSheetSizes;
    EXPECT_TRUE(HasText(Document(kPrintPlans, {0}, 1).Page(1),
                        "Nesting plan No 1 Q-ty: 1 Dimensions:  2800 x 2070 x 16 mm."));
}

TEST_F(PlanPages, EdgingLegendListsTheWholeOrderAndReusesItsPens)
{
    // Six edging materials on parts of two plans; only the first plan is printed.
    for (int e = 0; e < 6; ++e) {
        COrder line = PartLine("- not in article -", std::to_string(10 + e).c_str(), 300, 200);
        line.m_abEdge = {1, 0, 0, 0};
        line.m_anEdge = {10 + e, 0, 0, 0};
        order.store.lines.push_back(line);
    }
    CCart first = Sheet(2800, 2070), second = Sheet(2800, 2070);
    AddPart(first, Placed(1, 0, 0, 300, 200));
    for (int e = 2; e <= 6; ++e) AddPart(second, Placed(e, 300.0f * e, 0, 300, 200));
    order.AddPlan(first);
    order.AddPlan(second);
    EXPECT_EQ(CPlanPage::EdgingLegend(order.source), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    s.structPrint = CPrintStyle::kEdges;
    const KDrawList page = Document(kPrintPlans, {0}, 1).Page(1);
    EXPECT_TRUE(HasText(page, "Edge15"));
    // The legend's lines: 200 long; the sixth in the first one's pen.
    std::vector<KDrawLine> legend;
    for (const KDrawLine& l : page.Of<KDrawLine>())
        if (l.to.x - l.from.x == 200) legend.push_back(l);
    ASSERT_EQ(legend.size(), 6u);
    EXPECT_EQ(legend[5].pen, legend[0].pen);
    EXPECT_NE(legend[1].pen, legend[0].pen);
}

TEST_F(PlanPages, PartWithoutItsOrderLineIsLeftOut)
{
    CCart plan = Sheet(2800, 2070);
    AddPart(plan, Placed(0, 0, 0, 600, 400));
    AddPart(plan, Placed(99, 1000, 0, 600, 400));  // no such line
    order.AddPlan(plan);
    s.structPrint = CPrintStyle::kNumbers;
    const KDrawList page = Document(kPrintPlans, {0}, 1).Page(1);
    EXPECT_TRUE(HasText(page, "7"));
    EXPECT_EQ(page.Of<KDrawPolyline>().size(), 1u);  // one part outline
}

TEST_F(PlanPages, CuttingPlanWithoutRouteShowsOnlyTheSheet)
{
    AddPlans(1);
    const KDrawList page = Document(kPrintCuttingPlans, {0}, 1).Page(1);
    EXPECT_EQ(page.Of<KDrawRect>().size(), 2u);  // the sheet and the header's box
    EXPECT_TRUE(page.Of<KDrawPolyline>().empty());
    EXPECT_FALSE(HasText(page, "7"));
}

TEST_F(PlanPages, CuttingPlanNumbersInBlueAndCutsLabelledWithThePlanMaterialsKerf)
{
    CCart plan = Sheet(2000, 1000);
    AddPart(plan, Placed(0, 0, 0, 600, 1000));
    order.AddPlan(plan, {CCut(1000, 0, 600, 600)});
    order.source.cuttingValues = [](int material) {
        CCuttingValues v;
        v.m_fWidCut = material == 0 ? 3.0f : 9.0f;
        return v;
    };
    s.structPrint = CPrintStyle::kNumbers;
    const KDrawList page = Document(kPrintCuttingPlans, {0}, 1).Page(1);
    bool blueNumber = false;
    for (const KDrawText& t : page.Of<KDrawText>())
        if (t.text == "7") blueNumber = t.colour == KColour{0, 0, 255};
    EXPECT_TRUE(blueNumber);
    EXPECT_TRUE(HasText(page, "  597"));
}

} // namespace
