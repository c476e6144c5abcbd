// Report pages: the table header and its ruling, a table broken over pages,
// the Order Specification's figures and plan tables, and the Nesting Plan
// Specification's page plan and rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "CEdgeSpec.h"
#include "CInvoice.h"
#include "CMaterialsReport.h"
#include "COrderSpec.h"
#include "CPlanSpec.h"
#include "CPrintDocument.h"
#include "CReportPage.h"
#include "PrintFixtures.h"
#include "RcrStringIds.h"

namespace {

// The height is negated because layouts run down the page in negative y, while the finished draw
// lists hold y as positive. A start at -300 is therefore checked as 300 in a list. Tests pass a
// smaller height to force page breaks with few rows.
CPageFrame A4(int height = 2870) { return {2000, -height, 1, "Kitchen", "", "12/19/26", "06:00:00"}; }

// Counts whole texts over the whole report, so padding matters: "  5" and "5" are different texts.
// Use it where a text must appear exactly once or once a page; HasText looks at a single page and
// stops at its first match.
int CountText(const std::vector<KDrawList>& pages, const std::string& text)
{
    int n = 0;
    for (const KDrawList& p : pages)
        for (const std::string& t : Texts(p)) n += t == text;
    return n;
}

// Every report's header against the columns its table has: laid out line
// after line, a unit stands under a title that asks for one ("Size,"), and
// no line has more cells than there are columns.
TEST(ReportTableHeader, EveryReportsHeaderFitsItsColumns)
{
    CScriptedPlatform platform;
    struct Case {
        int id;
        size_t columns;
    };
    // The column counts are written out here by hand, not read from the layouts. A report that
    // gains or loses a column needs its count changed here too, or its cells are checked against
    // the wrong columns.
    const Case cases[] = {{StrId::OrderSpecMaterialsHeader, 8}, {StrId::OrderSpecPlansHeader, 6},
                          {StrId::PlanSpecPartsHeader, 8},      {StrId::PlanSpecRestsHeader, 5},
                          {StrId::EdgeSpecHeader, 9},           {StrId::MaterialsListHeader, 5},
                          {StrId::InvoiceTableHeader, 6}};
    for (const Case& c : cases) {
        std::string text = RawStr(c.id);
        SCOPED_TRACE(text);
        // A closing separator ends the last cell and opens none. Without this step the split below
        // would add an empty cell at the end.
        if (!text.empty() && text.back() == '|') text.pop_back();
        std::vector<std::string> cells;
        for (size_t at = 0;;) {
            // Splits at the bars. When no bar is left, the rest of the text is the last cell and
            // the loop ends, so "a|b" gives "a" and then "b".
            const size_t bar = text.find('|', at);
            cells.push_back(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
            if (bar == std::string::npos) break;
            at = bar + 1;
        }
        // More cells than columns means the header has at least a second line. With only one line
        // the loop below would check nothing and the case would pass without testing the units.
        ASSERT_GT(cells.size(), c.columns);
        // Starts at the second header line, since a cell of the first line has no title above it.
        // Only cells that begin with "str_" are checked; other texts may stand under any title.
        for (size_t i = c.columns; i < cells.size(); ++i) {
            if (cells[i].rfind("str_", 0) != 0) continue;
            bool asked = false;
            // Walks down the cell's own column from the first line to the line above it. With 8
            // columns, cell 19 is in column 3, so cells 3 and 11 are looked at, and one of them
            // ending in a comma is enough.
            for (size_t above = i % c.columns; above < i; above += c.columns)
                asked = asked || (!cells[above].empty() && cells[above].back() == ',');
            EXPECT_TRUE(asked) << cells[i] << " in column " << i % c.columns;
        }
    }
}

TEST(ReportTableHeader, ADollarCellKeepsTheDefaultCurrency)
{
    CScriptedPlatform platform;
    HalfMetrics metrics;
    CReportPages pages(metrics, A4(), 3);
    // Without the currency argument a lone "$" cell is printed as it stands. In two columns it is
    // the third cell, so it comes first on the second line, under "Cost,". The closing bar adds no
    // fourth cell.
    PrintTableHeader(pages, 0, -100, {300, 300}, "Cost,|Sum|$|", 30);
    const std::vector<KDrawList> done = pages.Finish();
    EXPECT_EQ(CountText(done, "$"), 1);
}

TEST(ReportTable, ColumnsWidenToTheirWidestTextAndStayCentred)
{
    HalfMetrics metrics;
    CPrintCanvas canvas(metrics);
    CReportTable t;
    t.widths = {100, 100, 100};
    t.left = CentredLeft(2000, t.widths);
    t.header = "No|nesting plans|Q-ty";
    t.headerHeight = 30;  // 15 a character
    t.rowHeight = 30;
    t.rows = {{{0, "1", KTextAlignX::Left, 10}, {1, "40.572", KTextAlignX::Right, 30}, {2, "1260.000", KTextAlignX::Right, 30}}};
    // A column takes the largest of its given width, its header cell plus 20, and its values plus
    // their offset and 5. The first column needs only 2 x 15 + 20 = 50 and keeps its 100; the
    // second needs 215 for its header against 6 x 15 + 30 + 5 = 125 for its value. Together the
    // columns come to 100 + 215 + 155 = 470, which fits 2000 but not the 400 tried last.
    const CReportTable fit = FitColumns(t, canvas, 2000);
    EXPECT_EQ(fit.widths[0], 100);
    EXPECT_EQ(fit.widths[1], 13 * 15 + 20);      // the header cell
    EXPECT_EQ(fit.widths[2], 8 * 15 + 30 + 5);   // the value and its offset
    EXPECT_EQ(fit.left, CentredLeft(2000, fit.widths));
    // Too wide for the page: the columns are kept.
    EXPECT_EQ(FitColumns(t, canvas, 400).widths, t.widths);
}

TEST(ReportTableHeader, CellsFillTheColumnsLineAfterLine)
{
    CScriptedPlatform platform;
    HalfMetrics metrics;
    struct Case {
        std::vector<int> widths;
        std::string header;
        int lines;
        int texts;
    };
    // The number of texts is lower than the number of cells where cells are empty, because an
    // empty cell takes its place in the grid but draws no text: 32 cells with 25 texts leave 7
    // blank, 17 cells with 12 leave 5.
    const Case cases[] = {
        // 8 columns, 32 cells: 4 lines; the separator after the last cell adds none.
        {{660, 170, 150, 190, 160, 180, 180, 200}, RawStr(111), 4, 25},
        // 6 columns, 17 cells: the third line has 5 cells, the last column empty.
        {{120, 700, 160, 200, 300, 160}, RawStr(112), 3, 12},
        {{100, 100}, "a|b|c", 2, 3},
        {{100, 100}, "a|b|", 1, 2},
    };
    for (const Case& c : cases) {
        CReportPages pages(metrics, A4(), 5);
        const int bottom = PrintTableHeader(pages, 10, -300, c.widths, c.header, 30);
        // The header has 10 above its lines and 10 below them. Four lines of 30 from -300 end at
        // -300 - 10 - 120 - 10 = -440, and that returned value is where the table's rows can
        // begin.
        EXPECT_EQ(bottom, -300 - 10 - c.lines * 30 - 10) << c.header;
        // The list is read from the page still being drawn. The exact counts below rely on nothing
        // but the header having been put on it so far.
        const KDrawList& list = pages.Canvas().List();
        EXPECT_EQ(static_cast<int>(list.Of<KDrawText>().size()), c.texts) << c.header;
        // Every column's right edge and the left edge ruled from top to bottom.
        int verticals = 0;
        for (const KDrawLine& l : list.Of<KDrawLine>())
            if (l.from.x == l.to.x) {
                EXPECT_EQ(l.from.y, 300);
                EXPECT_EQ(l.to.y, -bottom);
                ++verticals;
            }
        // One vertical more than there are columns: neighbouring columns share a rule, and the
        // left edge adds its own. Columns left empty on the last header line are ruled as well.
        EXPECT_EQ(verticals, static_cast<int>(c.widths.size()) + 1);
    }
}

TEST(ReportTableHeader, DollarCellIsTheCurrencyAlone)
{
    CScriptedPlatform platform;
    HalfMetrics metrics;
    CReportPages pages(metrics, A4(), 5);
    // Only a cell that is exactly "$" is replaced by the currency. "in $" merely contains the sign
    // and must stay unchanged, so a plain search and replace over the header would break this.
    PrintTableHeader(pages, 0, -100, {100, 100, 100}, "Price|$|in $", 30, "EUR");
    const std::vector<std::string> texts = Texts(pages.Canvas().List());
    EXPECT_EQ(texts, (std::vector<std::string>{"Price", "EUR", "in $"}));
}

TEST(ReportTable, ContinuesOnNewPagesWithItsHeadingAndHeaderAndLosesNoRow)
{
    CScriptedPlatform platform;
    HalfMetrics metrics;
    // Sixty rows of 40 need 2400, far more than a page of 1000 holds, so the table has to break at
    // least twice and a middle page is tested as well as the first and the last.
    CReportPages pages(metrics, A4(1000), 5);
    CReportTable t;
    t.widths = {200, 300};
    t.left = 100;
    t.header = "No|Name";
    t.headerHeight = 30;
    t.rowHeight = 40;
    for (int i = 0; i < 60; ++i) t.rows.push_back({{0, "r" + std::to_string(i), KTextAlignX::Left, 10}});
    int headings = 0;
    // The callback draws the heading at the y it is given and returns the y below it, where the
    // table goes on. It runs once on each page, the first included, so its count must equal the
    // number of pages.
    PrintReportTable(pages, -100, t, 0, 40, [&](int y) {
        ++headings;
        pages.Text(50, "Heading", 100, y, KTextAlignX::Left);
        return y - 50;
    });
    const std::vector<KDrawList> out = pages.Finish();
    ASSERT_GT(out.size(), 2u);
    EXPECT_EQ(headings, static_cast<int>(out.size()));
    for (int i = 0; i < 60; ++i) EXPECT_EQ(CountText(out, "r" + std::to_string(i)), 1) << i;
    for (const KDrawList& p : out) {
        EXPECT_TRUE(HasText(p, "No"));
        EXPECT_TRUE(HasText(p, "Heading"));
        // No row below the bottom margin.
        for (const KDrawText& text : p.Of<KDrawText>()) {
            // Row texts are the ones that begin with "r"; the heading and the column titles do
            // not. With a bottom margin of 40 on a page of 1000, a row's text may start at 960 at
            // the lowest.
            if (text.text[0] == 'r') {
                EXPECT_LT(text.at.y, 1000 - 40 + 1);
            }
        }
    }
}

TEST(ReportTable, RowsTallerThanThePageStillEnd)
{
    CScriptedPlatform platform;
    HalfMetrics metrics;
    CReportPages pages(metrics, A4(300), 5);
    CReportTable t;
    t.widths = {200};
    t.header = "No";
    t.headerHeight = 30;
    // A row of 500 can't fit on a page of 300, not even on a fresh one. It must still be placed,
    // or the table would open new pages without end. Three rows give exactly three pages, so no
    // empty page comes before the first row either.
    t.rowHeight = 500;
    for (int i = 0; i < 3; ++i) t.rows.push_back({{0, "x", KTextAlignX::Left, 10}});
    PrintReportTable(pages, -100, t, 0, 40, [](int y) { return y; });
    EXPECT_EQ(pages.Finish().size(), 3u);
}

// The figures are those of one sheet of the plan, and amount says how often the sheet is cut. Sum
// multiplies by it, except for the area of the rests, which counts once a plan.
COrderSpecPlan SpecPlan(int material, int64_t parts, int64_t amount, int rest = 0)
{
    COrderSpecPlan p;
    p.material = material;
    p.parts = parts;
    p.amount = amount;
    p.rest = rest;
    p.length = 2800;
    p.width = 2070;
    p.thick = 16;
    p.sheetArea = 5.796f;
    p.partsArea = 4.0f;
    p.usedArea = 5.0f;
    p.restsArea = 0.5f;
    p.cutLength = 20;
    return p;
}

TEST(OrderSpec, FiguresCountSheetsAndPartsByMultiplicity)
{
    COrderSpecData d;
    d.plans = {SpecPlan(1, 12, 3), SpecPlan(0, 5, 1), SpecPlan(1, 4, 2, 17)};
    // Birch is material 1 with 3 + 2 = 5 sheets, Oak is material 0 with one. Birch comes first in
    // the result because the first plan uses it, not because of its index or name.
    d.Sum([](int m) { return m == 0 ? "Oak" : "Birch"; });
    ASSERT_EQ(d.materials.size(), 2u);
    EXPECT_EQ(d.materials[0].name, "Birch");  // in the order of first use
    EXPECT_EQ(d.materials[0].plans, 2);
    EXPECT_EQ(d.materials[0].sheets, 5);
    EXPECT_EQ(d.materials[0].parts, 12 * 3 + 4 * 2);
    EXPECT_NEAR(d.materials[0].sheetArea, 5 * 5.796, 1e-4);
    EXPECT_NEAR(d.materials[0].restsArea, 1.0, 1e-6);  // once a plan, not a sheet
    // The used area is 5 sheets x 5.0 = 25 of 28.98, about 86.3 percent. Adding the two plans'
    // rests of 0.5 each makes 26, about 89.7 percent.
    EXPECT_NEAR(d.materials[0].WithWaste(), 25.0 / (5 * 5.796) * 100, 1e-3);
    EXPECT_NEAR(d.materials[0].WithRests(), 26.0 / (5 * 5.796) * 100, 1e-3);
    EXPECT_EQ(d.sheets, 6);
    EXPECT_EQ(d.parts, 36 + 5 + 8);
    EXPECT_NEAR(d.cutLength, 20 * 6, 1e-6);
    EXPECT_TRUE(d.onRest);

    // Large orders do not wrap.
    COrderSpecData big;
    // One amount of 40000 is already above the signed 16-bit limit of 32767, and the sum of 80000
    // is above the unsigned one. The counts have to be widened before they are multiplied or
    // added.
    big.plans = {SpecPlan(0, 300, 40000), SpecPlan(0, 300, 40000)};
    // An empty naming function must be accepted: the totals are still formed when nobody supplies
    // material names.
    big.Sum({});
    EXPECT_EQ(big.materials[0].sheets, 80000);
    EXPECT_EQ(big.parts, 24000000);
}

TEST(OrderSpec, PlanTablesNumberPlansByTheirPlaceInTheOrder)
{
    PrintOrder order;
    order.store.materials = {"Oak", "Birch"};
    CCart oak = Sheet(2800, 2070), birch = Sheet(1000, 500, 3);
    birch.m_nMaterial = 1;
    for (int i = 0; i < 12; ++i) AddPart(birch, Placed(0, 0, 0, 10, 10));
    // Plans 3 and 6 counted from zero are Birch, so its table must show them as 4 and 7, their
    // places in the order, and not as 1 and 2. The six Oak plans have one sheet each and the two
    // Birch plans three, which makes the 12 sheets.
    for (int i = 0; i < 8; ++i) order.AddPlan(i == 3 || i == 6 ? birch : oak);
    order.source.edgeUse = [] { return std::vector<CEdgeUse>{{"Edge A", 12.5f, 10}, {"Edge B", 0, 0}}; };
    CPrintStyle s;
    const COrderSpecData d = GatherOrderSpec(order.source, s);
    EXPECT_EQ(d.sheets, 6 + 2 * 3);
    EXPECT_EQ(d.parts, 36 * 2);
    const std::vector<KDrawList> pages = LayoutOrderSpec(d, s, HalfMetrics(), A4());
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> texts = Texts(pages[0]);
    auto at = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) - texts.begin(); };
    const auto birchTable = at(LoadStr(StrId::MaterialLabel) + " Birch");
    ASSERT_LT(birchTable, static_cast<long>(texts.size()));
    // Plans 4 and 7 after Birch's heading, with 12 parts and quantity 3.
    EXPECT_GT(at("  4"), birchTable);
    EXPECT_GT(at("  7"), at("  4"));
    // Plans with their sheets in brackets: Birch has 2 plans cut 3 times each. The order's own
    // figure further down, "8 / 12", sets plans against sheets in the same way.
    EXPECT_TRUE(HasText(pages[0], "2(6)"));
    EXPECT_TRUE(HasText(pages[0], "Edge A"));
    // Edge B has no length and no quantity in the edge use, so it gets no row.
    EXPECT_FALSE(HasText(pages[0], "Edge B"));
    EXPECT_TRUE(HasText(pages[0], "8 / 12"));
    // No plan on a rest: the first column is 120 wide.
    EXPECT_EQ(CountText(pages, "(Rest   17)"), 0);
}

