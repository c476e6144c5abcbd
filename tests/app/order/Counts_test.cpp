// Counts of an order through everything that multiplies them: the total of a
// line (line x article x order multiplicity) is one rule for the order
// editor, the edging consumption, the order status and the analysis, and the
// largest counts give a true figure or a clear refusal, in bounded time.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "CAnalysisModel.h"
#include "COrderEditStore.h"
#include "CStatusOrderModel.h"
#include "CVornakApp.h"
#include "LineQuantity.h"
#include "OrderEditTestSupport.h"
#include "OrderStatusTestSupport.h"
#include "RcrStringIds.h"

namespace {

const std::string kLoose = "- not in article -";

CManufactured Article(const std::string& name, int32_t amount)
{
    CManufactured article;
    article.m_szName = name;
    article.m_nAmount = amount;
    return article;
}

// A line edged on `sides` sides with edging 0, 600 x 300.
COrder EdgedLine(const std::string& article, int quantity, int sides)
{
    COrder line = Line(article, "1", quantity);
    line.m_nAmount = static_cast<int16_t>(quantity);
    for (int s = 0; s < sides; ++s) {
        line.m_abEdge[static_cast<size_t>(s)] = 1;
        line.m_anEdge[static_cast<size_t>(s)] = 0;
    }
    return line;
}

// The number of edged sides in the status's edging column ("  2.40 [  4]").
int64_t SidesShown(const std::string& text)
{
    const size_t open = text.find('[');
    return open == std::string::npos ? -1 : std::stoll(text.substr(open + 1));
}

class Counts : public ::testing::Test {
protected:
    Counts()
    {
        base.db.m_arEdge = {CEdge("PVC", 0, 0)};
        base.db.m_arEdge[0].m_fAllowance = 0;
    }
    // Edged sides and the status's edging text for one order.
    int64_t EdgedSides(const COrder& line, const std::vector<CManufactured>& articles, int32_t multiplicity,
                       std::string* text = nullptr)
    {
        app.m_orderParts = {line};
        app.m_articles = articles;
        app.m_orderInfo.m_nAmount = multiplicity;
        app.m_plans.clear();
        CStatusOrderAdvModel adv;
        adv.Compute(app);
        if (text) *text = adv.m_edges.empty() ? std::string() : adv.m_edges[0].length;
        return base.db.m_arEdge[0].m_nAmount;
    }

