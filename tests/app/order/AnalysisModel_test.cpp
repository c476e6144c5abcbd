// The sheet purchase analysis: sizes from the stock, sizes added by hand,
// the parts area with the multiplicities, and recommendations worked out by
// hand on small orders.
#include <gtest/gtest.h>

#include "CAnalysisModel.h"
#include "OrderStatusTestSupport.h"

namespace {

// Checks the sheet purchase analysis model against figures worked out in advance. A fixture loads
// four stock sheets into the model; the tests then read the size list, add sizes to it, or hand
// ticked list positions and measured parts to Calculate and compare the text it leaves in
// m_strResult. MeasureParts boils the order lines down to an area and a largest dimension, which
// is all Calculate is told about the order. The last test checks the covering count on its own,
// against a plain loop.
COrder Part(const std::string& article, float length, float width, int quantity)
{
    COrder line;
    line.m_szManufactured = article;
    line.m_fLength = length;
    line.m_fWidth = width;
    line.m_nAmount = static_cast<int16_t>(quantity);
    return line;
}

// With no articles and an order multiplicity of 1 the area is length x width x quantity:
// Loose(2800, 1035, 3) is 8,694,000, or 1.5 sheets of 2800 x 2070.
CAnalysisModel::Parts Loose(float length, float width, int quantity)
{
    return CAnalysisModel::MeasureParts({Part("- not in article -", length, width, quantity)}, {}, 1);
}

class Analysis : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first two sheets differ only in the values after length and width, so they must fold
        // into one size; the third is the first one turned and must not.
        base.db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 3), CSheet(2800, 2070, 18, 1, 1, 1),
                             CSheet(2070, 2800, 16, 0, 0, 1), CSheet(2440, 1220, 16, 0, 0, 1)};
        model.InitSizes(base.db.m_arSheet);
    }

    std::string Recommend(int count, const char* size) const
    {
        return "For the current set of parts it is recommended to purchase sheets: " + std::to_string(count) +
               " Dimensions:" + size + " mm";
    }

    OrderStatusDatabase base;
    CAnalysisModel model;
};

TEST_F(Analysis, StockSizesAreDistinctInBothOrientations)
{
    ASSERT_EQ(model.m_sizes.size(), 3u);
    EXPECT_EQ(model.EntryText(0), "    2800 x  2070 mm");
    EXPECT_EQ(model.EntryText(1), "    2070 x  2800 mm");
    EXPECT_EQ(model.EntryText(2), "    2440 x  1220 mm");
}

TEST_F(Analysis, AddTakesAnyPositiveSizeAndRefusesOthers)
{
    // Zero on either side is refused without a message, while a negative length or one of 12000.5
    // brings 187 and a negative width 188. A width of exactly 12000 is still taken.
    struct Case {
        float length, width;
        int message;  // 0: none
        bool added;
    } cases[] = {
        {0, 1000, 0, false},     {1000, 0, 0, false},      {-2800, 2070, 187, false},
        {2800, -1, 188, false},  {12000.5f, 10, 187, false}, {2800, 2070, 0, true},  // listed already: again
        {0.001f, 12000, 0, true},
    };
    for (const Case& c : cases) {
        const size_t before = model.m_sizes.size();
        if (c.message) base.platform.ExpectMessage(c.message);
        model.m_fLength = c.length;
        model.m_fWidth = c.width;
        EXPECT_EQ(model.Add(), c.added) << c.length << " x " << c.width;
        EXPECT_EQ(model.m_sizes.size(), before + (c.added ? 1 : 0));
        EXPECT_TRUE(base.platform.AllExpectedShown()) << c.length << " x " << c.width;
    }
    EXPECT_EQ(base.platform.Shown().size(), 3u);
    // New sizes go behind the three from the stock, so the repeated 2800 x 2070 sits at index 3.
    EXPECT_EQ(model.m_sizes[3].m_fLength, 2800);
}

TEST_F(Analysis, PartsAreaCountsArticleAndOrderMultiplicity)
{
    std::vector<CManufactured> articles(2);
    articles[0].m_szName = "Table";
    articles[0].m_nAmount = 2;
    articles[1].m_szName = "table";  // names are compared exactly
    articles[1].m_nAmount = 5;
    const std::vector<COrder> lines = {Part("Table", 100, 200, 1), Part("- not in article -", 300, 100, 2),
                                       Part("Ghost", 50, 40, 1)};
    const CAnalysisModel::Parts parts = CAnalysisModel::MeasureParts(lines, articles, 3);
    // The Table line counts twice for its article, the loose line and the line whose article is
    // not listed once each: 3 x (40000 + 60000 + 2000) = 306000.
    EXPECT_FLOAT_EQ(parts.area, 3.0f * (100 * 200 * 2 + 300 * 100 * 2 + 50 * 40));
    EXPECT_FLOAT_EQ(parts.largest, 300);
    EXPECT_EQ(CAnalysisModel::MeasureParts({}, articles, 3).largest, 0);
}

