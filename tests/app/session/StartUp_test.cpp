// The program's start and end without windows: the order of the steps, the
// database folder question, the current order and its marks, the password.
#include "RcrStringIds.h"
#include "StartUpFixture.h"

namespace {
// What CScriptedStartUi records when the frame is created and no password is asked. Each question
// adds a "password" entry, so equality with this list also proves that none was put.
const std::vector<std::string> kWindowSteps = {"splash", "plan window type", "main frame", "show main frame"};
}

// Start() fails here although the main frame is already up: the whole window sequence runs and
// m_bStarted is 1, and only the missing folder ends the start.
// MainFrameThatCannotBeCreatedEndsBeforeTheDatabase shows the other early end, where m_bStarted
// stays 0.
TEST_F(StartUpTest, NoDatabaseFolderCancelledEndsCleanlyWritingNothing)
{
    m_platform.AnswerFolder("");  // the browser is offered and cancelled
    m_platform.ExpectMessage(StrId::MsgNoDatabaseFolder);
    // Taken before Start() and compared after ExitInstance(), so a setting written by either of
    // them would show.
    const auto settingsBefore = m_platform.Settings();

    EXPECT_FALSE(Start());
    EXPECT_EQ(m_ui.m_calls, kWindowSteps);
    EXPECT_EQ(m_app->m_bStarted, 1);
    EXPECT_TRUE(m_app->m_strOrderName.empty());
    EXPECT_EQ(m_app->ExitInstance(), 0);

    EXPECT_EQ(m_platform.Settings(), settingsBefore);
    EXPECT_TRUE(Entries(m_work.Path()).empty()) << "no parameter file without a database";
    EXPECT_FALSE(m_app->HasDrawingObjects());
    EXPECT_TRUE(m_platform.AllExpectedShown()) << "Cancel says that the program ends without a database folder";
    EXPECT_EQ(m_platform.Shown().size(), 1u);
    // One title in the list means one browse window: Cancel is final and the question is not put
    // again.
    EXPECT_EQ(m_platform.FolderTitles(), std::vector<std::string>{"Choose the Database Folder"});
}

// Without UseFolder() the settings hold no folder, so the start has to ask. The answer is the
// plain path, while the setting and the database object must both end up with the form that
// TempDir::Folder() gives.
TEST_F(StartUpTest, NoDatabaseFolderTheChosenOneIsUsedAndRemembered)
{
    m_platform.AnswerFolder(m_dir.Path().string());

    ASSERT_TRUE(Start());
    EXPECT_EQ(m_platform.Settings()["Settings/PathDataBase"], m_dir.Folder());
    EXPECT_EQ(pDB->m_strPathDb, m_dir.Folder());
    EXPECT_EQ(m_app->m_strOrderName, "No order");
}

TEST_F(StartUpTest, FolderThatVanishedAsksForAnother)
{
    // Nothing creates this subfolder, so the setting names a path that does not exist, although
    // its parent does.
    const std::string gone = (m_dir.Path() / "gone").string() + "/";
    m_platform.SetSetting("Settings", "PathDataBase", gone);
    m_platform.ExpectMessage(StrId::MsgDatabaseFolderGone);
    m_platform.AnswerFolder("");
    m_platform.ExpectMessage(StrId::MsgNoDatabaseFolder);
    EXPECT_FALSE(Start());
    EXPECT_TRUE(m_platform.AllExpectedShown());
    ASSERT_EQ(m_platform.Shown().size(), 2u);
    // Message 0 is the one about the vanished folder; the ASSERT on the size above keeps this
    // index valid.
    EXPECT_NE(m_platform.Shown()[0].text.find(gone), std::string::npos) << "the missing folder is named";
    EXPECT_TRUE(Entries(m_work.Path()).empty());
}