    OrderStatusDatabase base;
    CVornakApp app;
};

TEST_F(Counts, OneLineQuantityInEveryUser)
{
    const int64_t big = int64_t{32767} * 9999 * 99;  // past what an order stores
    struct Case {
        const char* what;
        std::string article;
        std::vector<CManufactured> articles;
        int32_t multiplicity;
        int quantity;
        int64_t total;
    } cases[] = {
        {"article", "Desk", {Article("Desk", 2)}, 3, 4, 24},
        {"other letter case", "desk", {Article("Desk", 2)}, 3, 4, 24},
        {"first of two names", "DESK", {Article("desk", 2), Article("Desk", 5)}, 1, 1, 2},
        {"loose part", kLoose, {Article("Desk", 2)}, 3, 4, 12},
        {"article the order lacks", "Chair", {Article("Desk", 2)}, 3, 4, 12},
        {"order editor's largest", "Desk", {Article("Desk", 999)}, 99, 9999, int64_t{9999} * 999 * 99},
        {"largest imported counts", "Desk", {Article("Desk", 9999)}, 99, 32767, big},
        {"article of no multiplicity", "Desk", {Article("Desk", 0)}, 3, 4, 0},
        {"negative multiplicity stored", "Desk", {Article("Desk", -5)}, 3, 4, 0},
        {"negative quantity stored", kLoose, {}, 1, -3, 0},
    };
    for (const Case& c : cases) {
        const COrder line = EdgedLine(c.article, c.quantity, 1);
        EXPECT_EQ(LineQuantity(line, c.articles, c.multiplicity), c.total) << c.what;

        // Edging consumption and the status's edging column.
        std::string text;
        EXPECT_EQ(EdgedSides(line, c.articles, c.multiplicity, &text), c.total) << c.what;
        if (c.total > 0)
            EXPECT_EQ(SidesShown(text), c.total) << c.what << ": " << text;
        else
            EXPECT_EQ(text, "") << c.what;
        EXPECT_NEAR(base.db.m_arEdge[0].m_fLength, static_cast<double>(c.total) * 0.6,
                    static_cast<double>(c.total) * 0.6 * 1e-6)
            << c.what;

        // The analysis's parts area.
        const CAnalysisModel::Parts parts = CAnalysisModel::MeasureParts({line}, c.articles, c.multiplicity);
        EXPECT_NEAR(parts.area, 600.0 * 300.0 * static_cast<double>(c.total),
                    600.0 * 300.0 * static_cast<double>(c.total) * 1e-6)
            << c.what;

        // The order editor stores the total, or refuses what the file cannot
        // hold (it makes no negative counts).
        if (c.quantity < 0 || c.articles.empty() || c.articles[0].m_nAmount < 0) continue;
        COrderEditVectors host;
        host.m_orderParts = {line};
        COrderEditModel model(host);
        model.m_arArticles = c.articles;
        model.m_nOrderAmount = c.multiplicity;
        model.Begin();
        CInfo header;
        std::vector<CManufactured> articles;
        base.platform.ClearShown();
        if (FitsStoredQuantity(c.total)) {
            EXPECT_EQ(model.OverStoredQuantity(), -1) << c.what;
            EXPECT_EQ(StoreOrderEdit(model, "Counts", "", header, articles), 1) << c.what;
            EXPECT_EQ(host.m_orderParts[0].m_nAmAll, c.total) << c.what;
        } else {
            EXPECT_EQ(model.OverStoredQuantity(), 0) << c.what;
            base.platform.ExpectMessage(StrId::MsgQuantityTooLarge);
            EXPECT_EQ(StoreOrderEdit(model, "Counts", "", header, articles), 0) << c.what;
            EXPECT_TRUE(base.platform.AllExpectedShown()) << c.what;
        }
    }
}

TEST_F(Counts, LargestCountsEndInBoundedTimeWithATrueFigureOrARefusal)
{
    const auto start = std::chrono::steady_clock::now();

    // From a valid import: order x 3, article x 9999, 32767 parts edged on 4 sides.
    const int64_t parts = int64_t{32767} * 9999 * 3;
    std::string text;
    EXPECT_EQ(EdgedSides(EdgedLine("Desk", 32767, 4), {Article("Desk", 9999)}, 3, &text), 4 * parts);
    EXPECT_EQ(SidesShown(text), 4 * parts) << text;

    // Two plans of the largest stored quantity on one sheet size.
    app.m_orderParts.clear();
    app.m_plans = {PlanOf({}, std::numeric_limits<int32_t>::max()), PlanOf({}, std::numeric_limits<int32_t>::max())};
    for (CCart& plan : app.m_plans) {
        plan.m_fLength = 2800;
        plan.m_fWidth = 2070;
        plan.m_fThick = 16;
    }
    CStatusOrderAdvModel adv;
    adv.Compute(app);
    ASSERT_EQ(adv.m_sheets.size(), 1u);
    EXPECT_EQ(adv.m_sheets[0].quantity, int64_t{2} * std::numeric_limits<int32_t>::max());

    // The analysis: a true count for the largest imported counts, a refusal
    // for stored multiplicities of about 2e9.
    CAnalysisModel analysis;
    analysis.InitSizes({CSheet(2800, 2070, 16, 0, 0, 1)});
    struct Case {
        int32_t article, order;
        bool counted;
    } cases[] = {{9999, 99, true}, {2000000000, 2000000000, false}, {2000000000, 1, true}};
    for (const Case& c : cases) {
        const COrder line = EdgedLine("Desk", 32767, 0);
        const CAnalysisModel::Parts measured = CAnalysisModel::MeasureParts({line}, {Article("Desk", c.article)}, c.order);
        ASSERT_TRUE(analysis.Calculate({0}, measured, 0));
        if (c.counted) {
            const double area = 600.0 * 300.0 * static_cast<double>(LineQuantity(line, {Article("Desk", c.article)}, c.order));
            const double sheets = std::ceil(area / (0.92 * 2800.0 * 2070.0)) + 1;
            const std::string result = analysis.m_strResult;
            const size_t at = result.find_first_of("0123456789");
            ASSERT_NE(at, std::string::npos) << result;
            const double shown = std::stod(result.substr(at));
            EXPECT_NEAR(shown, sheets, sheets * 1e-6) << result;
        } else {
            EXPECT_EQ(analysis.m_strResult, LoadStr(StrId::MsgAnalysisTooMany));
        }
    }
    EXPECT_EQ(CAnalysisModel::CoveringSheets(1, std::numeric_limits<float>::infinity(), nullptr), -1);
    EXPECT_EQ(CAnalysisModel::CoveringSheets(0, 100, nullptr), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// Counts no workshop stores are refused where the order file is read.
TEST_F(Counts, OrderFileWithCountsNoWorkshopStoresIsRefused)
{
    struct Case {
        const char* what;
        int32_t multiplicity, article;
        int quantity;
        bool read;
    } cases[] = {
        {"largest stored", 99, 9999, 32767, true},
        {"order multiplicity 2e9", 2000000000, 1, 1, false},
        {"article multiplicity 2e9", 1, 2000000000, 1, false},
        {"negative quantity", 1, 1, -1, false},
    };
    for (const Case& c : cases) {
        CInfo header;
        header.m_nAmount = c.multiplicity;
        COrder line = Line("Desk", "1", 1);
        line.m_nAmount = static_cast<int16_t>(c.quantity);
        ASSERT_EQ(base.db.WriteOrderData("Big", "", header, {Article("Desk", c.article)}, {line},
                                         CDataBase::kModeOrder),
                  1);
        base.platform.ClearShown();
        if (!c.read) base.platform.ExpectMessage(StrId::MsgCannotOpenOrder);
        EXPECT_EQ(base.db.ReadOrderData("Big", CDataBase::kModeOrder), c.read ? 1 : 0) << c.what;
        EXPECT_TRUE(base.platform.AllExpectedShown()) << c.what;
        if (!c.read) {
            EXPECT_TRUE(base.db.m_arReadOrder.empty()) << c.what;
        }
    }
}

}  // namespace
