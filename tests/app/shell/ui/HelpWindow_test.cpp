// The manual in the program: F1 in dialogs, the Help button of a message box,
// Help Topics and F1 on a menu item of the main window, What's This? on a
// toolbar button, the search, the links and a topic without a page. The
// manual is the one the build copies beside the program.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWhatsThis>
#include <functional>
#include <gtest/gtest.h>

#include "CAboutDlg.h"
#include "CEnterNameDlg.h"
#include "CHelpTopics.h"
#include "CHelpWindow.h"
#include "CMainFrame.h"
#include "CQtPlatform.h"
#include "CTipOfDayDlg.h"
#include "CommandTable.h"
#include "ModalDriver.h"
#include "RcrStringIds.h"

namespace {

// Opens the manual by the routes a user has, such as keys, buttons, menus, links and the search,
// and compares the page shown with the expected file name. Apart from the test of a missing
// folder, the tests work on the one window behind CHelpWindow::Shared(), so the fixture hides it
// before and after each of them. Where a modal dialog is involved, a ModalDriver is made first and
// its callback acts while exec or ShowMessage is waiting. Pictures go to the folder in
// KORVO_ARTEFACTS, or to "artefacts" beside the test program, which is created if needed.
QString ArtefactPath(const char* name)
{
    QString folder = qEnvironmentVariable("KORVO_ARTEFACTS");
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath() + "/artefacts";
    QDir().mkpath(folder);
    return folder + "/" + name;
}

// Puts a real CQtPlatform in place for the length of one test, so that help and message boxes open
// as real windows.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPlatform(&platform);
        // With an empty manual the page checks would fail one by one for the same reason, so the
        // set-up stops here and names the folder.
        ASSERT_FALSE(CHelpWindow::Shared().Manual().Empty()) << CHelpWindow::ManualFolder();
        CHelpWindow::Shared().hide();
    }
    void TearDown() override
    {
        CloseAllModals();
        if (CHelpWindow* help = CHelpWindow::Existing()) help->hide();
        // Comes last: the platform must stay in place while windows are closing, and must be taken
        // out before the member it points to is destroyed.
        SetPlatform(nullptr);
    }
    static CHelpWindow& Help() { return CHelpWindow::Shared(); }
    static std::string Page() { return Help().CurrentPage(); }
    CQtPlatform platform;
};

// Runs `dialog` modally, presses F1 in it and hands back the page shown then.
std::string PageOfF1(QDialog& dialog, bool& usable)
{
    std::string page;
    ModalDriver driver([&](QWidget* modal) {
        QWidget* focus = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(focus, Qt::Key_F1);
        CHelpWindow* help = CHelpWindow::Existing();
        // A missing or hidden help window gives an empty string, which matches none of the
        // expected pages.
        page = help && help->isVisible() ? help->CurrentPage() : std::string();
        // The help stands on the modal dialog, so it takes input while the dialog is up.
        usable = help && help->parentWidget() == modal && !help->Notice().size();
        static_cast<QDialog*>(modal)->reject();
    });
    // exec returns only after the callback has rejected the dialog, so page and usable are filled
    // in by then.
    dialog.exec();
    EXPECT_TRUE(driver.Done());
    return page;
}