// A usable folder is enough for a start: with no order file in it the application runs under the
// name "No order" with empty lists, and still has its title, drawing objects and parameter file.
TEST_F(StartUpTest, GoodFolderWithoutOrdersStartsWithNoOrderAndMarksNothing)
{
    UseFolder();
    ASSERT_TRUE(Start());

    EXPECT_EQ(m_app->m_strOrderName, "No order");
    EXPECT_TRUE(m_app->m_strOrderInfo.empty());
    EXPECT_TRUE(m_app->m_orderParts.empty());
    EXPECT_TRUE(m_app->m_articles.empty());
    EXPECT_TRUE(m_app->m_plans.empty());
    EXPECT_TRUE(m_app->m_routes.empty());
    EXPECT_EQ(m_app->m_bStarted, 1);
    EXPECT_TRUE(m_app->HasDrawingObjects());
    EXPECT_NE(m_title.find("No order"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(m_work.Path() / "param.kvf"));

    // Taken after Start(), so the comparison below covers the shut-down alone: with no order
    // current it must not add or remove a file in the database folder.
    const auto before = Entries(m_dir.Path());
    m_app->ExitInstance();
    EXPECT_EQ(Entries(m_dir.Path()), before);
    EXPECT_FALSE(m_app->HasDrawingObjects());
}

// Follows the two header flags through one session: opened/closed is 1/0 while the application
// runs and 0/1 after ExitInstance(). HeaderOf() reads the file from disk each time, so the marks
// are proven in the file and not just in memory.
TEST_F(StartUpTest, CurrentOrderIsLoadedMarkedOpenedAndClosedAtShutDown)
{
    UseFolder();
    WriteOrder("Kitchen", 3, 2);
    m_platform.SetSetting("Settings", "Order", "Kitchen");

    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->m_strOrderName, "Kitchen");
    EXPECT_EQ(m_app->m_strOrderInfo, "Info Kitchen");
    EXPECT_EQ(m_app->GetOrderPartCount(), 3);
    ASSERT_EQ(m_app->m_articles.size(), 1u);
    EXPECT_EQ(m_app->m_articles[0].m_szName, "Desk");
    ASSERT_EQ(m_app->m_plans.size(), 2u);
    // WriteOrder numbers the plan amounts from 1, so plan 1 carries 2; this shows that the plans
    // came back in the order they were written.
    EXPECT_EQ(m_app->m_plans[1].m_nAmount, 2);
    EXPECT_EQ(m_app->m_routes.size(), 2u) << "one route per plan";
    EXPECT_EQ(m_app->m_orderInfo.m_nAmCart, 2);
    EXPECT_NE(m_title.find("Kitchen"), std::string::npos);

    CInfo opened = HeaderOf("Kitchen");
    EXPECT_EQ(opened.m_wOpened, 1);
    EXPECT_EQ(opened.m_wClosed, 0);

    m_app->ExitInstance();
    CInfo closed = HeaderOf("Kitchen");
    EXPECT_EQ(closed.m_wOpened, 0);
    EXPECT_EQ(closed.m_wClosed, 1);
    EXPECT_TRUE(m_app->m_routes.empty());

    // A second shut-down (the destructor's) leaves the file alone.
    const std::string after = OrderBytes("Kitchen");
    m_app->ExitInstance();
    EXPECT_EQ(OrderBytes("Kitchen"), after);
}

// Office is there as a free alternative, so the name and the two lines prove that Yes keeps
// Kitchen and does not move on. After the takeover the mark belongs to this application, which
// closes the order at shut-down like one it opened normally.
TEST_F(StartUpTest, CurrentOrderOpenedElsewhereTakenOnYes)
{
    UseFolder();
    WriteOrder("Kitchen", 2, 0, /*openedElsewhere=*/true);
    WriteOrder("Office", 1, 0);
    m_platform.SetSetting("Settings", "Order", "Kitchen");
    m_platform.ExpectMessage(StrId::Order, IDYES);

    ASSERT_TRUE(Start());
    ASSERT_EQ(m_platform.Shown().size(), 1u);
    EXPECT_NE(m_platform.Shown()[0].text.find("Kitchen is opened by another user"), std::string::npos);
    EXPECT_EQ(m_app->m_strOrderName, "Kitchen");
    EXPECT_EQ(m_app->GetOrderPartCount(), 2);
    m_app->ExitInstance();
    EXPECT_EQ(HeaderOf("Kitchen").m_wClosed, 1);
}