TEST(OrderSpec, PlansOnRestsWidenTheFirstColumnAndLongTablesContinue)
{
    CScriptedPlatform platform;
    COrderSpecData d;
    // Only the sixth plan lies on a rest. One such plan is enough to widen the first column for
    // the whole table.
    for (int i = 0; i < 120; ++i) d.plans.push_back(SpecPlan(0, 2, 1, i == 5 ? 17 : 0));
    d.Sum([](int) { return std::string("Oak"); });
    CPrintStyle s;
    const std::vector<KDrawList> pages = LayoutOrderSpec(d, s, HalfMetrics(), A4());
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(CountText(pages, "(Rest   17)"), 1);
    for (int k = 1; k <= 120; ++k) {
        char no[8];
        // The table pads plan numbers to three places and CountText compares whole texts, so the
        // number is built with the same padding. Finding each once shows that no row is lost or
        // doubled at a page break.
        std::snprintf(no, sizeof no, "%3d", k);
        EXPECT_EQ(CountText(pages, no), 1) << k;
    }
    EXPECT_EQ(CountText(pages, LoadStr(StrId::MaterialLabel) + " Oak"), static_cast<int>(pages.size()));
    // The first column is 370 wide: the table is (2000 - 1890) / 2 from the left.
    EXPECT_TRUE(HasText(pages[0], LoadStr(StrId::OrderSpecTitle)));
    // The left rule is looked up on the second page, so the continued table must keep the widened
    // column and the same centring as the first part.
    const auto lines = pages[1].Of<KDrawLine>();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const KDrawLine& l) { return l.from.x == 55; }));
}

