// The status of order: the filter and the tree by article, the part fields,
// the order totals, and the advanced sums of sheets, edging and cuts.
#include <gtest/gtest.h>

#include "CStatusOrderModel.h"
#include "CVornakApp.h"
#include "OrderEditTestSupport.h"
#include "OrderStatusTestSupport.h"

namespace {

// Checks what the order status models derive from SetUp's four part lines in three articles.
// SetFromOrder takes the totals and Init the lines; SetFilter then rebuilds m_parts from the lines
// it is given, Tree groups these under the article nodes, and ShowLine copies one of them into the
// part fields. The advanced tests pass the same app object to CStatusOrderAdvModel::Compute, which
// also needs the material and edging catalogue of the database.
const std::string kLoose = "- not in article -";

// Takes the line by value, so the caller's copy stays as it was. A remainder of 0 makes the line
// fully nested; anything left makes it not nested.
COrder Nested(COrder line, int remain)
{
    line.m_nAmRemain = remain;
    return line;
}

class StatusOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Lines and plans refer to the catalogue by index: 0 is Chipboard, 1 is MDF.
        base.db.m_arMaterial = {CMaterial("Chipboard"), CMaterial("MDF")};
        // Quantity 3, required 6 and remainder 2 all differ, so a field filled from the wrong one
        // shows up.
        COrder shelf = Line("Table", "2", 3);
        shelf.m_szName = "Shelf";
        shelf.m_fThick = 18;
        shelf.m_byFibre = 1;
        shelf.m_nAmAll = 6;
        shelf.m_nMaterial = 1;
        // The two Table lines have parts left and the other two have none, so each filter passes
        // two lines and empties at least one article.
        app.m_orderParts = {Nested(Line(kLoose, "1", 2), 0), Nested(Line("Table", "1"), 1), Nested(shelf, 2),
                            Nested(Line("Chair", "1"), 0)};
        app.m_articles = {{}, {}, {}};
        app.m_articles[0].m_szName = "Table";
        app.m_articles[0].m_nAmount = 2;
        app.m_articles[1].m_szName = "Chair";
        app.m_articles[2].m_szName = "Stool";  // no lines
        app.m_orderInfo.m_nAmount = 3;
        app.m_plans = {PlanOf({0}), PlanOf({3})};
        model.SetFromOrder(app);
        model.Init(app.m_orderParts);
    }

    // part.line is an index into the filtered m_parts, not into the app's lines, so the model must
    // still have the filter under which the node was made.
    static std::vector<std::string> Numbers(const CStatusOrderModel::TopNode& node, const CStatusOrderModel& m)
    {
        std::vector<std::string> out;
        for (const auto& part : node.parts) out.push_back(m.m_parts[static_cast<size_t>(part.line)].m_szNumber);
        return out;
    }

    OrderStatusDatabase base;
    CVornakApp app;
    CStatusOrderModel model;
};

TEST_F(StatusOrder, CommandSetsOrderTotalsWithoutMultiplicity)
{
    EXPECT_EQ(model.m_nMultiplicity, 3);
    // The sum is 7: neither the order quantity 3 nor the two Tables multiply it.
    EXPECT_EQ(model.m_nPartCount, 2 + 1 + 3 + 1);
    EXPECT_EQ(model.m_nPlanCount, 2);
    EXPECT_EQ(model.m_nShow, CStatusOrderModel::kShowAll);
    ASSERT_EQ(model.m_arArticles.size(), 3u);
    // One entry for each top node: the loose lines and three articles.
    EXPECT_EQ(model.m_arExpanded, (std::vector<uint8_t>{0, 0, 0, 0}));

    app.m_plans.clear();
    model.SetFromOrder(app);
    EXPECT_EQ(model.m_nPlanCount, 0);
}

