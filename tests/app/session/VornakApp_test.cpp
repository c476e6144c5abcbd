// The application object's services on the current order, its drawing
// objects, the facts the command rules look at, and the password command.
#include <fcntl.h>
#include <unistd.h>

#include "CEditDialogHooks.h"
#include "CParamDlgModel.h"
#include "StartUpFixture.h"
#include "RcrStringIds.h"

namespace {
// Reduces the lines to their numbers, so that one comparison checks count, order and gaps
// together; a line that was only filled in shows as an empty string.
std::vector<std::string> Numbers(const std::vector<COrder>& lines)
{
    std::vector<std::string> numbers;
    for (const COrder& line : lines) numbers.push_back(line.m_szNumber);
    return numbers;
}
}  // namespace

// The constructor sets the global pApp and the destructor clears it. The first check also needs
// every earlier test in the process to have destroyed its application object.
TEST(VornakAppTest, IsTheApplicationWhileItLives)
{
    EXPECT_EQ(pApp, nullptr);
    {
        CVornakApp app;
        EXPECT_EQ(pApp, &app);
        EXPECT_EQ(app.m_nNestingState.load(), kNestFinished) << "no run at first";
        EXPECT_EQ(app.m_bStarted, 0);
        EXPECT_EQ(app.m_bShiftAlongAxes, 0);
        EXPECT_EQ(app.m_bPrintPreview, 0);
        EXPECT_TRUE(app.m_strOrderName.empty());
    }
    EXPECT_EQ(pApp, nullptr);
}

TEST(VornakAppTest, SetOrderPartAppendsReplacesAndGrows)
{
    CVornakApp app;
    struct Case {
        int index;
        const char* number;
        std::vector<std::string> expected;
    };
    // The cases run in turn on one object, so each expected list builds on the one before. Index
    // -1 appends and an index inside the list replaces. With two lines, index 3 grows the list to
    // four: the new line goes to position 3 and position 2 is left empty.
    const Case cases[] = {
        {-1, "1", {"1"}},
        {-1, "2", {"1", "2"}},
        {0, "3", {"3", "2"}},
        {3, "4", {"3", "2", "", "4"}},  // grows, the gap holds an empty line
        {-2, "5", {"3", "2", "", "4"}},  // not an index: nothing changes
    };
    for (const Case& c : cases) {
        app.SetOrderPart(c.index, MakeLine("Desk", c.number, 500, 400, 1));
        EXPECT_EQ(Numbers(app.m_orderParts), c.expected) << "index " << c.index;
    }
    EXPECT_EQ(app.GetOrderPartCount(), 4);
}

