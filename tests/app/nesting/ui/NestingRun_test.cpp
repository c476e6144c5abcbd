// Run Nesting in the main window: menus and toolbars greyed while the worker
// runs, commands refused, the progress window, its stop question, the end on
// the user-interface thread with the plans stored and the menus restored.
#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <set>

#include "NestingRunFixture.h"
#include "CMainFrame.h"
#include "CNestingProgressDlg.h"
#include "CNestingRunner.h"
#include "CVornakApp.h"
#include "CommandTable.h"
#include "RcrStringIds.h"

namespace C = CommandId;

namespace {

// Stands in for the application object: Run Nesting starts a run.
struct RunApp : ICommandTarget {
    std::function<void()> run;
    std::vector<int> ran;
    bool HandlesCommand(int id) const override
    {
        return id == C::RunNesting || id == C::NewOrder || id == C::AppAbout;
    }
    bool IsCommandEnabled(int) const override { return true; }
    void OnCommand(int id) override
    {
        ran.push_back(id);
        if (id == C::RunNesting && run) run();
    }
};

// Passes everything to the scripted platform and notes on which thread each
// message box was asked for; `before` may act first (as a user would).
class ThreadCheckPlatform : public IPlatform {
public:
    explicit ThreadCheckPlatform(IPlatform& inner) : m_inner(inner) { SetPlatform(this); }
    ~ThreadCheckPlatform() override { SetPlatform(&m_inner); }
    int ShowMessage(const KMessage& m) override
    {
        if (QThread::currentThread() != qApp->thread()) ++offThread;
        if (before) before(m);
        return m_inner.ShowMessage(m);
    }
    std::string ResourceString(int id) override { return m_inner.ResourceString(id); }
    std::string GetSetting(const std::string& s, const std::string& k, const std::string& f) override
    {
        return m_inner.GetSetting(s, k, f);
    }
    void SetSetting(const std::string& s, const std::string& k, const std::string& v) override
    {
        m_inner.SetSetting(s, k, v);
    }
    void ShowHelp(int id) override { m_inner.ShowHelp(id); }
    std::string ChooseFolder(const std::string& t, const std::string& s) override
    {
        return m_inner.ChooseFolder(t, s);
    }
    int offThread = 0;
    std::function<void(const KMessage&)> before;

private:
    IPlatform& m_inner;
};

class NestingRunUiTest : public NestingRunTest {
protected:
    void SetUp() override
    {
        m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, kOak, 5), CSheet(2500, 1250, 16, 0, kPine, 2)};
        m_db.m_arWaste = {Rest(7, 1000, 600, 16, kOak)};
        m_lines = {Line("1", "Desk", 400, 300, 16, kOak, 6), Line("2", "Desk", 500, 400, 16, kPine, 2)};
        m_app.run = [this] {
            m_runner = CNestingRunner::Start(m_frame, m_db, Order(), m_state, [this] { ++m_opened; });
            if (m_runner)
                QObject::connect(m_runner.data(), &CNestingRunner::Finished,
                                 [this](int state) { m_finished = state; });
        };
        m_frame.AddCommandTarget(&m_app, RoutePlace::Application);
    }
    void TearDown() override
    {
        // Never leave a worker behind, whatever failed.
        if (m_runner && !QTest::qWaitFor([this] { return m_runner.isNull(); }, 20000)) {
            ADD_FAILURE() << "the run did not end";
            delete m_runner.data();  // asks the worker to stop and waits for it
        }
        m_frame.RemoveCommandTarget(&m_app);
    }
    void TriggerRunNesting()
    {
        const QList<QAction*> actions = m_frame.ActionsOf(C::RunNesting);
        ASSERT_FALSE(actions.isEmpty());
        actions.first()->trigger();
        ASSERT_FALSE(m_runner.isNull());
    }
    bool WaitForEnd() { return QTest::qWaitFor([this] { return m_finished >= 0; }, 20000); }
    bool MenusEnabled(bool expected) const
    {
        const QList<QMenu*> menus = m_frame.TopMenus(kMenuMain);
        for (int i = 0; i + 1 < menus.size(); ++i)
            if (menus[i]->menuAction()->isEnabled() != expected) return false;
        for (int bar : {kToolbarStandard, kToolbarEditing, kToolbarView})
            if (m_frame.ToolBar(bar)->isEnabled() != expected) return false;
        return menus.back()->menuAction()->isEnabled();  // Help always
    }

    ThreadCheckPlatform m_check{m_platform};
    CMainFrame m_frame;
    RunApp m_app;
    QPointer<CNestingRunner> m_runner;
    int m_opened = 0;
    int m_finished = -1;
};