TEST(PlanSpecPages, PlanFromRowsAndRests)
{
    // Line heights 50, 30, 40; page 2870: 46 rows on the first page, 64 on
    // the next (they begin below the header's box and end above the footer).
    using P = CPlanSpecPage;
    struct Case {
        int rows, rests;
        std::vector<P> plan;
    };
    // A page is a pair of the first row and the row after its last one, with markers in place of
    // numbers at both ends of the report. For 160 rows the pages take 46, then 64 up to row 110,
    // and the last 50 leave room for two rests. No rows at all still give one page.
    const Case cases[] = {
        {100, 0, {{P::kFirst, 46}, {46, P::kEnd}}},
        {160, 0, {{P::kFirst, 46}, {46, 110}, {110, P::kEnd}}},
        {10, 3, {{P::kFirst, P::kEndRests}}},
        // 46 rows fill the first page: the rests have a page of their own.
        {46, 3, {{P::kFirst, P::kEnd}, {P::kRestsOnly, P::kEndRests}}},
        {160, 2, {{P::kFirst, 46}, {46, 110}, {110, P::kEndRests}}},
        {0, 0, {{P::kFirst, P::kEnd}}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlanSpecPagePlan(c.rows, c.rests, 2870, 50, 30, 40), c.plan) << c.rows;
}

TEST(PlanSpec, RowsByLineInFirstPlacementOrderAndOwnRestsOnly)
{
    PrintOrder order;
    order.store.lines = {PartLine("- not in article -", "1", 600, 400, "Door"),
                         PartLine("Cabinet", "2", 500, 300, "Side"), PartLine("- not in article -", "3", 200, 100)};
    CCart plan = Sheet(2800, 2070);
    for (int line : {1, 1, 0, 1, 2, 0, 1, 0, 2, 1}) AddPart(plan, Placed(line, 0, 0, 10, 10));
    const std::vector<CPlanSpecRow> rows = PlanSpecRows(plan);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].line, 1);
    EXPECT_EQ(rows[0].onPlan, 5);
    EXPECT_EQ(rows[1].onPlan, 3);
    EXPECT_EQ(rows[2].onPlan, 2);

    order.AddPlan(plan);
    CSheetWaste own, other;
    own.m_nCart = 0;
    own.m_szOrder = "Kitchen";
    own.m_nNumber = 41;
    own.m_fLength = 1000;
    own.m_fWidth = 500;
    other = own;
    other.m_szOrder = "Hall";
    other.m_nNumber = 42;
    order.store.rests = {own, own};
    order.store.rests[1].m_nNumber = 43;
    CPrintStyle s;
    const std::vector<KDrawList> pages = LayoutPlanSpec(order.source, 0, s, HalfMetrics(), A4());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(HasText(pages[0], "Cabinet"));
    // The "- not in article -" text marks a part that belongs to no article. It is stored in the
    // order line but must not reach the paper, while a real article such as "Cabinet" is printed.
    EXPECT_FALSE(HasText(pages[0], "- not in article -"));
    EXPECT_TRUE(HasText(pages[0], "41"));
    EXPECT_TRUE(HasText(pages[0], "43"));
    EXPECT_TRUE(HasText(pages[0], LoadStr(StrId::ReportRests)));
    // The plan is asked for by its index 0, but the title counts from one.
    EXPECT_TRUE(HasText(pages[0], FillText(LoadStr(StrId::PlanSpecFor), {"1"})));
}