// The return value is the number of lines left, whether or not one was removed. From three lines,
// index 1 leaves 2; index 2 is then one past the end and changes nothing, and -1 does not mean the
// last line here, unlike in SetOrderPart where it appends.
TEST(VornakAppTest, RemoveOrderPartRemovesOneLineOrNothing)
{
    CVornakApp app;
    for (const char* n : {"1", "2", "3"}) app.SetOrderPart(-1, MakeLine("Desk", n, 500, 400, 1));
    EXPECT_EQ(app.RemoveOrderPart(1), 2);
    EXPECT_EQ(Numbers(app.m_orderParts), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(app.RemoveOrderPart(2), 2);
    EXPECT_EQ(app.RemoveOrderPart(-1), 2);
    EXPECT_EQ(app.RemoveOrderPart(0), 1);
    EXPECT_EQ(app.RemoveOrderPart(0), 0);
    // On an empty list index 0 is out of range as well and the count stays 0.
    EXPECT_EQ(app.RemoveOrderPart(0), 0);
}

TEST(VornakAppTest, DrawingObjectsHaveTheirColoursAndAreFreedAtShutDown)
{
    CVornakApp app;
    // The constructor makes no drawing objects; they exist only between CreateDrawingObjects() and
    // ExitInstance().
    EXPECT_FALSE(app.HasDrawingObjects());
    app.CreateDrawingObjects();
    EXPECT_TRUE(app.HasDrawingObjects());
    EXPECT_EQ(app.m_clrSheet, KRgb(180, 180, 180));
    EXPECT_EQ(app.m_clrRest, KRgb(210, 210, 210));
    EXPECT_EQ(app.m_brushSheet, (KBrush{BrushKind::Solid, KRgb(180, 180, 180), 0}));
    EXPECT_EQ(app.m_brushRest, (KBrush{BrushKind::Solid, KRgb(210, 210, 210), 0}));
    EXPECT_EQ(app.m_brushFibreWidth, (KBrush{BrushKind::Vertical, KRgb(200, 200, 200), 0}));
    EXPECT_EQ(app.m_brushSelFibreAny, (KBrush{BrushKind::DiagCross, KRgb(180, 0, 0), 0}));
    EXPECT_EQ(app.m_brushNoFibre.kind, BrushKind::Pattern);
    EXPECT_EQ(app.m_brushNoFibre.bitmap, 902);
    EXPECT_EQ(app.m_brushSelNoFibre.bitmap, 903);
    EXPECT_EQ(app.m_penRoute, (KPen{PenStyle::Solid, 0, KRgb(0, 0, 255)}));
    EXPECT_EQ(app.m_penSelected, (KPen{PenStyle::Solid, 0, KRgb(250, 80, 80)}));
    EXPECT_EQ(app.m_penNull.style, PenStyle::Null);
    // One pen style per index of m_penEdging; the first and the last share Dot.
    const PenStyle edging[5] = {PenStyle::Dot, PenStyle::DashDotDot, PenStyle::DashDot, PenStyle::Dash,
                                PenStyle::Dot};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(app.m_penEdging[i], (KPen{edging[i], 1, KRgb(0, 0, 0)})) << i;

    // Routes are put in by hand to show that the shut-down empties them along with the pens and
    // brushes.
    app.m_routes.resize(3);
    app.ExitInstance();
    EXPECT_FALSE(app.HasDrawingObjects());
    EXPECT_EQ(app.m_penRoute, KPen{});
    EXPECT_TRUE(app.m_routes.empty());
}

TEST(VornakAppTest, CommandFactsFollowTheOrder)
{
    CScriptedPlatform platform;
    CVornakApp app;
    CommandFacts facts = app.GetCommandFacts();
    EXPECT_FALSE(facts.started);
    EXPECT_FALSE(facts.orderCurrent);
    EXPECT_FALSE(facts.runInProgress);

    app.m_bStarted = 1;
    // "No order" is the name the application carries when nothing is loaded, so a started program
    // with this name still has no current order.
    app.m_strOrderName = "No order";
    EXPECT_FALSE(app.GetCommandFacts().orderCurrent);
    app.m_strOrderName = "Kitchen";
    COrder line = MakeLine("Desk", "1", 500, 400, 3);
    line.m_nAmRemain = 2;
    app.SetOrderPart(-1, line);
    // A plain sum of 2 and -1 would give 1. The expected remainingParts of 2 shows that a negative
    // remainder counts as zero.
    line.m_nAmRemain = -1;  // never counts against the others
    app.SetOrderPart(-1, line);
    app.m_plans.resize(2);
    // The plan count in the header is a fact of its own beside the number of plans in memory, so
    // both are set here.
    app.m_orderInfo.m_nAmCart = 2;
    app.m_nNestingState = kNestRunning;
    facts = app.GetCommandFacts();
    EXPECT_TRUE(facts.started);
    EXPECT_TRUE(facts.orderCurrent);
    EXPECT_EQ(facts.orderLines, 2);
    EXPECT_EQ(facts.orderPlans, 2);
    EXPECT_EQ(facts.headerPlanCount, 2);
    EXPECT_EQ(facts.remainingParts, 2);
    EXPECT_TRUE(facts.runInProgress);
    EXPECT_FALSE(facts.planWindowOpen);
    // The value 0 is a plan index and not "none": any entry in the list means that a plan window
    // is open.
    app.m_openPlans.push_back(0);
    EXPECT_TRUE(app.GetCommandFacts().planWindowOpen);
}

// ---- Services that reach the database ----

class VornakAppDbTest : public StartUpTest {
protected:
    // Each test starts with Kitchen loaded and marked opened: two lines, one plan. The file and
    // the setting must be there before Start(), which reads them. If a fatal check fails here,
    // GoogleTest does not run the test body.
    void SetUp() override
    {
        UseFolder();
        WriteOrder("Kitchen", 2, 1);
        m_platform.SetSetting("Settings", "Order", "Kitchen");
        ASSERT_TRUE(Start());
    }
};

TEST_F(VornakAppDbTest, WriteOrderStoresTheLinesInMemory)
{
    m_app->SetOrderPart(-1, MakeLine("Desk", "9", 700, 250, 5));
    m_app->m_strOrderInfo = "Changed";
    m_app->WriteOrder();

    // Reads the file again, so the lines compared below come from disk. GetOrderData is
    // overloaded: with a vector it fills in the lines, without an argument it returns the info
    // text.
    ASSERT_EQ(pDB->ReadOrderData("Kitchen", CDataBase::kModeOrder), 1);
    std::vector<COrder> lines;
    pDB->GetOrderData(lines);
    EXPECT_EQ(Numbers(lines), (std::vector<std::string>{"1", "2", "9"}));
    EXPECT_EQ(pDB->GetOrderData(), "Changed");
}

// The order file busy past the wait: the lines in memory are not the file's,
// and writing them would replace its lines with whatever memory holds.
TEST_F(VornakAppDbTest, FailedOrderReadIsNotWrittenOver)
{
    const int wait = DbBusyWait();
    // Shortens the wait for a busy file so that the failing read returns soon. The setting is not
    // tied to this test, so the old value is put back at the end.
    DbSetBusyWait(50);
    const std::string before = OrderBytes("Kitchen");
    {
        // A write lock needs a descriptor that is open for writing, hence O_RDWR.
        const int fd = ::open((m_dir.Path() / "Kitchen.kvr").c_str(), O_RDWR);
        // Zeroed start and length, counted from SEEK_SET, cover the whole file however long it is,
        // and an open file description lock requires l_pid to be 0.
        struct flock fl{};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        // F_OFD_SETLK ties the lock to this open file description, so it also conflicts with the
        // application's own opening of the file in the same process. A classic F_SETLK lock
        // belongs to the process and would not hold it back.
        ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &fl), 0);
        m_platform.ExpectMessage(StrId::MsgCannotOpenOrder);
        EXPECT_FALSE(m_app->ReadCurrentOrder());
        ::close(fd);
    }
    // The lock went with the close above, so only the remembered failed read can stop the next
    // write. With the list emptied, a write that got through would change the file and show in the
    // byte comparison.
    m_app->m_orderParts.clear();
    EXPECT_FALSE(m_app->WriteOrder());
    EXPECT_EQ(OrderBytes("Kitchen"), before);
    // A good read ends it.
    ASSERT_TRUE(m_app->ReadCurrentOrder());
    // WriteOrder() works again once ReadCurrentOrder() has succeeded, because memory then holds
    // the file's own lines.
    EXPECT_TRUE(m_app->WriteOrder());
    DbSetBusyWait(wait);
}

