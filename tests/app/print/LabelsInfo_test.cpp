// Label sheets (their grid, pagination and one page's primitives), the
// information block of a plan cut several times on a rest, and the page
// header and footer.
#include <gtest/gtest.h>

#include "CLabelSheet.h"
#include "CPrintDocument.h"
#include "CPrintTexts.h"
#include "PrintFixtures.h"

namespace {

using Page = CLabelSheet::Page;

TEST(LabelGrid, LabelsAreFourCharactersWideAndRowsTwoMillimetresApart)
{
    HalfMetrics metrics;
    // Height 100: labels 4 x 50 wide, rows 120 apart.
    const CLabelSheet::Grid g = CLabelSheet::MakeGrid(2100, 2970, 100, metrics);
    EXPECT_EQ(g.labelWidth, 200);
    EXPECT_EQ(g.columns, (2100 - 50) / 200);
    EXPECT_EQ(g.rows, (2970 - 100) / 120);
    // A label taller or wider than the page still gives one a page, so a
    // job of labels always ends.
    for (auto [w, h, label] : {std::tuple{2100, 2970, 5000}, std::tuple{40, 90, 20}, std::tuple{0, 0, 0}}) {
        const CLabelSheet::Grid tiny = CLabelSheet::MakeGrid(w, h, label, metrics);
        EXPECT_GE(tiny.PerPage(), 1);
    }
}

TEST(LabelPagination, PlansStartOnNewPagesAndEmptyPlansTakeOne)
{
    PrintOrder order;
    CCart big = Sheet(2800, 2070), empty = Sheet(2800, 2070), full = Sheet(2800, 2070);
    for (int i = 0; i < 65; ++i) AddPart(big, Placed(0, 0, 0, 10, 10));
    for (int i = 0; i < 30; ++i) AddPart(full, Placed(0, 0, 0, 10, 10));
    order.AddPlan(big);
    order.AddPlan(empty);
    order.AddPlan(full);
    order.AddPlan(big);
    EXPECT_EQ(CLabelSheet::Paginate({0, 1, 2, 3}, order.source, 30),
              (std::vector<Page>{{0, 0, 30}, {0, 30, 60}, {0, 60, 65}, {1, 0, 0}, {2, 0, 30}, {3, 0, 30}, {3, 30, 60},
                                 {3, 60, 65}}));
}

TEST(LabelPage, GoldenPage)
{
    PrintOrder order;
    order.store.lines.push_back(PartLine("Cupboard", "12", 600, 400));
    CCart plan = Sheet(2800, 2070);
    AddPart(plan, Placed(0, 0, 0, 600, 400));
    AddPart(plan, Placed(1, 600, 0, 400.5f, 300));
    AddPart(plan, Placed(0, 0, 400, 600, 400));
    order.AddPlan(plan);
    order.AddPlan(plan);
    HalfMetrics metrics;
    CPrintSettings s;
    s.labelHeight = 100;
    s.digitSize = 1;
    CPrintJobData job{kPrintLabels, {1}, 1, "Kitchen", "12/19/26", "05:30:00"};
    // A page 500 wide: two labels of 200 a row.
    const CPrintDocument doc(job, order.source, s, metrics, 500, 800);
    ASSERT_EQ(doc.PageCount(), 1);
    // The part number without its article; the plan's number; the order;
    // the dimensions; the dashed grid; then header and footer.
    EXPECT_EQ(Dump(doc.Page(1)), R"(line 0,100 500,100 dash
text 100,120 h100 C "7"
text 190,120 h25 R "2"
text 190,185 h25 R "Kitchen"
text 10,120 h25 L "600.0 x 400.0"
line 200,120 200,220 dash
text 300,120 h100 C "12"
text 390,120 h25 R "2"
text 390,185 h25 R "Kitchen"
text 210,120 h25 L "400.5 x 300.0"
line 400,120 400,220 dash
line 0,220 500,220 dash
text 100,240 h100 C "7"
text 190,240 h25 R "2"
text 190,305 h25 R "Kitchen"
text 10,240 h25 L "600.0 x 400.0"
line 200,240 200,340 dash
line 0,340 500,340 dash
text 50,10 h30 L ""
rect 169,0,491,61 r10
text 479,10 h40 R "Order:  Kitchen"
text 10,775 h25 L "Date:12/19/26  Time:05:30:00"
text 490,775 h25 R "Nested and printed in Korvo Q-Plan system"
text 250,775 h35 C "1"
)");
}

TEST(PlanInfo, PlanOnARestCutThreeTimes)
{
    PrintOrder order;
    HalfMetrics metrics;
    CPrintCanvas canvas(metrics);
    order.db.m_nUnitSquare = 2;  // square metres
    order.db.m_nDigitSquare = 3;
    order.db.m_nUnitCut = 2;     // metres
    order.db.m_nDigitCut = 1;
    CPrintSettings s = CPrintSettings::Current(nullptr);
    s.docText = 40;
    CPlanInfoData data;
    data.orderName = "Kitchen";
    data.planIndex = 4;
    data.plan = Sheet(2800, 2070, 3);
    data.plan.m_bWaste = 7;
    data.plan.m_fCutLength = 12.5f;
    for (int i = 0; i < 12; ++i) AddPart(data.plan, Placed(0, 0, 0, 500, 500));
    data.material = "Oak";
    const KPoint end = PrintPlanInfo(canvas, s, {100, -200}, data);
    const auto texts = canvas.List().Of<KDrawText>();

    auto value = [&](const std::string& label) {
        for (size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i].text == label) return texts[i + 1].text;
        return std::string("(missing)");
    };
    EXPECT_EQ(value("Order: "), "Kitchen");
    EXPECT_EQ(value("Nesting plan No"), "5 (rest No 7)");
    EXPECT_EQ(value("Quantity:"), "3");
    EXPECT_EQ(value("Material:"), "Oak");
    EXPECT_EQ(value("Q-ty of parts:"), "12 (36)");
    EXPECT_EQ(value("Length of cuts, m:"), "      12.5 (      37.5)");
    // Areas with the threefold total in brackets.
    const std::string area = value("Total square of parts, sq.m:");
    const float a = std::stof(area), total = std::stof(area.substr(area.find('(') + 1));
    EXPECT_NEAR(a, 3.0f, 1e-3);
    EXPECT_NEAR(total, 9.0f, 1e-3);
    // Without rests the "with usable rests:" line stays empty, and the rows
    // are one line of 40 apart: 13 rows less the fibre row, then two lines.
    EXPECT_EQ(value("with usable rests:"), "(missing)");
    for (const KDrawText& t : texts)
        if (t.text == "Q-ty of parts:") {
            EXPECT_EQ(t.at.y, 200 + 11 * 40);
        }
    EXPECT_EQ(end, (KPoint{100, -200 - 14 * 40}));
}

TEST(PageFrame, HeaderBoxesTheOrderAndTheFooterNumbersThePage)
{
    CScriptedPlatform platform;
    HalfMetrics metrics;
    CPrintCanvas canvas(metrics);
    PrintHeaderFooter(canvas, {2100, -2970, 4, "Kitchen", "Oak doors", "01/02/27", "09:08:07"}, 1 | 4);
    EXPECT_EQ(Texts(canvas.List()), (std::vector<std::string>{"Oak doors", "Order:  Kitchen",
                                                               "Date:01/02/27  Time:09:08:07", "Korvo Q-Plan system",
                                                               "4"}));
    const auto box = canvas.List().Of<KDrawRect>();
    ASSERT_EQ(box.size(), 1u);
    // "Order:  Kitchen" is 15 characters of 20 = 300 wide, 40 high.
    EXPECT_EQ(box[0].rect, (KRect{2079 - 300 - 10, 0, 2091, 61}));
    EXPECT_EQ(box[0].radius, 10);
}

} // namespace