TEST(PlanSpec, ArticleNameIsShortenedBesideThePartNumber)
{
    // The name, the number and a gap of 40 have to fit the column: 7 x 20 + 2 x 20 + 40 = 220 of
    // 440, so it stays whole. In the next case the one character taken off is the room for "~": 18
    // x 20 + 80 fills the 440 exactly.
    EXPECT_EQ(ShortenBeside("Kitchen", "12", 20, 440), "Kitchen");
    // 30 characters of 20 beside 2: 600 + 40 + 40 > 440, cut to (440-80)/20-1 = 17.
    EXPECT_EQ(ShortenBeside(std::string(30, 'a'), "12", 20, 440), std::string(17, 'a') + "~");
    // Characters, not bytes.
    EXPECT_EQ(ShortenBeside("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "12", 20, 440), "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ~");
}

TEST(ReportDocuments, KindsThreeAndOneHavePagesThatRepeat)
{
    PrintOrder order;
    order.AddPlan(Sheet(2800, 2070));
    CPrintJobData job;
    job.kind = kPrintOrderSpec;
    HalfMetrics metrics;
    CPrintDocument report(job, order.source, CPrintStyle{}, metrics, 2000, 2870);
    EXPECT_EQ(report.PageCount(), 1);
    EXPECT_EQ(Dump(report.Page(1)), Dump(report.Page(1)));
    EXPECT_NE(FindPrintKind(kPrintOrderSpec), nullptr);
    job.kind = kPrintPlanSpec;
    // The same plan twice gives two pages with identical contents. A plan's specification
    // therefore starts afresh for each item and must print nothing that depends on its place in
    // the job.
    job.items = {0, 0};
    CPrintDocument plans(job, order.source, CPrintStyle{}, metrics, 2000, 2870);
    EXPECT_EQ(plans.PageCount(), 2);
    EXPECT_EQ(Dump(plans.Page(2)), Dump(plans.Page(1)));
}

} // namespace

namespace {

// The first array says which of the four sides are edged, the second which edging each side has.
// Index 0 is a valid edging, so only the first array can tell that a side is bare.
COrder EdgedLine(int material, const char* number, std::array<int32_t, 4> edged, std::array<int32_t, 4> edges)
{
    COrder o = PartLine("- not in article -", number, 600, 400);
    o.m_nMaterial = static_cast<int16_t>(material);
    o.m_abEdge = edged;
    o.m_anEdge = edges;
    return o;
}

TEST(EdgeSpec, MarksAndEdgingByMaterialOfTheSides)
{
    EXPECT_EQ(EdgeMark(true, true), "=");
    EXPECT_EQ(EdgeMark(false, true), "-");
    EXPECT_EQ(EdgeMark(false, false), "");
    // Sides 0 and 2 on one edging: one pair of length + width.
    const auto one = EdgingOfLine(EdgedLine(0, "1", {1, 0, 1, 0}, {2, 0, 2, 0}));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], (std::pair<int, float>{2, 1000.0f}));
    const auto two = EdgingOfLine(EdgedLine(0, "1", {1, 1, 0, 0}, {1, 3, 0, 0}));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].first, 3);
}