TEST_F(StartUpTest, CurrentOrderOpenedElsewhereRefusedTakesTheFirstFreeOne)
{
    UseFolder();
    WriteOrder("Kitchen", 2, 0, /*openedElsewhere=*/true);
    WriteOrder("Office", 1, 0);
    m_platform.SetSetting("Settings", "Order", "Kitchen");
    m_platform.ExpectMessage(StrId::Order, IDNO);
    // Kitchen already carries the opened mark of the other run at this point. The same bytes after
    // shut-down prove that the mark was neither cleared nor replaced.
    const std::string kitchen = OrderBytes("Kitchen");

    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->m_strOrderName, "Office");
    EXPECT_EQ(m_app->GetOrderPartCount(), 1);
    // The replacement is also stored as the current order, in place of the refused Kitchen.
    EXPECT_EQ(m_platform.Settings()["Settings/Order"], "Office");
    m_app->ExitInstance();
    EXPECT_EQ(OrderBytes("Kitchen"), kitchen) << "the other workstation's order is not touched";
    EXPECT_EQ(HeaderOf("Office").m_wClosed, 1);
}

// The name stays current though nothing could be loaded. What matters at shut-down is
// IsOrderMarkedOpened(): as it is false, ExitInstance() must not write a closed mark into a file
// whose header was not read.
TEST_F(StartUpTest, UnreadableCurrentOrderRunsEmptyAndIsNotMarkedAtShutDown)
{
    UseFolder();
    WriteFileBytes(m_dir.Path() / "Broken.kvr", std::string(100, '\x07'));  // shorter than a header
    m_platform.SetSetting("Settings", "Order", "Broken");

    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->m_strOrderName, "Broken");
    EXPECT_TRUE(m_app->m_orderParts.empty());
    EXPECT_TRUE(m_app->m_plans.empty());
    EXPECT_FALSE(m_app->IsOrderMarkedOpened());
    m_app->ExitInstance();
    EXPECT_EQ(OrderBytes("Broken"), std::string(100, '\x07'));
}

// The folder is good, so the empty working directory shows that the parameter file is not written
// until the frame exists; a failed frame ends the start first, without "show main frame".
TEST_F(StartUpTest, MainFrameThatCannotBeCreatedEndsBeforeTheDatabase)
{
    UseFolder();
    m_ui.m_frameCreated = false;
    EXPECT_FALSE(Start());
    EXPECT_EQ(m_ui.m_calls, (std::vector<std::string>{"splash", "plan window type", "main frame"}));
    EXPECT_EQ(m_app->m_bStarted, 0);
    EXPECT_TRUE(Entries(m_work.Path()).empty());
}

TEST_F(StartUpTest, PrintSettingsComeFromTheParameterBlock)
{
    UseFolder();
    // Two full starts in one test: the second overwrites the parameter file and must give the
    // other orientation, so a value left over from the first pass would be noticed.
    for (const bool portrait : {true, false}) {
        {
            // The writer lives in a block of its own and is gone before Start() builds the
            // database object that reads the file.
            CDataBase writer;
            writer.SetParamDefaults();
            writer.m_bPrintPortrait = portrait ? 1 : 0;
            writer.m_byCountCart = 4;
            ASSERT_EQ(writer.WriteParam(), 1);
        }
        m_app.reset();
        ASSERT_TRUE(Start());
        EXPECT_EQ(m_app->m_nPlanOrientation, portrait ? 1 : 2);
        // Plans a page are read from the block when a batch prints.
        EXPECT_EQ(pDB->m_byCountCart, 4);
    }
}

// ---- Password ----

TEST_F(StartUpTest, NoPasswordAsksNothing)
{
    UseFolder();
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_ui.m_calls, kWindowSteps);
}