TEST_F(NestingRunUiTest, RunFromTheMenuStoresThePlansAndRestoresTheMenus)
{
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDYES);
    TriggerRunNesting();
    EXPECT_TRUE(m_frame.IsRunInProgress());
    EXPECT_TRUE(MenusEnabled(false));
    ASSERT_NE(m_runner->Dialog(), nullptr);
    EXPECT_TRUE(m_runner->Dialog()->isVisible());
    EXPECT_FALSE(m_runner->Dialog()->isModal());
    EXPECT_EQ(m_runner->Dialog()->windowTitle(), "Nesting in Progress");
    // Nothing that touches the order runs meanwhile, by any path; Help does.
    EXPECT_FALSE(m_frame.ExecuteCommand(C::RunNesting));
    EXPECT_FALSE(m_frame.ExecuteCommand(C::NewOrder));
    EXPECT_TRUE(m_frame.ExecuteCommand(C::AppAbout));
    EXPECT_EQ(m_app.ran, (std::vector<int>{C::RunNesting, C::AppAbout}));
    // A menu item's tip passes over the status bar meanwhile.
    m_frame.statusBar()->showMessage("Nests the parts of the current order");
    m_frame.statusBar()->clearMessage();

    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(m_frame.statusBar()->currentMessage(), "Ready");
    EXPECT_EQ(m_finished, kNestFinishedShowPlans);
    EXPECT_EQ(m_opened, 1);
    EXPECT_FALSE(m_frame.IsRunInProgress());
    EXPECT_TRUE(MenusEnabled(true));
    EXPECT_TRUE(m_platform.AllExpectedShown());
    EXPECT_EQ(m_check.offThread, 0);
    EXPECT_EQ(&Platform(), &m_check);
    EXPECT_FALSE(m_plans.empty());
    EXPECT_EQ(m_lines[0].m_nAmRemain, 0);
    EXPECT_EQ(m_lines[1].m_nAmRemain, 0);
    EXPECT_TRUE(std::filesystem::exists(File("Kitchen.pln")));
    EXPECT_TRUE(m_frame.findChildren<CNestingProgressDlg*>().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_runner.isNull(); }, 5000));
}

// The worker leaves the parameter block alone; when the run has ended the
// window thread loads the last group's material into it, as a plan window does.
TEST_F(NestingRunUiTest, TheBlockTakesUpTheLastGroupsMaterialAfterTheRun)
{
    m_db.m_arMaterial[kPine].m_fWidCut = 3.2f;
    m_db.m_arMaterial[kPine].m_fDistBorderTop = 5;
    m_db.m_fWidCut = 9;
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    TriggerRunNesting();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FLOAT_EQ(m_db.m_fWidCut, 3.2f);
    EXPECT_FLOAT_EQ(m_db.m_fDistBorderTop, 5.0f);
    EXPECT_EQ(m_lines[1].m_nAmRemain, 0);
}

TEST_F(NestingRunUiTest, AnswerNoEndsWithoutOpeningThePlans)
{
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    TriggerRunNesting();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(m_finished, kNestFinished);
    EXPECT_EQ(m_opened, 0);
    EXPECT_TRUE(MenusEnabled(true));
}

// The user presses Cancel while the worker waits on its question about
// fast nesting: the stop is confirmed, the group ends as far as it got, the
// order is written and the closing question still comes.
TEST_F(NestingRunUiTest, CancelInTheProgressWindowStopsTheRun)
{
    m_db.m_bWasteNest = 0;
    m_lines = {Line("1", "Desk", 100, 100, 16, kOak, 210)};
    m_check.before = [this](const KMessage& m) {
        if (m.stringId == StrId::MsgFastOn && m_runner && m_runner->Dialog()) m_runner->Dialog()->reject();
    };
    m_platform.ExpectMessage(StrId::MsgTerminateNesting, IDYES);
    m_platform.ExpectMessage(StrId::MsgFastOn, IDNO);
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    TriggerRunNesting();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_TRUE(m_platform.AllExpectedShown());
    ASSERT_GE(m_platform.Shown().size(), 1u);
    EXPECT_EQ(m_platform.Shown()[0].caption, "Nesting Process");
    EXPECT_EQ(m_finished, kNestFinished);
    EXPECT_GT(m_lines[0].m_nAmRemain, 0);
    EXPECT_TRUE(std::filesystem::exists(File("Kitchen.kvr")));
    EXPECT_TRUE(MenusEnabled(true));
}