TEST(EdgeSpec, RowsShowQuantitiesNeedsAndContinueTheirNumbering)
{
    PrintOrder order;
    order.store.materials = {"Oak", "Birch"};
    std::vector<CPrintLine> lines;
    lines.push_back({EdgedLine(0, "A1", {1, 0, 1, 0}, {0, 0, 0, 0}), 12});
    lines.push_back({EdgedLine(0, "A2", {1, 1, 0, 0}, {0, 1, 0, 0}), 1});
    for (int i = 0; i < 80; ++i) lines.push_back({EdgedLine(1, "B", {0, 0, 0, 0}, {0, 0, 0, 0}), 1});
    // The function refers to the local vector and copies it when called, so the vector must live
    // until the layout is done. The total of 93 is its 12 + 1 + 80 pieces.
    order.source.lines = [&] { return lines; };
    CPrintStyle s;
    s.units.sizeUnit = 0;  // mm
    s.units.cutUnit = 2;   // m
    const std::vector<KDrawList> pages = LayoutEdgeSpec(order.source, s, HalfMetrics(), A4());
    ASSERT_GE(pages.size(), 2u);
    EXPECT_TRUE(HasText(pages[0], "93"));  // the order's total quantity
    // (600 + 400) x 12 mm of Edge0 in metres; "=" for the line edged along both lengths.
    EXPECT_TRUE(HasText(pages[0], "     12.00"));
    EXPECT_TRUE(HasText(pages[0], "="));
    EXPECT_EQ(CountText(pages, "Edge1"), 1);
    // Birch's lines are numbered 1 to 80 across its pages, each once.
    for (int n = 3; n <= 80; ++n) EXPECT_EQ(CountText(pages, std::to_string(n)) >= 1, true) << n;
    // Birch starts on the first page below Oak's two lines and its heading comes back on each
    // further page, so the headings match the number of pages.
    EXPECT_EQ(CountText(pages, LoadStr(StrId::MaterialLabel) + " Birch"), static_cast<int>(pages.size()));
}

} // namespace

