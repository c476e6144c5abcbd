// The program's start with its real windows: splash, main frame, password
// dialog, and the application's place in the command routing.
#include <QApplication>
#include <QMessageBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "RcrStringIds.h"
#include "StartUpFixture.h"
#include "CKorvoApp.h"
#include "CMainFrame.h"
#include "CommandTable.h"
#include "ModalDriver.h"

namespace {
// Types the entry into the password dialog and presses OK.
void EnterPassword(QWidget* modal, const QString& text)
{
    auto* edit = modal->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr) << modal->metaObject()->className();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    edit->setText(text);
    // Accepts the dialog directly, so no button has to be found.
    qobject_cast<QDialog*>(modal)->accept();
}
}  // namespace

// Starts the application with its real windows. StartWindows hands back the result of InitInstance
// instead of asserting it, so that a test can also check a start that is meant to fail.
class StartUpUiTest : public StartUpTest {
protected:
    bool StartWindows(bool splash = false)
    {
        m_db = std::make_unique<CDataBase>();
        m_korvo = std::make_unique<CKorvoApp>(false);
        m_korvo->SetShowSplash(splash);
        return m_korvo->InitInstance();
    }
    void TearDown() override
    {
        // Some tests have already ended the program by the time this runs, so ExitInstance has to
        // bear a second call.
        if (m_korvo) m_korvo->ExitInstance();
        m_korvo.reset();
    }
    std::unique_ptr<CKorvoApp> m_korvo;
};

TEST_F(StartUpUiTest, SplashEndsByItselfAndTheMainFrameShowsTheOrder)
{
    UseFolder();
    WriteOrder("Kitchen", 2, 1);
    m_platform.SetSetting("Settings", "Order", "Kitchen");

    ASSERT_TRUE(StartWindows(/*splash=*/true));
    CMainFrame* frame = m_korvo->MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_NE(frame->MdiArea(), nullptr);
    EXPECT_EQ(frame->windowTitle(), "Korvo Q-Plan [Order - Kitchen]");
    // The 2 is the number of parts given to WriteOrder above.
    EXPECT_EQ(m_korvo->GetOrderPartCount(), 2);
    EXPECT_EQ(QApplication::organizationName(), "Vettamo");
    EXPECT_EQ(QApplication::applicationName(), "korvo");
    // The program's own icon, drawn, not the toolkit's generic one.
    EXPECT_FALSE(frame->windowIcon().pixmap(32, 32).isNull());

    m_korvo->ExitInstance();
    EXPECT_EQ(m_korvo->MainFrame(), nullptr);
    // Read after ExitInstance, since the order is marked closed when the program ends.
    EXPECT_EQ(HeaderOf("Kitchen").m_wClosed, 1);
}

TEST_F(StartUpUiTest, CancelledFolderEndsWithoutAWindowLeft)
{
    // The empty answer stands for a cancelled folder dialog; the start then shows one message and
    // gives up.
    m_platform.AnswerFolder("");
    m_platform.ExpectMessage(StrId::MsgNoDatabaseFolder);
    EXPECT_FALSE(StartWindows());
    // Called although InitInstance failed: ending must also work after a start that stopped
    // halfway.
    EXPECT_EQ(m_korvo->ExitInstance(), 0);
    EXPECT_EQ(m_korvo->MainFrame(), nullptr);
    // One list: begin and end of two calls' lists would walk between them.
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }));
}

TEST_F(StartUpUiTest, PasswordDialogWrongThenRight)
{
    UseFolder();
    WritePassword("Birch");
    m_platform.ExpectMessage(StrId::MsgPasswordWrong);
    // Lives outside the first callback because the second dialog appears only after that callback
    // has finished.
    std::unique_ptr<ModalDriver> second;
    ModalDriver first([&](QWidget* modal) {
        // Made before the wrong entry is accepted, so that it is waiting when the dialog comes
        // again. "BIRCH" opens a database whose password is "Birch", so case does not count.
        second = std::make_unique<ModalDriver>([](QWidget* next) { EnterPassword(next, "BIRCH"); });
        EnterPassword(modal, "oak");
    });

    ASSERT_TRUE(StartWindows());
    EXPECT_TRUE(first.Done());
    ASSERT_TRUE(second && second->Done());
    EXPECT_EQ(m_platform.ShownIds(), std::vector<int>{StrId::MsgPasswordWrong});
}

TEST_F(StartUpUiTest, ApplicationCommandsGoThroughTheFrame)
{
    UseFolder();
    ASSERT_TRUE(StartWindows());
    CMainFrame* frame = m_korvo->MainFrame();

    EXPECT_TRUE(frame->ExecuteCommand(CommandId::ShiftAlongAxes));
    EXPECT_EQ(m_korvo->m_bShiftAlongAxes, 1);
    EXPECT_TRUE(m_korvo->IsCommandChecked(CommandId::ShiftAlongAxes));
    // The command flips the setting, so the value before it is kept for comparison: 0 must become
    // 1, and 1 must become 0.
    const int rests = pDB->m_bWasteView;
    EXPECT_TRUE(frame->ExecuteCommand(CommandId::ShowRests));
    EXPECT_EQ(pDB->m_bWasteView, !rests);
    EXPECT_TRUE(frame->ExecuteCommand(CommandId::HotKeys));
    EXPECT_EQ(m_platform.HelpCalls(), std::vector<int>{0x18037});
}