TEST_F(StatusOrder, TreeHasEveryArticleNodeWithItsLinesUnderEachFilter)
{
    struct Case {
        int show;
        // Table keeps both lines in the second row because 1 and 2 parts remain; the lines with
        // remainder 0 move to the third.
        std::vector<std::vector<std::string>> numbers;  // loose, Table, Chair, Stool
    } cases[] = {
        {CStatusOrderModel::kShowAll, {{"1"}, {"1", "2"}, {"1"}, {}}},
        {CStatusOrderModel::kShowNotNested, {{}, {"1", "2"}, {}, {}}},
        {CStatusOrderModel::kShowNested, {{"1"}, {}, {"1"}, {}}},
    };
    for (const Case& c : cases) {
        model.SetFilter(c.show, app.m_orderParts);
        const auto tree = model.Tree();
        // A node stays even when its lines are filtered out, which lets the checks below address
        // nodes by position.
        ASSERT_EQ(tree.size(), 4u) << c.show;
        EXPECT_EQ(tree[0].text, kLoose);
        EXPECT_EQ(tree[1].text, "Table");
        EXPECT_EQ(tree[3].text, "Stool");
        for (size_t i = 0; i < tree.size(); ++i) EXPECT_EQ(Numbers(tree[i], model), c.numbers[i]) << c.show << i;
    }
}

TEST_F(StatusOrder, FilterShowsTheFirstPassingLineOrZerosWhenNonePasses)
{
    // The first line that passes is Table "1", with quantity 1 and remainder 1; the loose line
    // before it is skipped.
    model.SetFilter(CStatusOrderModel::kShowNotNested, app.m_orderParts);
    EXPECT_EQ(model.m_nQuantity, 1);
    EXPECT_EQ(model.m_nNotNested, 1);

    // Every line partly nested: nothing counts as nested.
    for (COrder& line : app.m_orderParts) line.m_nAmRemain = 1;
    // The lines are passed again because their remainders changed after the last call.
    model.SetFilter(CStatusOrderModel::kShowNested, app.m_orderParts);
    EXPECT_TRUE(model.m_parts.empty());
    for (const auto& node : model.Tree()) EXPECT_TRUE(node.parts.empty()) << node.text;
    EXPECT_EQ(model.m_fThick, 0);
    EXPECT_EQ(model.m_strFibre, "");
    EXPECT_EQ(model.m_nQuantity, 0);
    EXPECT_EQ(model.m_nTotal, 0);
    EXPECT_EQ(model.m_nNotNested, 0);
}

TEST_F(StatusOrder, SelectedLineFillsThePartFieldsAndOtherIndexesLeaveThem)
{
    // The index counts in m_parts; with no line filtered out yet, 2 is the shelf.
    model.ShowLine(2);
    EXPECT_EQ(model.m_fThick, 18);
    EXPECT_EQ(model.ThickText(), "18.0");
    EXPECT_EQ(model.m_strFibre, "Widthwise");
    EXPECT_EQ(model.m_nQuantity, 3);
    EXPECT_EQ(model.m_nTotal, 6);
    EXPECT_EQ(model.m_nNotNested, 2);
    model.ShowLine(-1);  // an article node
    // 9 is past the four lines, so the shelf's values must stay.
    model.ShowLine(9);
    EXPECT_EQ(model.m_nQuantity, 3);
    EXPECT_EQ(model.m_strFibre, "Widthwise");
}

TEST_F(StatusOrder, PartNodeTextAndExpansionKeptAcrossFilters)
{
    EXPECT_EQ(CStatusOrderModel::PartText(model.m_parts[2]), "2 - Shelf [  600 x   300, MDF]");
    // The flags follow the order of the tree nodes: loose, Table, Chair, Stool.
    model.SetExpanded({false, true, false, true});
    model.SetFilter(CStatusOrderModel::kShowNested, app.m_orderParts);
    const auto tree = model.Tree();
    EXPECT_FALSE(tree[0].expanded);
    EXPECT_TRUE(tree[1].expanded);
    EXPECT_FALSE(tree[2].expanded);
    EXPECT_TRUE(tree[3].expanded);
    // Once set, 1 means collapsed and 2 expanded; 0 is the value before the tree has reported its
    // state.
    EXPECT_EQ(model.m_arExpanded, (std::vector<uint8_t>{1, 2, 1, 2}));
}