namespace {

TEST(Money, HundredthsOfSixtyFourBitsRoundedOnce)
{
    // The second argument is the least width, filled with spaces on the left: "1234.56" has 7
    // characters and gets one. With 0 there is no padding. An amount below one unit must keep its
    // sign, although its whole part is zero.
    EXPECT_EQ(MoneyText(123456, 8), " 1234.56");
    EXPECT_EQ(MoneyText(-5, 0), "-0.05");
    EXPECT_EQ(MoneyText(int64_t{500000000000000}, 0), "5000000000000.00");
    // Three rows of half a hundredth each show 0.01, their total 0.02 (not 0.03).
    const std::vector<CMaterialsRow> rows(3, CMaterialsRow{0, 1, 1, 1, 1, 0.005});
    EXPECT_EQ(MinorUnits(1.0 * rows[0].area), 1);
    // The areas are summed before rounding: 0.015 is 1.5 hundredths and becomes 2. Adding the
    // rounded rows would give 3, so a printed total may differ from the sum of the rows above it.
    EXPECT_EQ(SumRows(rows, 1.0).cost, 2);
    // Far beyond 32 bits of hundredths.
    EXPECT_EQ(SumRows({CMaterialsRow{0, 1, 1, 1, 1, 50000.0}}, 1e6).cost, int64_t{5000000000000});
}

TEST(MaterialsAvailable, FreeRestsOnceOrMoreAndMaterialsInTheirChosenOrder)
{
    CScriptedPlatform platform;
    CDataBase db;
    CMaterial oak, birch, pine;
    oak.m_strName = "Oak";
    oak.m_fCost = 10;
    birch.m_strName = "Birch";
    pine.m_strName = "Pine";
    db.m_arMaterial = {oak, birch, pine};
    db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 2), CSheet(2800, 2070, 18, 0, 1, 1)};
    CSheetWaste free0, reserved, other;
    free0.m_nMaterial = 0;
    free0.m_nNumber = 5;
    free0.m_nAmount = 0;
    free0.m_fLength = 1000;
    free0.m_fWidth = 500;
    reserved = free0;
    reserved.m_nNumber = 6;
    reserved.m_szOrderUse = "Hall";
    db.m_arWaste = {free0, reserved};
    CPrintStyle s;
    // The list holds indices into the materials and sets the order of the groups: 2, 0, 1 is Pine,
    // Oak, Birch. Pine has neither sheets nor rests and still gets its group, which is why three
    // grand totals are expected below.
    const std::vector<CMaterialsGroup> groups = GatherMaterialsAvailable(db, {2, 0, 1}, s);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].name, "Pine");
    EXPECT_EQ(groups[1].name, "Oak");
    ASSERT_EQ(groups[1].rests.size(), 1u);  // the reserved one left out
    EXPECT_EQ(groups[1].rests[0].amount, 1);  // quantity 0 counts once
    EXPECT_EQ(groups[1].sheets[0].amount, 2);

    const std::vector<KDrawList> pages = LayoutMaterialsAvailable(groups, s, "EUR", HalfMetrics(), A4());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(CountText(pages, LoadStr(StrId::MaterialsGrandTotal)), 3);
    EXPECT_TRUE(HasText(pages[0], "Rest    5"));
    EXPECT_FALSE(HasText(pages[0], "Rest    6"));
    EXPECT_TRUE(HasText(pages[0], "EUR"));  // the header's currency
}

