// The nesting run on its own copy of the order: while the worker nests, the
// window thread keeps reading the application object (the main frame's
// enabling rules) and sees the order as it was; the result arrives in one
// step after the worker has ended. Run under ThreadSanitizer in CI.
#include <thread>

#include "CNestingRunCopy.h"
#include "CVornakApp.h"
#include "NestingRunFixture.h"
#include "RcrStringIds.h"

namespace {

TEST_F(NestingRunTest, TheWorkerNestsACopyThatIsHandedBackInOneStep)
{
    m_db.m_bWasteNest = 0;
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, kOak, 20)};
    ASSERT_EQ(m_db.WriteSheet(), 1);
    CVornakApp app;
    app.m_strOrderName = "Kitchen";
    app.m_orderInfo = m_info;
    app.m_orderParts = {Line("1", "Desk", 400, 300, 16, kOak, 60), Line("2", "Desk", 700, 200, 16, kOak, 40)};
    app.m_bStarted = 1;
    ASSERT_TRUE(app.WriteOrder());

    m_platform.ExpectMessage(StrId::MsgViewPlans, IDYES);
    CNestingRunCopy copy(app);
    app.m_nNestingState = kNestRunning;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        CNestingRun run(m_db, copy.Order(), m_user, app.m_nNestingState);
        run.Run();
        done = true;
    });
    // What the main frame asks every 250 ms, asked as often as it can be.
    int polls = 0;
    while (!done) {
        const CommandFacts facts = app.GetCommandFacts();
        EXPECT_EQ(facts.orderPlans, 0);
        EXPECT_EQ(facts.remainingParts, 100);
        ++polls;
    }
    worker.join();
    EXPECT_GT(polls, 0);
    EXPECT_TRUE(app.m_plans.empty()) << "nothing arrives before the hand-back";
    copy.HandBack(app);

    EXPECT_EQ(app.m_nNestingState.load(), kNestFinishedShowPlans);
    EXPECT_TRUE(m_platform.AllExpectedShown());
    ASSERT_FALSE(app.m_plans.empty());
    EXPECT_EQ(app.m_orderInfo.m_nAmCart, static_cast<int>(app.m_plans.size()));
    EXPECT_EQ(app.m_routes.size(), app.m_plans.size());
    const CommandFacts after = app.GetCommandFacts();
    EXPECT_EQ(after.remainingParts, 0);
    EXPECT_FALSE(after.runInProgress);
    // The order file holds what came back.
    ASSERT_EQ(m_db.ReadOrderData("Kitchen", CDataBase::kModeOrder), 1);
    CInfo header;
    m_db.GetOrderData(&header);
    EXPECT_EQ(header.m_nAmCart, static_cast<int>(app.m_plans.size()));
}

}  // namespace