TEST_F(HelpTest, F1InADialogOpensItsPageAndTheHelpStaysAfterTheDialog)
{
    struct Case {
        const char* dialog;
        std::function<QDialog*()> make;
        std::string page;
    };
    // Each case holds a function instead of a dialog, so a dialog is created only when its turn
    // comes and is gone before the next one.
    const std::vector<Case> cases = {
        {"About (Help button)", [] { return new CAboutDlg; }, "about.html"},
        {"Enter Name (Help button)", [] { return new CEnterNameDlg; }, "add-article.html"},
        {"Tip of the Day (no Help button)", [] { return new CTipOfDayDlg(nullptr, "no-such-tips.txt"); },
         "tips.html"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> dialog(c.make());
        bool usable = false;
        EXPECT_EQ(PageOfF1(*dialog, usable), c.page) << c.dialog;
        EXPECT_TRUE(usable) << c.dialog;
        // Qt destroys child widgets with their parent. The help window was a child of this dialog
        // while it was up, so it survives this line only if it was detached when the dialog
        // closed.
        dialog.reset();
        // The dialog is gone; its help is still open, on its own.
        ASSERT_NE(CHelpWindow::Existing(), nullptr) << c.dialog;
        EXPECT_TRUE(Help().isVisible()) << c.dialog;
        EXPECT_EQ(Help().parentWidget(), nullptr) << c.dialog;
        EXPECT_EQ(Page(), c.page) << c.dialog;
        // Hidden again so that the next case cannot pass its visibility check on this case's
        // window.
        Help().hide();
    }
}

TEST_F(HelpTest, TheHelpButtonOfAMessageOpensItsPageAndLeavesTheMessageOpen)
{
    KMessage message;
    message.stringId = StrId::MsgClosePlan;
    message.text = LoadStr(StrId::MsgClosePlan);
    message.icon = MsgIcon::Question;
    message.buttons = MsgButtons::YesNo;
    // The topic of a message is its string id added to kPromptBase; the message over a dialog in
    // the next test builds its topic in the same way.
    message.helpId = HelpTopics::kPromptBase + StrId::MsgClosePlan;
    bool stillOpen = false;
    std::string page;
    ModalDriver driver([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Help)->click();
        // Lets events queued by the click run first, so that a box which closes with a delay is
        // not taken for an open one.
        QApplication::processEvents();
        page = Page();
        // Both halves count: the box must still be on screen and must still be the active modal
        // window.
        stillOpen = QApplication::activeModalWidget() == box && box->isVisible();
        // The box is answered only here, so the IDNO expected below shows that the Help click was
        // not taken as an answer.
        PressMessageBoxButton(box, QMessageBox::No);
    });
    EXPECT_EQ(platform.ShowMessage(message), IDNO);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(page, "saving-plans.html");
    // The topic leads to a section and not just to a page, and CurrentPage gives the file name
    // alone, so the section is read from the browser's address.
    EXPECT_EQ(Help().Browser()->source().fragment(), "close");
    EXPECT_TRUE(Help().isVisible());
}

TEST_F(HelpTest, HelpFromAMessageOverADialogStaysUsableWhileTheDialogIsUp)
{
    CAboutDlg about;
    QWidget* ownerAfterMessage = nullptr;
    ModalDriver driver([&](QWidget* dialog) {
        KMessage message;
        message.text = LoadStr(StrId::MsgNoCuttingRoute);
        message.helpId = HelpTopics::kPromptBase + StrId::MsgNoCuttingRoute;
        // A second driver, made inside the callback of the first, handles the message box that
        // opens over the dialog.
        ModalDriver inner([](QWidget* box) {
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Help)->click();
            PressMessageBoxButton(box, QMessageBox::Ok);
        });
        platform.ShowMessage(message);
        EXPECT_TRUE(inner.Done());
        // Read after the message box has closed but before the dialog is rejected. The owner
        // changes in steps: &about once the message is gone, then none once the dialog is gone.
        ownerAfterMessage = Help().parentWidget();
        static_cast<QDialog*>(dialog)->reject();
    });
    about.exec();
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(ownerAfterMessage, &about);
    EXPECT_EQ(Page(), "cutting-route.html");
    EXPECT_EQ(Help().parentWidget(), nullptr);
    EXPECT_TRUE(Help().isVisible());
}