// The added third line exists only in memory, so reading again brings the count back to 2. The
// order stays taken meanwhile: the opened mark in the file remains 1.
TEST_F(VornakAppDbTest, ReadCurrentOrderDropsUnsavedEditsAndKeepsTheMark)
{
    m_app->SetOrderPart(-1, MakeLine("Desk", "9", 700, 250, 5));
    ASSERT_TRUE(m_app->ReadCurrentOrder());
    EXPECT_EQ(m_app->GetOrderPartCount(), 2);
    EXPECT_EQ(m_app->m_plans.size(), 1u);
    EXPECT_EQ(m_app->m_routes.size(), 1u);
    EXPECT_EQ(HeaderOf("Kitchen").m_wOpened, 1);
}

TEST_F(VornakAppDbTest, EdgeConsumptionCountsEveryEdgedSide)
{
    pDB->m_nUnits = 0;
    pDB->m_nUnitSize = 0;  // mm
    pDB->m_nUnitCut = 2;   // m
    // With sizes in mm and lengths in m, the totals are divided by 1000.
    pDB->m_arEdge.assign(2, CEdge());
    pDB->m_arEdge[0].m_strName = "PVC";
    pDB->m_arEdge[0].m_fAllowance = 50;
    // Any value but 0 would do: if the old total were kept, the length expected below would be 99
    // too high.
    pDB->m_arEdge[0].m_fLength = 99;  // totals of an earlier order are cleared
    pDB->m_arEdge[1].m_strName = "ABS";

    m_app->m_orderParts.clear();
    m_app->m_orderInfo.m_nAmount = 2;
    m_app->m_articles.assign(1, CManufactured());
    m_app->m_articles[0].m_szName = "Desk";
    m_app->m_articles[0].m_nAmount = 3;
    COrder matched = MakeLine("Desk", "1", 950, 450, 4);
    // m_abEdge tells which of the four sides are edged and m_anEdge which catalogue entry each one
    // uses. Here side 0 takes entry 0 (PVC) along the length of 950, and side 2 takes entry 1
    // (ABS) along the width of 450.
    matched.m_abEdge = {1, 0, 1, 0};
    matched.m_anEdge = {0, 0, 1, 0};
    COrder otherCase = MakeLine("desk", "2", 950, 450, 4);  // the same article, in other letters
    otherCase.m_abEdge = {1, 0, 0, 1};
    // Side 3 is edged, but with an entry beyond the two in the catalogue, so it adds to no total;
    // side 0 still counts for PVC.
    otherCase.m_anEdge = {0, 0, 0, 7};  // edging 7 is not in the catalogue
    m_app->SetOrderPart(-1, matched);
    m_app->SetOrderPart(-1, otherCase);

    m_app->CalcEdgeConsumption();

    // Desk and desk alike: 2 x 3 x 4 = 24 sides each.
    EXPECT_EQ(pDB->m_arEdge[0].m_nAmount, 24 + 24);
    // The allowance is added once per side: 48 sides of 950 + 50 mm make 48 m.
    EXPECT_FLOAT_EQ(pDB->m_arEdge[0].m_fLength, (24 * (950 + 50) + 24 * (950 + 50)) / 1000.0f);
    EXPECT_EQ(pDB->m_arEdge[1].m_nAmount, 24);
    // ABS was given no allowance, so 24 sides of 450 mm make 10.8 m.
    EXPECT_FLOAT_EQ(pDB->m_arEdge[1].m_fLength, 24 * 450 / 1000.0f);
}