TEST_F(StatusOrder, AdvancedGroupsPlansBySizeThicknessAndMaterialOnly)
{
    CCart a = PlanOf({}, 2);
    a.m_fLength = 2800;
    a.m_fWidth = 2070;
    a.m_fThick = 16;
    CCart b = a;  // other fibre, on a rest: still the same group
    b.m_nAmount = 3;
    b.m_nFibre = 1;
    b.m_bWaste = 5;
    CCart c = a;  // other material
    c.m_nMaterial = 1;
    c.m_nAmount = 1;
    CCart d = a;  // turned: another size
    d.m_fLength = 2070;
    d.m_fWidth = 2800;
    // The MDF plan stands between the two that belong together, so grouping has to look past the
    // plan just before. The groups keep the order of their first plan: 2 + 3 = 5 sheets, then 1,
    // then 2.
    app.m_plans = {a, c, b, d};
    // One route entry for each plan.
    app.m_routes.assign(4, {});
    CStatusOrderAdvModel adv;
    adv.Compute(app);
    ASSERT_EQ(adv.m_sheets.size(), 3u);
    EXPECT_EQ(adv.m_sheets[0].material, " 2800 x  2070 x 16.0 mm, Chipboard");
    EXPECT_EQ(adv.m_sheets[0].quantity, 5);
    EXPECT_EQ(adv.m_sheets[1].material, " 2800 x  2070 x 16.0 mm, MDF");
    EXPECT_EQ(adv.m_sheets[1].quantity, 1);
    EXPECT_EQ(adv.m_sheets[2].quantity, 2);
    // Plans without parts have no cuts.
    EXPECT_EQ(adv.m_fCutLength, 0);
    EXPECT_EQ(adv.CutLengthText(), "      0.00");
    // The order's plans are left as they were.
    EXPECT_EQ(app.m_plans[0].m_nAmount, 2);
}

TEST_F(StatusOrder, AdvancedCutLengthCountsEachPlanTimesItsQuantity)
{
    CCart plan = PlanOf({0}, 3);
    plan.m_fLength = 2800;
    plan.m_fWidth = 2070;
    plan.m_fThick = 16;
    plan.m_dtl[0].m_fLength = 600;
    plan.m_dtl[0].m_fWidth = 300;
    // Measuring changes the plan it is called on, so the expected length comes from a copy and the
    // original keeps 0.
    CCart copy = plan;
    const float once = copy.CalcCutLength(nullptr);
    ASSERT_GT(once, 0);
    app.m_plans = {plan};
    app.m_routes.assign(1, {});
    CStatusOrderAdvModel adv;
    adv.Compute(app);
    EXPECT_NEAR(adv.m_fCutLength, 3.0 * once, 1e-3);
    EXPECT_EQ(app.m_plans[0].m_fCutLength, 0);  // measured on a copy

    app.m_plans.clear();
    app.m_routes.clear();
    // The same model is computed again, so the results of the first run must not remain.
    adv.Compute(app);
    EXPECT_TRUE(adv.m_sheets.empty());
    EXPECT_EQ(adv.m_fCutLength, 0);
}

TEST_F(StatusOrder, AdvancedEdgingListsOnlyUsedEdgingWithLengthAndSides)
{
    // The unused edging lies in the middle: ABS 1 has catalogue index 2 but result row 1.
    base.db.m_arEdge = {CEdge("PVC 2", 0, 0), CEdge("Unused", 0, 0), CEdge("ABS 1", 0, 0)};
    // Without an allowance the lengths are plain part sides.
    for (CEdge& edge : base.db.m_arEdge) edge.m_fAllowance = 0;
    app.m_orderInfo.m_nAmount = 1;
    app.m_articles.clear();
    COrder line = Line(kLoose, "1", 2);
    // The flag decides whether a side is edged, as index 0 is a real edging: the third side has
    // index 0 but must not count for PVC 2.
    line.m_abEdge = {1, 1, 0, 1};
    line.m_anEdge = {0, 0, 0, 2};
    app.m_orderParts = {line};
    CStatusOrderAdvModel adv;
    adv.Compute(app);
    ASSERT_EQ(adv.m_edges.size(), 2u);
    EXPECT_EQ(adv.m_edges[0].name, "PVC 2");
    EXPECT_EQ(adv.m_edges[0].length, "      2.40 [  4]");  // 2 parts x 2 sides x 600 mm
    EXPECT_EQ(adv.m_edges[1].name, "ABS 1");
    // 2 parts x 1 side x 300 mm = 0.60 m in 2 pieces.
    EXPECT_EQ(adv.m_edges[1].length, "      0.60 [  2]");
    EXPECT_EQ(CStatusOrderAdvModel::EdgeColumnTitle(), "Length, m [pcs]");
}

}  // namespace
