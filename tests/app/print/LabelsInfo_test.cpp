// Label sheets (their grid, pagination and one page's primitives), the
// information block of a plan cut several times on a rest, and the page
// header and footer.
#include <gtest/gtest.h>

#include <algorithm>

#include "CLabelSheet.h"
#include "CPrintDocument.h"
#include "CPrintTexts.h"
#include "PrintFixtures.h"

namespace {

using Page = CLabelSheet::Page;

TEST(LabelGrid, LabelsAreFourCharactersWideAndGrowToHoldTheirTexts)
{
    HalfMetrics metrics;
    // Height 100: labels 4 x 50 wide; three lines (25, 100, 25, with 10 at
    // the edges and 5 between) 180 high; rows 20 apart.
    const CLabelSheet::Grid g = CLabelSheet::MakeGrid(2100, 2970, 100, metrics);
    EXPECT_EQ(g.labelWidth, 200);
    EXPECT_EQ(g.labelHeight, 180);
    EXPECT_EQ(g.columns, (2100 - 50) / 200);
    EXPECT_EQ(g.rows, (2970 - 160) / 200);
    // Texts wider than four characters widen the label.
    EXPECT_EQ(CLabelSheet::MakeGrid(2100, 2970, 100, metrics, 300).labelWidth, 320);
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

// Boxes of a page's texts (list coordinates, y downwards) at the metrics.
struct TextBox {
    int left, top, right, bottom;
    std::string text;
};
std::vector<TextBox> Boxes(const KDrawList& list, const KTextMetrics& m)
{
    std::vector<TextBox> boxes;
    for (const KDrawText& t : list.Of<KDrawText>()) {
        const int w = CPrintCanvas::CharCount(t.text) * m.CharAdvance(t.height);
        const int left = t.alignX == KTextAlignX::Left ? t.at.x : t.alignX == KTextAlignX::Right ? t.at.x - w : t.at.x - w / 2;
        boxes.push_back({left, t.at.y, left + w, t.at.y + m.LineHeight(t.height), t.text});
    }
    return boxes;
}

TEST(LabelPage, TextsStayInsideTheirLabelsAtEveryFont)
{
    PrintOrder order;
    order.store.orderName = "Kitchen of the Lindqvist family";
    order.store.lines.push_back(PartLine("Cupboard", "1234", 600, 400));
    CCart plan = Sheet(2800, 2070);
    for (int i = 0; i < 40; ++i) AddPart(plan, Placed(i % 2, 0, 0, 1200.5f, 596.25f));
    order.AddPlan(plan);
    HalfMetrics metrics;
    for (int height : {0, 20, 50, 100}) {
        // A name longer than the page is shortened to its label.
        order.store.orderName = height == 100 ? std::string(200, 'K') : "Kitchen of the Lindqvist family";
        SCOPED_TRACE(height);
        CPrintStyle s;
        s.labelHeight = height;
        s.units.sizeDigits = 2;
        const CPrintDocument doc({kPrintLabels, {0}, 1, "Kitchen", "12/19/26", "05:30:00"}, order.source, s, metrics,
                                 2000, 2870);
        ASSERT_GE(doc.PageCount(), 1);
        for (int p = 1; p <= doc.PageCount(); ++p) {
            const KDrawList page = doc.Page(p);
            const std::vector<TextBox> boxes = Boxes(page, metrics);
            for (size_t i = 0; i < boxes.size(); ++i) {
                const TextBox& a = boxes[i];
                EXPECT_TRUE(a.left >= 0 && a.right <= 2000 && a.top >= 0 && a.bottom <= 2870) << a.text;
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    const TextBox& b = boxes[j];
                    EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                        << a.text << " over " << b.text;
                }
                // No dashed cutting line runs through a text.
                for (const KDrawLine& l : page.Of<KDrawLine>()) {
                    if (l.pen.style != PenStyle::Dash) continue;
                    const bool crosses = l.from.x == l.to.x
                                             ? a.left < l.from.x && l.from.x < a.right &&
                                                   std::min(l.from.y, l.to.y) < a.bottom && a.top < std::max(l.from.y, l.to.y)
                                             : a.top < l.from.y && l.from.y < a.bottom &&
                                                   std::min(l.from.x, l.to.x) < a.right && a.left < std::max(l.from.x, l.to.x);
                    EXPECT_FALSE(crosses) << a.text;
                }
            }
        }
    }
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
    CPrintStyle s;
    s.labelHeight = 100;
    s.units.sizeDigits = 1;
    CPrintJobData job{kPrintLabels, {1}, 1, "Kitchen", "12/19/26", "05:30:00"};
    // A page 500 wide: two labels a row, 208 wide for "400.5 x 300.0" and
    // the plan number; 180 high for the three lines.
    const CPrintDocument doc(job, order.source, s, metrics, 500, 800);
    ASSERT_EQ(doc.PageCount(), 1);
    // The dimensions and the plan's number along the top, the part number
    // without its article, the order under it; the dashed grid; then header
    // and footer.
    EXPECT_EQ(Dump(doc.Page(1)), R"(line 0,100 500,100 dash
text 10,130 h25 L "600.0 x 400.0"
text 198,130 h25 R "2"
text 104,160 h100 C "7"
text 198,265 h25 R "Kitchen"
line 208,120 208,300 dash
text 218,130 h25 L "400.5 x 300.0"
text 406,130 h25 R "2"
text 312,160 h100 C "12"
text 406,265 h25 R "Kitchen"
line 416,120 416,300 dash
line 0,300 500,300 dash
text 10,330 h25 L "600.0 x 400.0"
text 198,330 h25 R "2"
text 104,360 h100 C "7"
text 198,465 h25 R "Kitchen"
line 208,320 208,500 dash
line 0,500 500,500 dash
text 50,10 h30 L ""
rect 169,0,491,61 r10
text 479,10 h40 R "Order:  Kitchen"
text 10,775 h25 L "Date:12/19/26  Time:05:30:00"
text 490,775 h25 R "Nested and printed in Korvo Q-Plan system"
text 250,765 h35 C "1"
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
    CPrintStyle s = CPrintStyle::Current(nullptr);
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

    // The decimals the lists show, also past the options' 6 of a damaged
    // parameter file.
    s.units.sizeDigits = 8;
    s.units.thickDigits = 7;
    CPrintCanvas again(metrics);
    PrintPlanInfo(again, s, {100, -200}, data);
    const auto sizes = again.List().Of<KDrawText>();
    const auto row = std::find_if(sizes.begin(), sizes.end(),
                                  [](const KDrawText& t) { return t.text.starts_with("Sheet dimensions"); });
    ASSERT_TRUE(row != sizes.end() && row + 1 != sizes.end());
    EXPECT_EQ((row + 1)->text, "2800.00000000 x 2070.00000000 x 16.0000000");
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
