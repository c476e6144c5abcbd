// F1 in the program's own dialogs: in a dialog with a Help button it asks the
// platform for that dialog's topic, in a sheet of pages it opens the page of
// the page shown.
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QTest>

#include "CDataBase.h"
#include "CHelpKey.h"
#include "CHelpTopics.h"
#include "CHelpWindow.h"
#include "CKorvoApp.h"
#include "CMainFrame.h"
#include "CPropertySheetDlg.h"
#include "CommandTable.h"
#include "ModalDriver.h"
#include "ProgramFixture.h"

namespace C = CommandId;

// Presses F1 in dialogs that the running program opens itself and checks which help comes of it.
// SetUp writes an order and starts the program; the tests then send commands through the main
// frame. ModalDriver is set up before each command, because its callback has to act while
// ExecuteCommand is still waiting for the dialog to close. The outcome is read in one of two
// places: the topic numbers recorded by m_platform, or the current page of the shared CHelpWindow.
class HelpInProgramTest : public ProgramTest {
protected:
    void SetUp() override
    {
        UseFolder();
        WriteOrder("Kitchen", 2, 0);
        StartProgram();
    }
    void TearDown() override
    {
        CloseAllModals();
        // The help window is reached through a static accessor and is not owned by the fixture, so
        // without this it could still be showing when the next test starts.
        if (CHelpWindow* help = CHelpWindow::Existing()) help->hide();
        ProgramTest::TearDown();
    }
    // Runs `command`, presses F1 in its dialog, then cancels the dialog.
    void F1In(int command, const std::function<void(QWidget*)>& before = {})
    {
        ModalDriver driver([&](QWidget* modal) {
            if (before) before(modal);
            // The key goes to the widget with the focus, as a real key press would, or to the
            // dialog itself if nothing in it has the focus.
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_F1);
            qobject_cast<QDialog*>(modal)->reject();
        });
        EXPECT_TRUE(m_frame->ExecuteCommand(command));
        EXPECT_TRUE(driver.Done());
    }
    CHelpKey m_f1;
};

TEST_F(HelpInProgramTest, F1InADialogWithAHelpButtonAsksForItsTopic)
{
    struct Case {
        int command;
        int topic;
        const char* page;
    };
    for (const Case& c : {Case{C::EditOrder, HelpTopics::kDialogBase + 110, "order-editor.html"},
                          Case{C::NewOrder, HelpTopics::kDialogBase + 121, "new-order.html"},
                          Case{C::Sheets, 156, "sheets.html"}}) {
        // Drops the call of the case before, so that the comparison below sees exactly one topic.
        m_platform.HelpCalls().clear();
        F1In(c.command);
        EXPECT_EQ(m_platform.HelpCalls(), std::vector<int>{c.topic}) << c.page;
        EXPECT_EQ(HelpTopics::PageOf(c.topic), c.page);
    }
}

TEST_F(HelpInProgramTest, F1InTheOptionsOpensThePageShown)
{
    for (const auto& [page, expected] : std::vector<std::pair<int, std::string>>{
             {0, "options-cutting.html"}, {2, "options-view.html"}, {3, "options-print.html"}}) {
        // The page is turned before F1 is pressed. The init capture is needed because C++17 does
        // not let a lambda capture a structured binding directly.
        F1In(C::Options, [page = page](QWidget* modal) { qobject_cast<CPropertySheetDlg*>(modal)->SetActivePage(page); });
        ASSERT_NE(CHelpWindow::Existing(), nullptr);
        EXPECT_EQ(CHelpWindow::Existing()->CurrentPage(), expected) << "page " << page;
        // The sheet opens its page in the help window directly, without a topic number going to
        // the platform.
        EXPECT_TRUE(m_platform.HelpCalls().empty());
    }
}

TEST_F(HelpInProgramTest, PicturesOfTheManual)
{
    // Pictures for the manual, refreshed by scripts/help-pictures; text keeps
    // well in 256 colours.
    QString folder = qEnvironmentVariable("KORVO_ARTEFACTS");
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath() + "/artefacts";
    QDir().mkpath(folder);
    const auto keep = [&](int command, const char* name) {
        ModalDriver driver([&](QWidget* modal) {
            const QImage image = modal->grab().toImage().convertToFormat(QImage::Format_Indexed8);
            EXPECT_TRUE(image.save(folder + "/" + name)) << name;
            qobject_cast<QDialog*>(modal)->reject();
        });
        EXPECT_TRUE(m_frame->ExecuteCommand(command));
        EXPECT_TRUE(driver.Done()) << name;
    };
    keep(C::NewOrder, "help-new-order.png");
    keep(C::Options, "help-options.png");
    keep(C::Catalogues, "help-catalogues.png");
}