// The application object's command: its order arrays, WriteOrder and its
// state byte.
TEST_F(NestingRunUiTest, RunNestingWorksOnTheApplicationObject)
{
    CVornakApp app;
    app.m_strOrderName = "Kitchen";
    app.m_orderParts = m_lines;
    app.m_orderInfo = m_info;
    int opened = 0;
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDYES);
    QPointer<CNestingRunner> runner = ::RunNesting(m_frame, app, [&] { ++opened; });
    ASSERT_FALSE(runner.isNull());
    EXPECT_TRUE(m_frame.IsRunInProgress());  // until the window thread sees the end
    EXPECT_EQ(::RunNesting(m_frame, app), nullptr);  // one run at a time
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner.isNull(); }, 20000));
    EXPECT_EQ(app.m_nNestingState.load(), kNestFinishedShowPlans);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(app.m_plans.empty());
    EXPECT_EQ(app.m_orderInfo.m_nAmCart, static_cast<int>(app.m_plans.size()));
    EXPECT_EQ(app.m_routes.size(), app.m_plans.size());
    for (const COrder& l : app.m_orderParts) EXPECT_EQ(l.m_nAmRemain, 0);
    EXPECT_TRUE(std::filesystem::exists(File("Kitchen.kvr")));
    EXPECT_TRUE(MenusEnabled(true));
}

// An order whose plan file was refused: the command asks first; No starts
// no run and leaves the order as it is.
TEST_F(NestingRunUiTest, RunNestingAsksFirstWhenThePlanFileWasRefused)
{
    CVornakApp app;
    app.m_strOrderName = "Kitchen";
    app.m_orderParts = m_lines;
    app.m_orderInfo = m_info;
    m_db.m_strPlansRefused = "Kitchen";
    m_platform.ExpectMessage(StrId::MsgPlansRefusedSetAside, IDNO);
    EXPECT_EQ(::RunNesting(m_frame, app), nullptr);
    EXPECT_TRUE(m_platform.AllExpectedShown());
    EXPECT_FALSE(m_frame.IsRunInProgress());
    EXPECT_TRUE(MenusEnabled(true));
    EXPECT_TRUE(app.m_plans.empty());
    EXPECT_EQ(app.m_orderParts[0].m_nAmRemain, m_lines[0].m_nAmRemain);
}

class NestingProgressDlgTest : public ::testing::Test {
protected:
    CScriptedPlatform m_platform;
    std::atomic<uint8_t> m_state{kNestRunning};
    CNestingProgressDlg m_dlg{m_state, nullptr};
};

TEST_F(NestingProgressDlgTest, CancelAsksEscConfirmsAndTheWindowWaitsForTheWorker)
{
    m_dlg.Create();
    QSignalSpy done(&m_dlg, &CNestingProgressDlg::NestingDone);
    m_platform.ExpectMessage(StrId::MsgTerminateNesting, IDNO);
    m_dlg.reject();
    EXPECT_EQ(m_state.load(), kNestRunning);

    m_platform.ExpectMessage(StrId::MsgTerminateNesting, IDYES);
    QTest::keyClick(&m_dlg, Qt::Key_Escape);
    EXPECT_EQ(m_state.load(), kNestStopRequested);
    EXPECT_EQ(m_dlg.m_stMessage->text(), "Nesting is about to complete, please wait...");
    EXPECT_EQ(m_platform.Shown().back().icon, MsgIcon::Question);

    m_dlg.close();  // a stop is pending: no question, no end, the window stays
    EXPECT_TRUE(m_dlg.isVisible());
    QTest::qWait(20);
    EXPECT_EQ(done.count(), 0);

    m_state = kNestFinished;  // the worker's end
    m_dlg.OnCancel();
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.count() == 1; }, 5000));
    m_dlg.OnCancel();
    QTest::qWait(20);
    EXPECT_EQ(done.count(), 1);
    EXPECT_FALSE(m_dlg.m_nTimer.isActive());
    EXPECT_TRUE(m_platform.AllExpectedShown());
}

TEST_F(NestingProgressDlgTest, ShowsProgressPercentAndDuration)
{
    m_dlg.Create();
    EXPECT_EQ(m_dlg.m_nTimer.interval(), 5000);
    m_dlg.StartProgress(70000, "  0%");
    EXPECT_EQ(m_dlg.m_progress->maximum(), 0xFFFF);
    m_dlg.SetProgress(3, " 50%");
    EXPECT_EQ(m_dlg.m_progress->value(), 3);
    EXPECT_EQ(m_dlg.m_stPercent->text(), " 50%");
    m_dlg.OnTimer();
    EXPECT_EQ(m_dlg.m_stDuration->text(), "Duration of nesting:  0 second");
}

}  // namespace