TEST_F(VornakAppDbTest, PasswordCommandStoresHashedOrRemovesIt)
{
    ASSERT_TRUE(m_app->SetDatabasePassword("Walnut"));
    {
        CDataBase reader;
        reader.ReadParam();
        EXPECT_TRUE(reader.HasPassword());
        EXPECT_TRUE(reader.CheckPassword("WALNUT"));
        // The file is searched for the password as typed, so storing it in plain text would fail
        // here even if the check of the password worked.
        EXPECT_EQ(ReadFileBytes(m_work.Path() / "param.kvf").find("Walnut"), std::string::npos);
    }
    ASSERT_TRUE(m_app->SetDatabasePassword(""));
    CDataBase reader;
    reader.ReadParam();
    EXPECT_FALSE(reader.HasPassword());
}

TEST_F(VornakAppDbTest, MarkOrderClosedLeavesAnotherCurrentOrderAlone)
{
    // The database's current order changed under the application (a folder
    // change in the options): the application's mark is no longer its to clear.
    WriteOrder("Office", 1, 0);
    // Moves only the database object to Office; the application still holds Kitchen, whose mark it
    // set in Start().
    pDB->SetCurrentOrderStatus("Office", "");
    const std::string office = OrderBytes("Office");
    m_app->ExitInstance();
    EXPECT_EQ(OrderBytes("Office"), office);
}

namespace {

TEST_F(VornakAppDbTest, OptionsWithANewFolderLoadItsCurrentOrder)
{
    TempDir other;
    {
        // Prepares a second database folder with one order of three lines, no articles and no
        // plans, so the counts checked below cannot come from Kitchen with its two lines and one
        // plan.
        CDataBase writer;
        writer.m_strPathDb = other.Folder();
        CInfo header;
        header.m_nAmount = 1;
        std::vector<COrder> lines = {MakeLine("", "1", 500, 400, 1), MakeLine("", "2", 500, 400, 1),
                                     MakeLine("", "3", 500, 400, 1)};
        ASSERT_EQ(writer.WriteOrderData("Hall", "Info Hall", header, {}, lines, CDataBase::kModeOrder), 1);
    }
    // The hooks outlive the test, so the previous one is kept and put back right after
    // EditParam(), before the ASSERT that could leave the test early.
    const auto saved = EditDialogHooks().options;
    // Plays the user in the options window: enters the other folder on the location page and
    // confirms with OK.
    EditDialogHooks().options = [&](CParamDlgModel& sheet, int) {
        sheet.m_pageLocation.m_strPathDb = other.Folder();
        return IDOK;
    };
    const int result = pDB->EditParam(0);
    EditDialogHooks().options = saved;
    ASSERT_EQ(result, 2);
    // EditParam() only reports the change, here with the result 2. The application acts on it in
    // this call, where it loads the order of the new folder.
    m_app->TakeOptionsResult(result);

    EXPECT_EQ(m_app->m_strOrderName, "Hall");
    EXPECT_EQ(m_app->GetOrderPartCount(), 3);
    EXPECT_TRUE(m_app->m_plans.empty());
    EXPECT_EQ(pDB->m_strPathDb, other.Folder());
    // HeaderOf() reads from m_dir, which is still the old folder.
    EXPECT_EQ(HeaderOf("Kitchen").m_wClosed, 1) << "closed in the old folder";
    // Hall lies in the other folder, out of reach of HeaderOf(), so a reader of its own fetches
    // the header.
    CDataBase reader;
    reader.m_strPathDb = other.Folder();
    ASSERT_EQ(reader.ReadOrderData("Hall", CDataBase::kModeOrder), 1);
    CInfo hall;
    reader.GetOrderData(&hall);
    EXPECT_EQ(hall.m_wOpened, 1) << "the new current order is marked opened once read";
}

TEST_F(VornakAppDbTest, OptionsWithAFolderWithoutCurrentOrderLeaveNoOrder)
{
    // The new folder is empty, so no order can take Kitchen's place. The application must then
    // fall back to the "no order" name with no lines, and not go on showing Kitchen.
    TempDir other;
    const auto saved = EditDialogHooks().options;
    EditDialogHooks().options = [&](CParamDlgModel& sheet, int) {
        sheet.m_pageLocation.m_strPathDb = other.Folder();
        return IDOK;
    };
    const int result = pDB->EditParam(0);
    EditDialogHooks().options = saved;
    ASSERT_EQ(result, 2);
    m_app->TakeOptionsResult(result);
    EXPECT_EQ(m_app->m_strOrderName, LoadStr(StrId::NoOrder));
    EXPECT_FALSE(m_app->IsOrderCurrent());
    EXPECT_EQ(m_app->GetOrderPartCount(), 0);
}

}  // namespace