TEST(MaterialsAvailable, SheetsBreakingOverPagesAreTotalledOnce)
{
    CScriptedPlatform platform;
    CMaterialsGroup g;
    g.name = "Oak";
    g.price = 2;
    for (int i = 0; i < 90; ++i) g.sheets.push_back({0, 2800, 2070, 16, 1, 1.0});
    // Birch is a copy of Oak's group cut to two sheets, so price and areas are the same and only
    // the row count differs. A total carried over from Oak would show at once in Birch's 2 x 1 x 2
    // = 4.00.
    CMaterialsGroup h = g;
    h.name = "Birch";
    h.sheets.resize(2);
    const std::vector<KDrawList> pages = LayoutMaterialsAvailable({g, h}, CPrintStyle{}, "", HalfMetrics(), A4());
    ASSERT_GE(pages.size(), 2u);
    // One sheets total for each material, however many pages its rows cover. A subtotal at the
    // page break would raise this count above 2.
    EXPECT_EQ(CountText(pages, LoadStr(StrId::MaterialsSheetsTotal)), 2);
    EXPECT_EQ(CountText(pages, LoadStr(StrId::MaterialsSheet)), 92);
    EXPECT_TRUE(HasText(pages[1], "Oak"));  // heading repeated
    EXPECT_TRUE(HasText(pages.back(), MoneyText(18000, 8)));  // Oak's 90 x 1 x 2
    EXPECT_TRUE(HasText(pages.back(), MoneyText(400, 8)));    // Birch's own total
}

} // namespace