TEST_F(HelpTest, HelpTopicsAndF1OpenTheIndexF1OnAMenuItemOpensTheCommandsPage)
{
    CMainFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.activateWindow();
    // Qt gives a window's shortcuts their key only while that window is active, so being shown is
    // not enough for the F1 step below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    // Help, Contents.
    ASSERT_FALSE(frame.ActionsOf(CommandId::HelpContents).isEmpty());
    frame.ActionsOf(CommandId::HelpContents).front()->trigger();
    EXPECT_EQ(Page(), HelpTopics::kIndexPage);
    EXPECT_TRUE(Help().Notice().isEmpty());
    Help().hide();

    // F1 in the main window is the accelerator of Help Topics.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // Leaves the window on another page, so that the index found after F1 cannot be left over from
    // the step above.
    Help().Open("about.html");
    Help().hide();
    QTest::keyClick(&frame, Qt::Key_F1);
    EXPECT_EQ(Page(), HelpTopics::kIndexPage);
    Help().hide();

    // F1 on the highlighted item of an open menu: that command's page.
    QMenu* help = frame.TopMenus(frame.ActiveMenuId()).back();
    // What's This? (the frame's own command: the others here belong to the application).
    QAction* whatsThis = nullptr;
    for (QAction* action : help->actions())
        if (action->property("commandId").toInt() == CommandId::ContextHelp) whatsThis = action;
    ASSERT_NE(whatsThis, nullptr);
    frame.activateWindow();
    // popup returns at once, unlike exec, so the test itself can send keys to the open menu.
    help->popup(frame.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    // Down to the item, as the user goes.
    for (int step = 0; step < 10 && help->activeAction() != whatsThis; ++step) QTest::keyClick(help, Qt::Key_Down);
    // The loop above gives up after ten steps; this stops the test if the item was not reached,
    // before F1 is sent to some other item.
    ASSERT_EQ(help->activeAction(), whatsThis);
    QTest::keyClick(help, Qt::Key_F1);
    EXPECT_EQ(Page(), "using-help.html");
    EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpTest, WhatsThisOnAToolbarButtonOpensItsCommandsPage)
{
    CMainFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QToolButton* newOrder = nullptr;
    // The button is known by the commandId property of its default action, the same mark that
    // identifies the menu item in the test above.
    for (QToolButton* button : frame.findChildren<QToolButton*>())
        if (button->defaultAction() && button->defaultAction()->property("commandId").toInt() == CommandId::NewOrder)
            newOrder = button;
    ASSERT_NE(newOrder, nullptr);
    // In this mode the next click asks about a widget instead of pressing it, so the click on New
    // Order should bring up its help and not its dialog.
    QWhatsThis::enterWhatsThisMode();
    QTest::mouseClick(newOrder, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(Page(), "new-order.html");
}

TEST_F(HelpTest, F1InTheHelpWindowOpensThePageOnUsingTheHelp)
{
    CHelpWindow& help = Help();
    // Starts from a page other than the expected one, so that the change must come from the key.
    help.Open("sheets.html");
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    // The key is sent to the text browser, a child widget, so F1 has to work while the reader is
    // in the text.
    QTest::keyClick(help.Browser(), Qt::Key_F1);
    EXPECT_EQ(Page(), "using-help.html");
}

TEST_F(HelpTest, ATopicWithoutAPageOpensTheIndexAndSaysSo)
{
    platform.ShowHelp(HelpTopics::kDialogBase + 9999);
    EXPECT_TRUE(Help().isVisible());
    EXPECT_EQ(Page(), HelpTopics::kIndexPage);
    // The notice must hold the whole topic number, base included, and not just the 9999.
    EXPECT_TRUE(Help().Notice().contains(QString::number(HelpTopics::kDialogBase + 9999)))
        << Help().Notice().toStdString();
    // A topic with a page clears the note.
    platform.ShowHelp(HelpTopics::kCommandBase + CommandId::Sheets);
    EXPECT_EQ(Page(), "sheets.html");
    EXPECT_TRUE(Help().Notice().isEmpty());
}

TEST_F(HelpTest, AMissingManualSaysWhereItWasLookedFor)
{
    // A separate window on a folder that does not exist, which leaves the shared window and its
    // manual as they are.
    CHelpWindow help("/no/such/folder");
    help.ShowTopic(0);
    EXPECT_TRUE(help.Browser()->toPlainText().contains("/no/such/folder"));
    EXPECT_FALSE(help.Notice().isEmpty());
    help.hide();
}

TEST_F(HelpTest, SearchFindsTheWordsOfAPageAndOpensItThere)
{
    CHelpWindow& help = Help();
    help.Open(HelpTopics::kIndexPage);
    // keyClicks adds to the text already in the field, which may hold words of an earlier search.
    help.SearchField()->clear();
    QTest::keyClicks(help.SearchField(), "kerf");
    QTest::keyClick(help.SearchField(), Qt::Key_Return);
    QListWidget* results = help.SearchResults();
    ASSERT_GT(results->count(), 0);
    QStringList titles;
    for (int i = 0; i < results->count(); ++i) titles << results->item(i)->text();
    EXPECT_TRUE(titles.contains("General: cutting values")) << titles.join(", ").toStdString();
    results->setCurrentRow(0);
    // Setting the row in code does not emit itemClicked, so the signal is emitted by hand in place
    // of the user's click.
    emit results->itemClicked(results->item(0));
    EXPECT_NE(Page(), HelpTopics::kIndexPage);
    EXPECT_TRUE(help.Browser()->toPlainText().contains("kerf"));
    EXPECT_EQ(help.Browser()->textCursor().selectedText(), "kerf");   // shown at the word

    help.Search("no-such-word-anywhere");
    // A search without a hit still leaves one row, the one with the message, so the row count
    // alone does not tell a hit from a miss.
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), "No page holds these words.");
}

