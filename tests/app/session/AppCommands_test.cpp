// The application's commands without windows: when each is available, the
// message for a subsystem still missing, the calculator search, and the tips
// of the day over several starts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <fstream>

#include "CCalculatorFinder.h"
#include "CCommandRouter.h"
#include "CDataBase.h"
#include "CScriptedPlatform.h"
#include "CTipOfDay.h"
#include "CVornakApp.h"
#include "CommandTable.h"
#include "TempDir.h"
#include "RcrStringIds.h"

namespace C = CommandId;

namespace {
// Availability of the application's commands in four situations: started
// with no order; an order with lines and plans; the same with a plan window
// open; the same during a nesting run (through the command router).
struct Availability {
    // Each flag is the expected State(id).enabled in one situation, in the order in which the test
    // below sets the situations up.
    int id;
    bool noOrder, order, planWindow, running;
};
// A swapped column would still compile, so keep the order of the flags. RunNesting, for example,
// reads false, true, false, false: it needs an order, and both an open plan window and a run
// already going on block it.
constexpr Availability kAvailability[] = {
    {C::NewOrder, true, true, false, false},
    {C::EditOrder, false, true, true, false},
    {C::OrderStatus, false, true, true, false},
    {C::Articles, true, true, true, false},
    {C::Sheets, true, true, false, false},
    {C::Rests, true, true, true, false},
    {C::Catalogues, true, true, true, false},
    {C::DataExport, true, true, true, false},
    {C::DataImport, true, true, true, false},
    {C::PrintOrderSpec, true, true, true, false},
    {C::PrintEdgeSpec, true, true, true, false},
    {C::PrintPlansList, false, true, true, false},
    {C::PrintMaterialsAvailable, true, true, true, false},
    {C::RunNesting, false, true, false, false},
    {C::OpenNestingPlan, false, true, true, false},
    {C::DeleteNestingPlan, false, true, false, false},
    {C::Analysis, false, true, true, false},
    {C::CostEstimation, false, true, true, false},
    {C::Password, true, true, true, false},
    {C::Options, true, true, true, false},
    {C::Calculator, true, true, true, false},
    {C::ShiftAlongAxes, true, true, true, false},
    {C::SelectForPaste, false, true, true, false},
    {C::ShowRests, true, true, true, false},
    {C::PrintPlan, false, false, true, false},
    {C::HotKeys, true, true, true, true},
    {C::TechnicalSupport, true, true, true, true},
    {C::HomePage, true, true, true, true},
    {C::NewsPage, true, true, true, true},
    {C::DownloadPage, true, true, true, true},
    {C::AppAbout, true, true, true, true},
    {C::TipOfTheDay, true, true, true, true},
    {C::FilePrintSetup, true, true, true, false},
};

// Stands in for the application: it claims every command and answers from the facts assigned last,
// so the test changes the situation without adding the target again.
struct FactsTarget : ICommandTarget {
    CommandFacts facts;
    bool HandlesCommand(int) const override { return true; }
    bool IsCommandEnabled(int id) const override { return IsEnabledByRule(FindCommand(id)->enable, facts); }
    bool IsCommandChecked(int) const override { return false; }
    void OnCommand(int) override {}
};
}  // namespace

TEST(AppCommands, AvailabilityOfEveryApplicationCommand)
{
    FactsTarget app;
    CCommandRouter router;
    router.AddTarget(&app, RoutePlace::Application);
    CommandFacts noOrder;
    noOrder.started = true;
    // Each situation is a copy with a few facts changed, which makes a difference between two
    // columns traceable to those facts. The running one copies order, not planWindow, so it has no
    // plan window open.
    CommandFacts order = noOrder;
    order.orderCurrent = true;
    order.orderLines = 3;
    order.orderPlans = 2;
    order.headerPlanCount = 2;
    order.remainingParts = 1;
    CommandFacts planWindow = order;
    planWindow.planWindowOpen = true;
    CommandFacts running = order;
    running.runInProgress = true;
    for (const Availability& a : kAvailability) {
        // Stops the test for an id outside the table, because FactsTarget::IsCommandEnabled uses
        // the result of FindCommand without checking it.
        ASSERT_NE(FindCommand(a.id), nullptr) << std::hex << a.id;
        app.facts = noOrder;
        EXPECT_EQ(router.State(a.id).enabled, a.noOrder) << "no order " << std::hex << a.id;
        app.facts = order;
        EXPECT_EQ(router.State(a.id).enabled, a.order) << "order " << std::hex << a.id;
        app.facts = planWindow;
        EXPECT_EQ(router.State(a.id).enabled, a.planWindow) << "plan window " << std::hex << a.id;
        app.facts = running;
        router.SetRunInProgress(true);
        EXPECT_EQ(router.State(a.id).enabled, a.running) << "running " << std::hex << a.id;
        // All rows share the router. With the flag left set, the first three checks of the next
        // row would be made as if during a run.
        router.SetRunInProgress(false);
    }
}

