/*
 * Drives the folder dialog through its real widgets against a temporary directory tree. A test
 * sets the starting path, prepares a callback that will act on the open dialog, and then calls
 * DoModal, whose result and final path are checked once the callback has closed the dialog.
 * Message boxes are answered by the scripted platform, so each refusal needs its expectation set
 * before the click that causes it. Creating a folder opens a second dialog, driven by a callback
 * nested in the first.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include "CBrowseDlg.h"
#include "CScriptedPlatform.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "RcrStringIds.h"

namespace fs = std::filesystem;

namespace {

// Members are destroyed in reverse order, so the dialog goes before the platform and the temporary
// directory outlives both.
class BrowseDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(tmp.Path() / "Data" / "Orders" / "2024");
        fs::create_directories(tmp.Path() / "Empty");
        // A plain file beside the folders, used to check that it is neither listed in the tree nor
        // accepted as a choice.
        WriteFileBytes(tmp.Path() / "file.txt", "x");
        // Makes the temporary directory the sole root, so the tree doesn't depend on the drives of
        // the machine running the test.
        dialog.SetRoots({{Root(), kImageFixedDrive}});
    }
    std::string Root() const { return tmp.Path().string(); }

    // Widgets are found by object name, so renaming one in the dialog makes this return null.
    static QLineEdit* PathEdit(QWidget* modal) { return modal->findChild<QLineEdit*>("editPath"); }
    static QTreeWidget* Tree(QWidget* modal) { return modal->findChild<QTreeWidget*>("tree"); }
    static void Press(QWidget* modal, QDialogButtonBox::StandardButton which)
    {
        modal->findChild<QDialogButtonBox*>("buttonBox")->button(which)->click();
    }
    static QString Selected(QWidget* modal)
    {
        // There may be no current item, as when the path lies outside the tree; that reads as an
        // empty string.
        QTreeWidgetItem* item = Tree(modal)->currentItem();
        return item ? item->text(0) : QString();
    }

    TempDir tmp;
    CScriptedPlatform platform;
    CBrowseDlg dialog;
};

}  // namespace

TEST_F(BrowseDlg, OpensAtTheGivenPathInTheDiskSpellingAndReturnsIt)
{
    // The case differs from the folders on disk, so the dialog has to match names without regard
    // to case and then show the disk's own spelling.
    dialog.m_strPath = Root() + "/data/ORDERS";
    // The callback must be in place before DoModal, which returns only after the dialog has been
    // closed.
    ModalDriver driver([&](QWidget* modal) {
        EXPECT_EQ(Selected(modal), QStringLiteral("Orders"));
        EXPECT_EQ(PathEdit(modal)->text().toStdString(), Root() + "/Data/Orders");
        // The tree was read one level ahead of every item it opened.
        QTreeWidgetItem* orders = Tree(modal)->currentItem();
        EXPECT_TRUE(orders->isExpanded());
        ASSERT_EQ(orders->childCount(), 1);
        EXPECT_EQ(orders->child(0)->text(0), QStringLiteral("2024"));
        EXPECT_EQ(Tree(modal)->topLevelItem(0)->childCount(), 2);  // Data, Empty; no file
        Press(modal, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(dialog.DoModal(0), IDOK);
    EXPECT_EQ(dialog.m_strPath, Root() + "/Data/Orders");
    // The saved path keeps the spelling it was given, plus a trailing slash, while m_strPath takes
    // the spelling from disk.
    EXPECT_EQ(dialog.m_strSavedPath, Root() + "/data/ORDERS/");
}

TEST_F(BrowseDlg, PathOutsideTheTreeSelectsNothingAndGetsATrailingSlash)
{
    dialog.m_strPath = "/no/such/place";
    ModalDriver driver([&](QWidget* modal) {
        // An unknown path is no error on opening: the edit box still shows it, and merely the
        // selection is missing.
        EXPECT_EQ(Tree(modal)->currentItem(), nullptr);
        EXPECT_EQ(PathEdit(modal)->text(), QStringLiteral("/no/such/place/"));
        Press(modal, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(dialog.DoModal(0), IDCANCEL);
}

TEST_F(BrowseDlg, OkOnAFileOrMissingPathIsRefusedAndPutsBackTheOpeningPath)
{
    dialog.m_strPath = Root() + "/Data";
    ModalDriver driver([&](QWidget* modal) {
        // A file and a missing name are refused alike, with the same message.
        for (const std::string& bad : {Root() + "/file.txt", Root() + "/Missing"}) {
            PathEdit(modal)->setText(QString::fromStdString(bad));
            platform.ExpectMessage(StrId::MsgFolderMissing);
            Press(modal, QDialogButtonBox::Ok);
            EXPECT_TRUE(modal->isVisible());
            // The edit box returns to the opening path, now with a slash at the end, so the next
            // bad path starts from a known state.
            EXPECT_EQ(PathEdit(modal)->text().toStdString(), Root() + "/Data/");
        }
        PathEdit(modal)->clear();
        // An empty path gets a different message from one that names no folder.
        platform.ExpectMessage(StrId::MsgFolderInvalid);
        Press(modal, QDialogButtonBox::Ok);
        EXPECT_TRUE(modal->isVisible());
        Press(modal, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(dialog.DoModal(0), IDCANCEL);
    // The recorded order proves that each press raised exactly one message.
    EXPECT_EQ(platform.ShownIds(), (std::vector<int>{StrId::MsgFolderMissing, StrId::MsgFolderMissing, StrId::MsgFolderInvalid}));
    EXPECT_EQ(platform.Shown()[0].caption, "Choose folder");
}

TEST_F(BrowseDlg, CreatesAFolderAndSelectsIt)
{
    dialog.m_strPath = Root() + "/Data";
    ModalDriver driver([&](QWidget* modal) {
        // The inner driver must exist before the button is clicked, because that click runs the
        // second dialog and returns after it closes.
        ModalDriver create([&](QWidget* createDlg) {
            EXPECT_EQ(createDlg->findChild<QLineEdit*>("editFolder")->text().toStdString(), Root() + "/Data");
            QTest::keyClicks(createDlg->findChild<QLineEdit*>("editName"), "Plans 2024");
            createDlg->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
        modal->findChild<QToolButton*>("btnNewFolder")->click();
        // Guards against the click opening nothing, in which case the checks inside the inner
        // callback would never have run.
        EXPECT_TRUE(create.Done());
        // The new folder is selected in the tree without reopening the dialog, so OK can return it
        // at once.
        EXPECT_EQ(Selected(modal), QStringLiteral("Plans 2024"));
        EXPECT_EQ(PathEdit(modal)->text().toStdString(), Root() + "/Data/Plans 2024");
        Press(modal, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(dialog.DoModal(0), IDOK);
    EXPECT_TRUE(fs::is_directory(tmp.Path() / "Data" / "Plans 2024"));
    EXPECT_EQ(dialog.m_strPath, Root() + "/Data/Plans 2024");
}

TEST_F(BrowseDlg, FailedCreationIsReportedAndChangesNothing)
{
    dialog.m_strPath = Root() + "/Data";
    ModalDriver driver([&](QWidget* modal) {
        ModalDriver create([&](QWidget* createDlg) {
            // SetUp already made Data/Orders, so creating it again must fail.
            QTest::keyClicks(createDlg->findChild<QLineEdit*>("editName"), "Orders");
            platform.ExpectMessage(StrId::MsgFolderNotCreated);
            createDlg->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
        modal->findChild<QToolButton*>("btnNewFolder")->click();
        // The selection stays on the parent, even though a folder of the requested name exists
        // there.
        EXPECT_EQ(Selected(modal), QStringLiteral("Data"));
        EXPECT_EQ(PathEdit(modal)->text().toStdString(), Root() + "/Data");
        Press(modal, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(dialog.DoModal(0), IDCANCEL);
    EXPECT_EQ(platform.ShownIds(), std::vector<int>{StrId::MsgFolderNotCreated});
}

TEST_F(BrowseDlg, BadFolderNameKeepsTheCreateDialogOpen)
{
    dialog.m_strPath = Root();
    ModalDriver driver([&](QWidget* modal) {
        ModalDriver create([&](QWidget* createDlg) {
            QTest::keyClicks(createDlg->findChild<QLineEdit*>("editName"), "what?");
            platform.ExpectMessage(StrId::MsgForbiddenChars);
            createDlg->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            // A forbidden character is caught before the dialog closes, so the user can correct
            // the name.
            EXPECT_TRUE(createDlg->isVisible());
            // The create dialog is still open after the refusal and has to be cancelled, or the
            // click on the new-folder button would not return.
            createDlg->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        });
        modal->findChild<QToolButton*>("btnNewFolder")->click();
        Press(modal, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(dialog.DoModal(0), IDCANCEL);
    EXPECT_FALSE(fs::exists(tmp.Path() / "what?"));
}

TEST_F(BrowseDlg, UpAndDoubleClickOnALeafFolder)
{
    // The trailing slash must not stop the path from being found in the tree.
    dialog.m_strPath = Root() + "/Data/Orders/";
    ModalDriver driver([&](QWidget* modal) {
        EXPECT_EQ(Selected(modal), QStringLiteral("Orders"));
        modal->findChild<QToolButton*>("btnUp")->click();
        EXPECT_EQ(Selected(modal), QStringLiteral("Data"));
        // Goes from Data to the root; the next click has nowhere higher to go and must leave the
        // path at the root.
        modal->findChild<QToolButton*>("btnUp")->click();
        modal->findChild<QToolButton*>("btnUp")->click();  // at the top: stays
        EXPECT_EQ(PathEdit(modal)->text().toStdString(), Root());
        // Empty has no sub-folders: a double-click chooses it.
        QTreeWidgetItem* top = Tree(modal)->topLevelItem(0);
        QTreeWidgetItem* empty = nullptr;
        // Looks the folder up by name, so the test doesn't rely on the order of the tree's
        // children.
        for (int i = 0; i < top->childCount(); ++i)
            if (top->child(i)->text(0) == QStringLiteral("Empty")) empty = top->child(i);
        ASSERT_NE(empty, nullptr);
        Tree(modal)->setCurrentItem(empty);
        // The signal is raised directly instead of simulating a mouse. No button is pressed here,
        // so the double-click itself has to close the dialog with IDOK.
        emit Tree(modal)->itemDoubleClicked(empty, 0);
    });
    EXPECT_EQ(dialog.DoModal(0), IDOK);
    EXPECT_EQ(dialog.m_strPath, Root() + "/Empty");
}