TEST_F(Analysis, RecommendationsWorkedOutByHand)
{
    struct Case {
        const char* what;
        // Positions in the size list: 0 is 2800 x 2070, 1 is 2070 x 2800, 2 is 2440 x 1220.
        std::vector<int> ticked;
        CAnalysisModel::Parts parts;
        float topTrim;
        std::string result;
    } cases[] = {
        // Parts of exactly one sheet: one sheet covers, one more is bought.
        {"one sheet", {0}, Loose(2800, 2070, 1), 0, Recommend(2, " 2800 x  2070")},
        // 1.5 sheets: two sheets at 92 % cover 1.84 / 1.5.
        {"one and a half", {0}, Loose(2800, 1035, 3), 0, Recommend(3, " 2800 x  2070")},
        // 2.0 sheets: 2 x 0.92 = 1.84 < 2, three sheets needed.
        {"two sheets", {2}, Loose(2440, 1220, 2), 0, Recommend(4, " 2440 x  1220")},
        // The same area turned: the size higher in the list stays.
        {"equal coverage", {1, 0}, Loose(1000, 500, 4), 0, Recommend(2, " 2070 x  2800")},
        // The smaller sheet covers its parts more tightly.
        {"tighter wins", {0, 2}, Loose(1000, 500, 4), 0, Recommend(2, " 2440 x  1220")},
        // Only the length counts against the largest part and twice the top trim.
        {"trim fits", {0}, Loose(2780, 100, 1), 10, Recommend(2, " 2800 x  2070")},
        {"too short", {0, 2}, Loose(2790, 100, 1), 10,
         "The order contains a part with dimensions exceeding dimensions of the specified sheet. It is "
         "recommended to use sheets with the length not less than  2810 mm."},
        {"empty order", {0}, {}, 10, "The current order has no parts to cut: no sheets need to be purchased."},
    };
    for (const Case& c : cases) {
        model.m_strResult = "old";
        // A part too long for the sheets and an empty order also return true: they are answers
        // written to the result, not refusals with a message box.
        EXPECT_TRUE(model.Calculate(c.ticked, c.parts, c.topTrim)) << c.what;
        EXPECT_EQ(model.m_strResult, c.result) << c.what;
    }
    EXPECT_TRUE(base.platform.Shown().empty());
}

TEST_F(Analysis, NothingTickedSaysSoAndKeepsTheResult)
{
    model.m_strResult = "old";
    base.platform.ExpectMessage(CAnalysisModel::kMsgNoneTicked);
    EXPECT_FALSE(model.Calculate({}, Loose(100, 100, 1), 0));
    ASSERT_TRUE(base.platform.AllExpectedShown());
    const KMessage& shown = base.platform.Shown().back();
    EXPECT_EQ(shown.text, "Sheets are not selected for analysis.\n\nPlease press Help button to obtain detailed "
                          "information.");
    EXPECT_EQ(shown.caption, "Analysis");
    EXPECT_EQ(shown.helpId, CAnalysisModel::kHelpAnalysis);
    EXPECT_EQ(model.m_strResult, "old");
}

TEST(AnalysisCovering, MatchesCountingSheetByShortcutOrNot)
{
    // The plain count: one sheet whole, two or more at 92 %.
    const auto counted = [](float sheet, float area) {
        long long n = 1;
        // At 1.84 the second step gives 0.92 x 2 / 1.84 = 1, so two sheets are enough; at 1.8401
        // it falls just short and a third is needed.
        float c = sheet / area;
        while (c < 1.0f) {
            ++n;
            c = 0.92f * static_cast<float>(n) * sheet / area;
        }
        return n;
    };
    const float cases[][2] = {{1, 1},    {1, 1.5f},     {1, 1.84f},  {1, 1.8401f}, {1, 2.7f},
                              {1, 0.5f}, {5796000, 1e8f}, {1, 1000.5f}, {0.37f, 123.4f}, {3, 92000}};
    for (const auto& c : cases) EXPECT_EQ(CAnalysisModel::CoveringSheets(c[0], c[1], nullptr), counted(c[0], c[1]))
        << c[0] << " / " << c[1];
    // A tiny sheet against a large order ends at once.
    float coverage = 0;
    // About 1.09e13 sheets are needed here, too many to count one by one and beyond a 32-bit
    // integer. The tolerance of 1e8 leaves room for float rounding.
    const long long n = CAnalysisModel::CoveringSheets(1e-6f, 1e7f, &coverage);
    EXPECT_NEAR(static_cast<double>(n), 1e13 / 0.92, 1e13 * 1e-5);
    EXPECT_GE(coverage, 1.0f);
}

}  // namespace