TEST_F(StartUpTest, PasswordWrongThenRightLoadsTheOrder)
{
    UseFolder();
    WritePassword("Birch");
    WriteOrder("Kitchen", 2, 0);
    m_platform.SetSetting("Settings", "Order", "Kitchen");
    // Answers are taken from the front. The second differs from the stored "Birch" only in upper
    // and lower case and is accepted; a third question would find the queue empty and fail the
    // test in AskPassword().
    m_ui.m_passwords = {std::string("oak"), std::string("bIRCH")};
    m_platform.ExpectMessage(StrId::MsgPasswordWrong);

    ASSERT_TRUE(Start());
    EXPECT_EQ(m_platform.ShownIds(), std::vector<int>{StrId::MsgPasswordWrong});
    EXPECT_EQ(m_platform.Shown()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(m_app->GetOrderPartCount(), 2);
    EXPECT_EQ(HeaderOf("Kitchen").m_wOpened, 1);
}

// The start takes the order under its lock; one it then cannot read (its
// article count reaches past the file) keeps no mark that nothing would clear.
TEST_F(StartUpTest, OrderTakenButUnreadableKeepsNoOpenedMark)
{
    UseFolder();
    WriteOrder("Kitchen", 0, 0);
    // WriteOrder adds one article even for an order without lines, so the count in the header is 1
    // before the next line raises it to 9. The header itself stays readable, which lets the start
    // take the order before the reading fails.
    std::string bytes = OrderBytes("Kitchen");
    bytes[68] = 9;  // m_nAmManufactured: nine articles, the file holds one
    WriteFileBytes(m_dir.Path() / "Kitchen.kvr", bytes);
    m_platform.SetSetting("Settings", "Order", "Kitchen");
    ASSERT_TRUE(Start());
    m_app->ExitInstance();
    // Compared after shut-down with the altered bytes, so neither an opened nor a closed mark may
    // remain in the file.
    EXPECT_EQ(OrderBytes("Kitchen"), bytes);
}

// The password comes before the order: after the third wrong entry the application has no order
// name, and Kitchen's file is the same byte for byte. The queue holds just three answers, so a
// fourth question would fail the test.
TEST_F(StartUpTest, ThreeWrongPasswordsEndTheProgramWithoutTouchingTheOrder)
{
    UseFolder();
    WritePassword("Birch");
    WriteOrder("Kitchen", 2, 0);
    m_platform.SetSetting("Settings", "Order", "Kitchen");
    const std::string kitchen = OrderBytes("Kitchen");
    m_ui.m_passwords = {std::string("oak"), std::string("ash"), std::string("")};
    for (int i = 0; i < 3; ++i) m_platform.ExpectMessage(StrId::MsgPasswordWrong);
    m_platform.ExpectMessage(StrId::MsgAccessDenied);

    EXPECT_FALSE(Start());
    EXPECT_EQ(m_platform.ShownIds(), (std::vector<int>{StrId::MsgPasswordWrong, StrId::MsgPasswordWrong, StrId::MsgPasswordWrong, StrId::MsgAccessDenied}));
    EXPECT_EQ(m_platform.Shown()[3].icon, MsgIcon::Information);
    EXPECT_TRUE(m_app->m_strOrderName.empty());
    m_app->ExitInstance();
    EXPECT_EQ(OrderBytes("Kitchen"), kitchen);
}

TEST_F(StartUpTest, PasswordCancelledEndsWithoutAMessage)
{
    UseFolder();
    WritePassword("Birch");
    // nullopt stands for Cancel, which is not a wrong entry: it ends the start at once, without
    // the wrong-password or the access-denied message.
    m_ui.m_passwords = {std::nullopt};
    EXPECT_FALSE(Start());
    EXPECT_TRUE(m_platform.Shown().empty());
}

TEST_F(StartUpTest, OlderFormPasswordIsAcceptedAndStoredHashedRightAway)
{
    UseFolder();
    {
        CDataBase writer;
        writer.SetParamDefaults();
        ASSERT_EQ(writer.WriteParam(), 1);
    }
    // The field as an older program left it: the text with every byte lowered by 7.
    std::string bytes = ReadFileBytes(m_work.Path() / "param.kvf");
    // Guards the writes below: the password field starts at byte 8 and is kPasswordSize long.
    ASSERT_GE(bytes.size(), 8u + CDataBase::kPasswordSize);
    const std::string text = "Birch";
    // 'B' is 66 and is stored as 59. Only the five bytes of the text are replaced; the rest of the
    // field stays as the default block wrote it.
    for (size_t i = 0; i < text.size(); ++i) bytes[8 + i] = static_cast<char>(text[i] - 7);
    WriteFileBytes(m_work.Path() / "param.kvf", bytes);
    {
        // Reads the altered file back first, to be sure that the start really meets the older form
        // and not a hashed one.
        CDataBase check;
        check.ReadParam();
        ASSERT_TRUE(check.IsPasswordInOlderForm());
    }
    m_ui.m_passwords = {std::string("BIRCH")};

    ASSERT_TRUE(Start());
    m_app->ExitInstance();

    // A fresh object reads the file again, so the checks see what was stored on disk and not what
    // the application's database object holds.
    CDataBase reader;
    reader.ReadParam();
    EXPECT_TRUE(reader.HasPassword());
    EXPECT_FALSE(reader.IsPasswordInOlderForm()) << "stored hashed right after the check";
    EXPECT_TRUE(reader.CheckPassword("birch"));
    EXPECT_FALSE(reader.CheckPassword("oak"));
}