TEST(AppCommands, CalculatorIsTheFirstUsualOneOnThePath)
{
    TempDir first, second;
    auto makeProgram = [](const TempDir& dir, const char* name, bool executable) {
        const std::string file = dir.Folder() + name;
        std::ofstream(file) << "#!/bin/sh\n";
        // The temporary stream is closed at the end of its statement, so the file exists here. The
        // mode is set explicitly because a stream creates files without execute permission.
        chmod(file.c_str(), executable ? 0755 : 0644);
        return file;
    };
    EXPECT_EQ(CCalculatorFinder::Find(first.Path().string()), "");
    makeProgram(first, "xcalc", false);  // not executable: passed over
    EXPECT_EQ(CCalculatorFinder::Find(first.Path().string()), "");
    const std::string xcalc = makeProgram(second, "xcalc", true);
    // The search has to get past a relative folder, an empty entry between the two colons and the
    // xcalc in first that cannot be executed, before it reaches second.
    const std::string path = "relative/folder::" + first.Path().string() + ":" + second.Path().string();
    EXPECT_EQ(CCalculatorFinder::Find(path), xcalc);
    // A calculator higher in the list wins over a folder earlier on the path.
    const std::string gnome = makeProgram(second, "gnome-calculator", true);
    // The path is unchanged and both programs lie in second, so the order of the candidate list
    // decides.
    EXPECT_EQ(CCalculatorFinder::Find(path), gnome);
    EXPECT_NE(CCalculatorFinder::CandidateList().find("kcalc"), std::string::npos);
}

namespace {
struct TipsTest : ::testing::Test {
    CScriptedPlatform platform;
    TempDir dir;
    // Built from dir, which therefore has to be declared before it.
    std::string file = dir.Folder() + "tips.txt";
    void Write(const std::string& text, time_t mtime = 1700000000)
    {
        std::ofstream(file, std::ios::binary) << text;
        // A fixed time makes repeated starts see the same file, and a test passes another time to
        // present a new one. It is set after the stream has closed, as a later write would change
        // it again.
        timeval times[2] = {{mtime, 0}, {mtime, 0}};
        utimes(file.c_str(), times);
    }
    // Plays one start of the program: the constructor picks the tip and the object goes away
    // without OnOK. The position in the file therefore has to outlive the object without the
    // dialog being confirmed.
    std::string Start()
    {
        CTipOfDay tips(file);
        return tips.m_strTip;
    }
};
}  // namespace

TEST_F(TipsTest, EachStartShowsTheNextTipAndWrapsAround)
{
    // Only three of these seven lines are tips: a line that is empty or begins with a semicolon, a
    // space or a tab is passed over. The last tip has no line end and still counts.
    Write("; comment\r\n\r\n  indented\r\nFirst tip\r\n\tnot a tip\r\nSecond tip\r\nThird tip");
    EXPECT_EQ(Start(), "First tip");
    EXPECT_EQ(Start(), "Second tip");
    EXPECT_EQ(Start(), "Third tip");
    EXPECT_EQ(Start(), "First tip");
    // Next Tip inside one dialog goes on from there.
    CTipOfDay tips(file);
    // The four starts above showed First, Second, Third and First, so the fifth object begins at
    // Second.
    EXPECT_EQ(tips.m_strTip, "Second tip");
    tips.OnNextTip();
    EXPECT_EQ(tips.m_strTip, "Third tip");
}

TEST_F(TipsTest, AReplacedFileStartsAtItsFirstTip)
{
    Write("One\nTwo\n");
    EXPECT_EQ(Start(), "One");
    Write("Alpha\nBeta\n", 1700000500);
    EXPECT_EQ(Start(), "Alpha");
}

TEST_F(TipsTest, FilesWithoutTipsOrWithLongLinesEndTheSearch)
{
    Write("; only comments\n\n   \n");
    // With no tip to find, the search has to give up instead of wrapping round for ever. The
    // second start checks that this also holds from the position the first one left.
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(Start(), "");
    Write(std::string(5000, 'x') + "\nShort\n", 1700000900);
    const std::string tip = Start();
    EXPECT_EQ(tip, std::string(CTipOfDay::kMaxTip, 'x'));
    EXPECT_EQ(Start(), "Short");  // the rest of the long line is no tip of its own
}

TEST_F(TipsTest, StartUpChoiceIsStoredOnlyByClose)
{
    Write("Tip\n");
    {
        CTipOfDay tips(file);
        EXPECT_TRUE(tips.m_bStartup);
        tips.m_bStartup = false;
        tips.OnOK();
    }
    // The stored value is the inverse of the flag: m_bStartup false is written as 1, and the next
    // object reads 1 back as false.
    EXPECT_EQ(platform.Settings()["Tip/StartUp"], "1");
    {
        CTipOfDay tips(file);
        EXPECT_FALSE(tips.m_bStartup);
        tips.m_bStartup = true;  // closed with Esc: not stored
    }
    EXPECT_EQ(platform.Settings()["Tip/StartUp"], "1");
}

TEST_F(TipsTest, MissingFileSaysSo)
{
    CTipOfDay tips(dir.Folder() + "none.txt");
    EXPECT_FALSE(tips.HasFile());
    // The message takes the place of the tip, so only HasFile tells the two apart.
    EXPECT_EQ(tips.m_strTip, LoadStr(StrId::MsgNoTipsFile));
}

TEST_F(TipsTest, CrLfAndCrAloneEachEndALine)
{
    time_t mtime = 1700002000;
    for (const char* end : {"\n", "\r\n", "\r"}) {
        const std::string e = end;
        // The doubled line end puts an empty line between the tips. The time grows by 100 seconds
        // in each round, so the position kept from the previous round does not carry over.
        Write("; comment" + e + "First" + e + e + "Second" + e, mtime += 100);  // a new file each time
        EXPECT_EQ(Start(), "First") << "line end " << static_cast<int>(e.back());
        EXPECT_EQ(Start(), "Second") << "line end " << static_cast<int>(e.back());
        EXPECT_EQ(Start(), "First") << "line end " << static_cast<int>(e.back());
    }
}