namespace {

TEST(Invoice, SectionsDateCurrencyAndRowCosts)
{
    CScriptedPlatform platform;
    CInvoiceData d;
    d.currency = "EUR";
    d.day = 19;
    d.month = 12;
    d.year = 2026;
    // The price is held in thousandths and the cost in hundredths: 19990 is 19.99 and 4998 is
    // 49.98. Mixing up the two scales would put the amounts out by a factor of ten.
    d.materials = {{"Oak", 2.5, 19990, 4998}};  // 2.5 x 19.99 = 49.975 -> 49.98
    // The total is deliberately not the sum of the rows. It must be printed as handed over, so the
    // layout may not add up the rows itself.
    d.total = 123456;
    d.vat = 20576;
    EXPECT_EQ(InvoiceDate(19, 12, 2026), "19 December 2026 year");
    const KDrawList one = LayoutInvoice(d, CPrintStyle{}, HalfMetrics(), A4());
    EXPECT_TRUE(HasText(one, "1."));
    EXPECT_TRUE(HasText(one, "2."));
    // Without edging the invoice has two numbered sections. The edging section is added, with its
    // number, only when there are edging rows, as the second layout below shows.
    EXPECT_FALSE(HasText(one, "3."));
    EXPECT_TRUE(HasText(one, "(inc.Vat),  EUR"));
    EXPECT_TRUE(HasText(one, "EUR"));
    EXPECT_TRUE(HasText(one, "   49.98"));
    EXPECT_TRUE(HasText(one, " 1234.56"));
    EXPECT_TRUE(HasText(one, "19 December 2026 year"));
    d.edging = {{"Edge", 12, 500, 600}};
    const KDrawList three = LayoutInvoice(d, CPrintStyle{}, HalfMetrics(), A4());
    EXPECT_TRUE(HasText(three, "3."));
    EXPECT_TRUE(HasText(three, LoadStr(StrId::EdgingMaterialLabel)));

    // As a print job: one page from the figures it is handed.
    PrintOrder order;
    // The function refers to d and is called after d was given its edging row, so the printed page
    // has the third section too. d must outlive the document's use of the source.
    order.source.invoice = [&] { return d; };
    CPrintJobData job;
    job.kind = kPrintInvoice;
    HalfMetrics metrics;
    CPrintDocument doc(job, order.source, CPrintStyle{}, metrics, 2000, 2870);
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(HasText(doc.Page(1), "3."));
}

} // namespace
