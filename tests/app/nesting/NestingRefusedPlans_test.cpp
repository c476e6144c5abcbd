// An order whose plan file was refused on reading: nothing nests or writes
// over that file until the user decides, and starting afresh keeps the
// damaged file aside and gives its parts and stock back, so that parts,
// plans, header and stock agree after a restart.
#include <algorithm>
#include <fstream>

#include "CVornakApp.h"
#include "NestingRunFixture.h"
#include "RcrStringIds.h"

namespace {

class NestingRefusedPlansTest : public NestingRunTest {
protected:
    void SetUp() override
    {
        m_db.m_arSheet = {CSheet(1200, 800, 16, 0, kOak, 6), CSheet(1200, 800, 16, 0, kPine, 4)};
        m_db.m_arWaste = {Rest(7, 1200, 800, 16, kOak)};
        m_lines = {Line("1", "Desk", 700, 500, 16, kOak, 3), Line("2", "Desk", 600, 500, 16, kPine, 2),
                   Line("3", "Shelf", 1000, 700, 16, kOak, 1)};
        ASSERT_EQ(m_db.WriteOrderData("Kitchen", "", m_info, m_articles, m_lines, CDataBase::kModeOrder), 1);
    }
    std::string Bytes(const std::string& name) const
    {
        std::ifstream f(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // One part of the first plan gets a size no plan can have.
    void DamagePlanFile() const
    {
        std::fstream f(File("Kitchen.pln"), std::ios::binary | std::ios::in | std::ios::out);
        const float bad = -1;
        f.seekp(8 + 48 + 8);  // header, plan fields, the first part's length
        f.write(reinterpret_cast<const char*>(&bad), sizeof bad);
    }
    // Nests the application object's order as the Run Nesting command does.
    void RunOver(CVornakApp& app)
    {
        CNestingRunOrder order;
        order.lines = &app.m_orderParts;
        order.plans = &app.m_plans;
        order.routes = &app.m_routes;
        order.info = &app.m_orderInfo;
        order.writeOrder = [&app] { return app.WriteOrder(); };
        m_state = kNestRunning;
        CNestingRun run(m_db, order, m_user, m_state);
        run.Run();
    }
    // What a restart reads: every part is on a plan or still waiting, the
    // header counts the plans the file holds, and the stock lacks exactly
    // the sheets the plans are cut from.
    void ExpectConsistentAfterRestart(const int initialSheets[2])
    {
        ASSERT_EQ(m_db.ReadSheet(), 1);
        CVornakApp app;
        app.m_strOrderName = "Kitchen";
        ASSERT_TRUE(app.ReadCurrentOrder());
        EXPECT_FALSE(app.PlansRefused());
        const size_t records = (Bytes("Kitchen.pln").size() - 8) / CCart::kImageSize;
        EXPECT_EQ(app.m_orderInfo.m_nAmCart, static_cast<int>(app.m_plans.size()));
        EXPECT_EQ(app.m_plans.size(), records);
        for (size_t l = 0; l < app.m_orderParts.size(); ++l) {
            const COrder& line = app.m_orderParts[l];
            int placed = 0;
            for (const CCart& c : app.m_plans)
                for (int d = 0; d < c.m_nAmDtl; ++d)
                    if (c.m_dtl[static_cast<size_t>(d)].m_nId == static_cast<int>(l)) placed += c.m_nAmount;
            EXPECT_EQ(placed + line.m_nAmRemain, line.m_nAmAll) << line.m_szNumber;
        }
        ASSERT_EQ(m_db.ReadWaste(), 1);
        for (const CSheetWaste& rest : m_db.m_arWaste) {
            const bool used = std::any_of(app.m_plans.begin(), app.m_plans.end(),
                                          [&](const CCart& c) { return c.m_bWaste == rest.m_nNumber; });
            EXPECT_EQ(rest.m_szOrderUse == "Kitchen", used) << rest.m_nNumber;
        }
        for (int s = 0; s < 2; ++s) {
            int used = 0;
            for (const CCart& c : app.m_plans)
                if (c.m_bWaste == 0 && c.m_nMaterial == s) used += c.m_nAmount;
            EXPECT_EQ(m_db.m_arSheet[static_cast<size_t>(s)].m_nAmount, initialSheets[s] - used) << s;
        }
    }
};

TEST_F(NestingRefusedPlansTest, NestingAgainKeepsTheOrderWholeOrLeavesItUntouched)
{
    const int initialSheets[2] = {6, 4};
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    ASSERT_TRUE(m_written);
    ASSERT_GE(m_plans.size(), 2u);
    ASSERT_EQ(m_db.m_arWaste[0].m_szOrderUse, "Kitchen") << "the rest went to the first plan";
    DamagePlanFile();
    const std::string damaged = Bytes("Kitchen.pln");

    CVornakApp app;
    app.m_strOrderName = "Kitchen";
    m_platform.ExpectMessage(StrId::MsgCannotOpenPlans);
    ASSERT_TRUE(app.ReadCurrentOrder());
    EXPECT_TRUE(app.PlansRefused());
    EXPECT_TRUE(app.m_plans.empty());

    // No run goes over the refused file, and No leaves everything.
    app.m_orderParts.push_back(Line("4", "Shelf", 500, 300, 16, kOak, 4));
    ASSERT_TRUE(app.WriteOrder());
    const std::string order = Bytes("Kitchen.kvr"), sheets = Bytes("sheet.kvf");
    m_platform.ExpectMessage(StrId::MsgPlansRefusedNotWritten);
    RunOver(app);
    EXPECT_TRUE(app.m_plans.empty());
    m_platform.ExpectMessage(StrId::MsgPlansRefusedSetAside, IDNO);
    EXPECT_FALSE(app.ConfirmPlansAfresh());
    EXPECT_EQ(Bytes("Kitchen.pln"), damaged);
    EXPECT_EQ(Bytes("Kitchen.kvr"), order);
    EXPECT_EQ(Bytes("sheet.kvf"), sheets);
    EXPECT_TRUE(m_platform.AllExpectedShown());

    // Yes: the damaged file is kept aside, its parts and sheets come back.
    m_platform.ExpectMessage(StrId::MsgPlansRefusedSetAside, IDYES);
    ASSERT_TRUE(app.ConfirmPlansAfresh());
    EXPECT_EQ(m_platform.Shown().back().text.find("Kitchen.pln.damaged") != std::string::npos, true);
    EXPECT_EQ(Bytes("Kitchen.pln.damaged"), damaged);
    EXPECT_FALSE(std::filesystem::exists(File("Kitchen.pln")));
    EXPECT_EQ(app.m_orderInfo.m_nAmCart, 0);
    ASSERT_EQ(m_db.ReadSheet(), 1);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, initialSheets[0]);
    EXPECT_EQ(m_db.m_arSheet[1].m_nAmount, initialSheets[1]);
    for (const COrder& line : app.m_orderParts) EXPECT_EQ(line.m_nAmRemain, line.m_nAmAll) << line.m_szNumber;
    ASSERT_EQ(m_db.ReadWaste(), 1);
    EXPECT_EQ(m_db.m_arWaste[0].m_szOrderUse, "") << "the lost plan's rest is free again";

    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunOver(app);
    EXPECT_TRUE(m_platform.AllExpectedShown());
    ExpectConsistentAfterRestart(initialSheets);
}

}  // namespace