TEST_F(HelpTest, ContentsLinksBackAndForward)
{
    CHelpWindow& help = Help();
    help.Open(HelpTopics::kIndexPage);
    // The contents tree: every page of the index's contents, the first one first.
    ASSERT_GT(help.ContentsTree()->topLevelItemCount(), 5);
    EXPECT_EQ(help.ContentsTree()->topLevelItem(0)->text(0), "Getting started");
    emit help.ContentsTree()->itemClicked(help.ContentsTree()->topLevelItem(0), 0);
    EXPECT_EQ(Page(), "getting-started.html");
    // A link of the page, as the user clicks it.
    emit help.Browser()->anchorClicked(QUrl("folders.html#create"));
    // CurrentPage leaves out the "#create" part of the link.
    EXPECT_EQ(Page(), "folders.html");
    // The buttons are looked up by object name, so a changed name in the window shows up at the
    // ASSERT below.
    auto* back = help.findChild<QToolButton*>("helpBack");
    auto* forward = help.findChild<QToolButton*>("helpForward");
    ASSERT_TRUE(back && forward);
    ASSERT_TRUE(back->isEnabled());
    // Getting started was opened before folders, so Back returns to it and Forward then leads to
    // folders again.
    back->click();
    EXPECT_EQ(Page(), "getting-started.html");
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(Page(), "folders.html");
    help.findChild<QToolButton*>("helpContents")->click();
    EXPECT_EQ(Page(), HelpTopics::kIndexPage);
}

TEST_F(HelpTest, PicturesOfTheManual)
{
    // Pictures for the manual, refreshed by scripts/help-pictures.
    CAboutDlg about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_TRUE(about.grab().save(ArtefactPath("help-about.png")));
    CHelpWindow& help = Help();
    // A set size keeps the picture the same from run to run, whatever size the shared window had
    // before.
    help.resize(760, 480);
    help.Open("using-help.html");
    // Fills the list of results, so that the picture shows a search as well as a page.
    help.Search("rests");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    // Text pictures keep well in 256 colours, at a third of the size.
    const QImage window = help.grab().toImage().convertToFormat(QImage::Format_Indexed8);
    EXPECT_TRUE(window.save(ArtefactPath("help-window.png")));
}

} // namespace