TEST_F(StartUpUiTest, PasswordCommandSetsThePassword)
{
    UseFolder();
    ASSERT_TRUE(StartWindows());
    ModalDriver driver([](QWidget* modal) {
        const auto edits = modal->findChildren<QLineEdit*>();
        // The dialog that sets a password has two fields, unlike the one that asks for it, and
        // both must get the same word.
        ASSERT_EQ(edits.size(), 2);
        edits[0]->setText("Oak");
        edits[1]->setText("Oak");
        qobject_cast<QDialog*>(modal)->accept();
    });
    EXPECT_TRUE(m_korvo->MainFrame()->ExecuteCommand(CommandId::Password));
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(pDB->CheckPassword("oak"));
    // A second database object reads the parameters afresh, so the check after it passes only if
    // the password was stored and not just held in pDB.
    CDataBase reader;
    reader.ReadParam();
    EXPECT_TRUE(reader.CheckPassword("OAK"));
}

TEST_F(StartUpUiTest, PlanWindowsComeFromTheRegisteredType)
{
    UseFolder();
    ASSERT_TRUE(StartWindows());
    EXPECT_EQ(m_korvo->OpenPlanWindow(0), nullptr) << "no plan-window type yet";
    EXPECT_TRUE(m_korvo->IsCommandEnabled(CommandId::NewOrder));

    int opened = -1;
    // The factory gets no plan number as an argument; it reads m_nPlanToOpen, which OpenPlanWindow
    // must set before the call. The 3 passed below therefore has to turn up in opened.
    m_korvo->SetPlanWindowFactory([&](CKorvoApp& app) -> QWidget* {
        opened = app.m_nPlanToOpen;
        // The MDI area takes the new window as its child and destroys it, so the test does not
        // delete it.
        QMdiSubWindow* window = app.MainFrame()->MdiArea()->addSubWindow(new QWidget);
        window->show();
        return window;
    });
    QWidget* window = m_korvo->OpenPlanWindow(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(m_korvo->MainFrame()->MdiArea()->subWindowList().size(), 1);
    // With a plan window open the frame reports it to the command rules.
    EXPECT_FALSE(m_korvo->IsCommandEnabled(CommandId::NewOrder));
}

TEST_F(StartUpUiTest, RunEndsWhenTheMainFrameClosesAndMarksTheOrderClosed)
{
    UseFolder();
    WriteOrder("Kitchen", 1, 0);
    m_platform.SetSetting("Settings", "Order", "Kitchen");
    m_db = std::make_unique<CDataBase>();
    m_korvo = std::make_unique<CKorvoApp>(false);
    m_korvo->SetShowSplash(false);
    bool opened = false;
    // Fires only once the event loop inside Run is turning. It notes whether the order is marked
    // as opened, then closes the frame as a user would.
    QTimer::singleShot(100, [&] {
        opened = HeaderOf("Kitchen").m_wOpened == 1;
        ASSERT_NE(m_korvo->MainFrame(), nullptr);
        m_korvo->MainFrame()->close();
    });
    bool deadline = false;
    // If closing the frame does not end the loop, this timer quits it after five seconds, so the
    // test fails instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        deadline = true;
        QApplication::quit();
    });
    guard.start(5000);

    // InitInstance is not called here: Run covers the start, the event loop and the end, and the
    // frame is already gone when it returns.
    EXPECT_EQ(m_korvo->Run(), 0);
    EXPECT_FALSE(deadline) << "the event loop did not end with the main frame";
    EXPECT_TRUE(opened);
    EXPECT_EQ(m_korvo->MainFrame(), nullptr);
    EXPECT_EQ(HeaderOf("Kitchen").m_wClosed, 1);
}

// Runs without the StartUpTest fixture, so the folder dialog, the message box and the settings are
// the real ones.
TEST(StartUpUiRealPlatformTest, FolderBrowserIsOfferedAndCancelEndsCleanly)
{
    TempDir work;
    // The start takes place in an empty folder, so that the last check can show that a cancelled
    // start leaves no file there.
    CWorkingFolder cwd(work.Path());
    CDataBase db;
    {
        QSettings settings("Vettamo", "korvo");
        // With a stored folder the program would have no need to ask for one. The sync below
        // writes the removal out before the application reads its settings.
        settings.remove("Settings/PathDataBase");
        settings.sync();
    }
    QString offered, title, told;
    std::unique_ptr<ModalDriver> message;
    ModalDriver driver([&](QWidget* modal) {
        offered = modal->metaObject()->className();
        title = modal->windowTitle();
        // Must be in place before the folder dialog is rejected, because the message follows from
        // that.
        message = std::make_unique<ModalDriver>([&](QWidget* box) {
            if (auto* m = qobject_cast<QMessageBox*>(box)) told = m->text();
            qobject_cast<QDialog*>(box)->accept();
        });
        qobject_cast<QDialog*>(modal)->reject();
    });
    {
        // The inner block destroys the application before the settings and the folder are checked.
        CKorvoApp app;
        app.SetShowSplash(false);
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(app.ExitInstance(), 0);
    }
    EXPECT_EQ(offered, "CBrowseDlg");
    EXPECT_EQ(title, "Choose the Database Folder");
    ASSERT_TRUE(message && message->Done());
    EXPECT_TRUE(told.contains("ends without a database folder")) << told.toStdString();
    // A cancelled choice must not be stored, or the next start would not ask again.
    EXPECT_FALSE(QSettings("Vettamo", "korvo").contains("Settings/PathDataBase"));
    EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
}