namespace {
// Notes every change notice; may act on one.
struct NoteObserver : ISessionObserver {
    // One entry per notice, each a mask of SessionChange bits, so the size tells how often the
    // observer was called.
    std::vector<unsigned> told;
    std::function<void()> onTold;
    void SessionChanged(unsigned changes) override
    {
        told.push_back(changes);
        // Runs after the mask is noted, while the application is still going through its
        // observers. The test for a set function is needed because calling an empty std::function
        // throws.
        if (onTold) onTold();
    }
};
}  // namespace

// Reading the order again tells the observers that the order and its plans
// changed; an observer that unsubscribes is told nothing more, also when it
// goes while another is being told.
TEST_F(VornakAppDbTest, ObserversAreToldOfTheOrderUntilTheyUnsubscribe)
{
    NoteObserver a, b;
    m_app->Subscribe(&a);
    m_app->Subscribe(&b);
    // If the second subscription counted, a.told would hold two entries after the single read
    // below.
    m_app->Subscribe(&a);  // once only
    ASSERT_TRUE(m_app->ReadCurrentOrder());
    // Both bits arrive joined in one notice, not as two notices in a row.
    const unsigned orderAndPlans = SessionChange::Order | SessionChange::Plans;
    EXPECT_EQ(a.told, std::vector<unsigned>{orderAndPlans});
    EXPECT_EQ(b.told, std::vector<unsigned>{orderAndPlans});

    // a subscribed first and is told first, so b is removed while its own turn is still to come.
    // The list of observers must stand being changed in the middle of a notice.
    a.onTold = [&] { m_app->Unsubscribe(&b); };
    m_app->NotifySession(SessionChange::Stock);
    EXPECT_EQ(a.told.back(), SessionChange::Stock);
    EXPECT_EQ(b.told.size(), 1u) << "gone before its turn";
    m_app->NotifySession(0);  // nothing changed: nobody is told
    EXPECT_EQ(a.told.size(), 2u);
    // Both observers are locals and end before m_app, which was given their addresses, so neither
    // may still be subscribed when the test ends.
    m_app->Unsubscribe(&a);
    m_app->NotifySession(SessionChange::All);
    EXPECT_EQ(a.told.size(), 2u);
}

TEST(VornakAppTest, EachCommandNamesWhatItMayChange)
{
    namespace C = CommandId;
    using namespace SessionChange;
    // The masks are built from SessionChange bits, so a command that touches several things joins
    // them. The value 0 marks a command that leaves the session as it is; NotifySession() tells
    // nobody for it.
    const std::vector<std::pair<int, unsigned>> cases = {
        {C::NewOrder, Order | Plans},   {C::EditOrder, Order | Plans},
        {C::DataImport, Order | Plans | Stock | Catalogue},
        {C::DeleteNestingPlan, Order | Plans | Stock},
        {C::Catalogues, Catalogue},     {C::Sheets, Stock},
        {C::Rests, Stock},              {C::AppAbout, 0u},
        {C::DataExport, 0u},            {C::OrderStatus, 0u},
    };
    for (const auto& [id, changes] : cases) EXPECT_EQ(CVornakApp::ChangesOfCommand(id), changes) << id;
}
