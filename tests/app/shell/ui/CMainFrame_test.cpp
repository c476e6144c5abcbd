/*
 * Checks a real CMainFrame through its public interface: menus, toolbars, pictures, command
 * routing, keys, saved bar layout and plan windows. The fixture builds a frame with FakeApp
 * registered as the application target, so a command the frame does not handle itself reaches
 * FakeApp and is logged there. Settings and help calls land in CScriptedPlatform, where tests read
 * them back or plant values before building another frame. Enabled, checked and menu state is
 * recomputed by UpdateCommandUi, so a test that changes state behind the frame's back calls it
 * before looking.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <set>

#include "CImageMenu.h"
#include "CMainFrame.h"
#include "CScriptedPlatform.h"
#include "CommandTable.h"

namespace C = CommandId;

namespace {

// Stands in for the application object: handles a few commands, all enabled.
struct FakeApp : ICommandTarget {
    // Tests add ids to this set when they need further commands to reach the fake.
    std::set<int> handles{C::NewOrder, C::RunNesting, C::AppAbout, C::ShowRests, C::HotKeys};
    // Ids in the order they ran, repeats included, so a test can tell one run from two.
    std::vector<int> ran;
    bool showRests = true;
    bool HandlesCommand(int id) const override { return handles.count(id) > 0; }
    bool IsCommandEnabled(int) const override { return true; }
    // Reports a check for ShowRests alone. Flipping showRests changes no action until the frame
    // asks again in UpdateCommandUi.
    bool IsCommandChecked(int id) const override { return id == C::ShowRests && showRests; }
    void OnCommand(int id) override { ran.push_back(id); }
};

// A plan window stand-in that may refuse to close.
class FakePlan : public QWidget {
public:
    explicit FakePlan(bool refuse) : m_refuse(refuse) {}
protected:
    // QMdiSubWindow closes its inner widget first and stays open when that widget ignores the
    // event, so refusing here keeps the whole plan window.
    void closeEvent(QCloseEvent* e) override { m_refuse ? e->ignore() : e->accept(); }
private:
    bool m_refuse;
};

QStringList TopTexts(const CMainFrame& frame, int menuId)
{
    QStringList texts;
    for (QMenu* m : frame.TopMenus(menuId))
        texts << m->title();
    return texts;
}

// Opens a plan window and refreshes the frame, so the caller can rely on the plan menu being
// active on return. The MDI area owns the sub-window and the FakePlan inside it; the returned
// pointer is only for use while the window is open.
QMdiSubWindow* AddPlan(CMainFrame& frame, bool refuse = false)
{
    QMdiSubWindow* w = frame.MdiArea()->addSubWindow(new FakePlan(refuse));
    w->resize(200, 150);
    w->show();
    frame.UpdateCommandUi();
    return w;
}

// The frame is made in SetUp, after platform and app exist, and destroyed in TearDown while both
// are still alive. The frame gets no platform argument, yet its settings and help calls show up in
// the platform member, so that object has to be there first.
class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = std::make_unique<CMainFrame>();
        frame->resize(1000, 700);
        frame->AddCommandTarget(&app, RoutePlace::Application);
    }
    void TearDown() override
    {
        // Unregisters the target before the frame goes, mirroring SetUp in reverse.
        frame->RemoveCommandTarget(&app);
        frame.reset();
    }
    // Shows the frame and waits until the window system reports it active, which shortcuts need
    // before simulated keys can trigger them. It returns void because ASSERT_TRUE leaves the
    // function with a bare return.
    void ShowActive()
    {
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    CScriptedPlatform platform;
    FakeApp app;
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace

// Checks that the test environment has usable fonts, since the status bar test compares widths
// taken from font metrics.
TEST(MainFrameFonts, ApplicationFontResolves)
{
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_FALSE(QFontInfo(QApplication::font()).family().isEmpty());
}

TEST_F(MainFrameTest, BuildsBothMenusAndSwitchesToThePlanMenuWithAPlanWindow)
{
    EXPECT_EQ(frame->windowTitle(), "Korvo Q-Plan");
    EXPECT_EQ(TopTexts(*frame, kMenuMain),
              (QStringList{"&File", "&Data", "&Nesting", "&View", "T&ools", "&Help"}));
    EXPECT_EQ(TopTexts(*frame, kMenuPlan), (QStringList{"&File", "&Edit", "&View", "&Nesting", "&Data",
                                                        "T&ools", "&Window", "&Help"}));
    EXPECT_EQ(frame->ActiveMenuId(), kMenuMain);
    // Six and eight are the lengths of the two title lists above, so the menu bar must hold
    // exactly the active set, not both.
    EXPECT_EQ(frame->menuBar()->actions().size(), 6);
    const QList<QAction*> file = frame->TopMenus(kMenuMain).front()->actions();
    // The key is part of the item text: Qt draws whatever follows the tab in the shortcut column.
    EXPECT_EQ(file.front()->text(), "&New Order...\tCtrl+N");

    QMdiSubWindow* plan = AddPlan(*frame);
    EXPECT_EQ(frame->ActiveMenuId(), kMenuPlan);
    EXPECT_EQ(frame->menuBar()->actions().size(), 8);
    plan->close();
    frame->MdiArea()->removeSubWindow(plan);
    // Makes the frame notice that no plan window is left before the menu id is read.
    frame->UpdateCommandUi();
    EXPECT_EQ(frame->ActiveMenuId(), kMenuMain);
}

// Counts the tip item over the whole menu as well as checking its place, so a second copy
// elsewhere fails. Position three is zero-based: the fourth entry.
TEST_F(MainFrameTest, HelpMenuHoldsTheTipOnceAtPositionThree)
{
    QMenu* help = frame->TopMenus(kMenuMain).back();
    int tips = 0;
    for (QAction* a : help->actions())
        tips += a->text() == "Ti&p of the Day...";
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(help->actions().at(3)->text(), "Ti&p of the Day...");
}

TEST_F(MainFrameTest, ToolbarsCarryTheirButtonsWithPromptsAsTooltips)
{
    const std::pair<int, const char*> bars[] = {{kToolbarStandard, "Standard"},
                                                {kToolbarEditing, "Editing"},
                                                {kToolbarView, "View"}};
    for (auto [id, title] : bars) {
        QToolBar* bar = frame->ToolBar(id);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->windowTitle(), title);
        // A zero in the layout is not a button, so only nonzero ids are counted and compared with
        // the actions that have a picture and are not separators.
        int expected = 0;
        for (int cmd : ToolbarLayout(id))
            expected += cmd != 0;
        int buttons = 0;
        for (QAction* a : bar->actions())
            buttons += !a->isSeparator() && !a->icon().isNull();
        EXPECT_EQ(buttons, expected) << title;
    }
    // The frame is not shown in this test, so isVisible would be false for every bar; isHidden
    // tells whether the bar itself was hidden.
    EXPECT_FALSE(frame->ToolBar(kToolbarStandard)->isHidden());
    EXPECT_TRUE(frame->ToolBar(kToolbarEditing)->isHidden());
    EXPECT_TRUE(frame->ToolBar(kToolbarView)->isHidden());
    EXPECT_EQ(frame->toolBarArea(frame->ToolBar(kToolbarEditing)), Qt::LeftToolBarArea);

    // ActionsOf returns the command's menu items along with its buttons; the parent picks out the
    // one on the standard toolbar.
    QAction* run = nullptr;
    for (QAction* a : frame->ActionsOf(C::RunNesting))
        if (a->parent() == frame->ToolBar(kToolbarStandard))
            run = a;
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->toolTip(), "Run Nesting");
    EXPECT_EQ(run->statusTip(), "Nest the parts of the current order onto sheets and rests");
}

TEST_F(MainFrameTest, UnhandledCommandIsDisabledAndShowsTheEmbossedPicture)
{
    frame->UpdateCommandUi();
    // Edit Order has a picture and no handler yet.
    QAction* edit = frame->TopMenus(kMenuMain).front()->actions().at(1);
    ASSERT_EQ(edit->text(), "&Edit Order...\tCtrl+E");
    EXPECT_FALSE(edit->isEnabled());
    // Qt makes its own greyed picture when an icon has none for the disabled state, so the
    // comparison with EmbossedPicture proves that the frame supplied one.
    const QImage normal = edit->icon().pixmap(16, QIcon::Normal).toImage();
    const QImage disabled = edit->icon().pixmap(16, QIcon::Disabled).toImage();
    EXPECT_NE(normal, disabled);
    EXPECT_EQ(disabled, CImageMenu::EmbossedPicture(edit->icon().pixmap(16)).toImage());
    // Grey where the picture is, white beside it, nothing else.
    bool grey = false;
    // Transparent pixels are skipped; the others must have a red value of 127 or 255. The grey
    // flag makes an empty or all-white picture fail too.
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x) {
            const QRgb p = disabled.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            EXPECT_TRUE(qRed(p) == 127 || qRed(p) == 255) << x << "," << y;
            grey |= qRed(p) == 127;
        }
    EXPECT_TRUE(grey);
    // New Order is handled: enabled.
    EXPECT_TRUE(frame->TopMenus(kMenuMain).front()->actions().at(0)->isEnabled());
}

TEST_F(MainFrameTest, TogglesShowTheCheckPictureOnlyWhileChecked)
{
    frame->UpdateCommandUi();
    // The same command can have several actions; this keeps one whose parent is the frame itself.
    QAction* rests = nullptr;
    for (QAction* a : frame->ActionsOf(C::ShowRests))
        if (qobject_cast<QMenu*>(a->parent()) == nullptr && a->parent() == frame.get())
            rests = a;
    ASSERT_NE(rests, nullptr);
    EXPECT_TRUE(rests->isCheckable());
    EXPECT_TRUE(rests->isChecked());
    // The icon carries separate pictures for On and Off. On must equal picture 15 of the strip,
    // and Off must be fully transparent.
    const QImage on = rests->icon().pixmap(16, QIcon::Normal, QIcon::On).toImage();
    const QImage off = rests->icon().pixmap(16, QIcon::Normal, QIcon::Off).toImage();
    EXPECT_EQ(on, CImageMenu::StripPicture(CImageMenu::kStrip, 15).toImage());
    bool anyOff = false;
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x)
            anyOff |= qAlpha(off.pixel(x, y)) != 0;
    EXPECT_FALSE(anyOff) << "an unchecked toggle shows an empty picture column";
    app.showRests = false;
    frame->UpdateCommandUi();
    EXPECT_FALSE(rests->isChecked());
}

// The return value is the number of pictures newly added. The table is static and outlives a
// frame, so it is cleared to get the full count of 54, and that same call fills it again for the
// tests that follow.
TEST_F(MainFrameTest, RegisteringThePictureTableTwiceAddsNothing)
{
    EXPECT_EQ(CImageMenu::AddToolbarImages(Commands()), 0) << "the frame registered it already";
    CImageMenu::ClearItems();
    EXPECT_EQ(CImageMenu::AddToolbarImages(Commands()), 54);
    EXPECT_EQ(CImageMenu::AddToolbarImages(Commands()), 0);
    EXPECT_EQ(CImageMenu::FindItem(C::PrintPreviewPlan)->picture, 9);
    EXPECT_EQ(CImageMenu::FindItem(C::FilePrintSetup), nullptr) << "Print Setup has no picture";
}

// Toggles the bar once by command and once by triggering an item. Both menus must agree each time,
// although only one of them is in the menu bar, and no UpdateCommandUi call is needed here.
TEST_F(MainFrameTest, StandardToolbarToggleChecksInBothMenus)
{
    EXPECT_TRUE(frame->ExecuteCommand(C::ViewStandardBar));
    EXPECT_TRUE(frame->ToolBar(kToolbarStandard)->isHidden());
    for (QAction* a : frame->ActionsOf(C::ViewStandardBar))
        EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(frame->ActionsOf(C::ViewStandardBar).size(), 2) << "one item in each menu";
    // trigger() flips the check of this one action by itself; the loop below proves that the other
    // menu's item followed.
    frame->ActionsOf(C::ViewStandardBar).back()->trigger();
    EXPECT_FALSE(frame->ToolBar(kToolbarStandard)->isHidden());
    for (QAction* a : frame->ActionsOf(C::ViewStandardBar))
        EXPECT_TRUE(a->isChecked());
}

TEST_F(MainFrameTest, NestingRunBlocksShortcutsMenusAndToolbarsButNotHelp)
{
    ShowActive();
    // Shows that the key works before the run starts, so silence later means blocking and not a
    // dead shortcut.
    QTest::keyClick(frame.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(app.ran, (std::vector<int>{C::RunNesting}));

    frame->SetRunInProgress(true);
    QTest::keyClick(frame.get(), Qt::Key_R, Qt::ControlModifier);
    // Ctrl+N belongs to New Order, which the fake handles, so a missing handler cannot explain why
    // nothing is logged.
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(app.ran, (std::vector<int>{C::RunNesting})) << "nothing ran during the run";
    EXPECT_FALSE(frame->ExecuteCommand(C::AppExit));
    QTest::keyClick(frame.get(), Qt::Key_F1);
    EXPECT_EQ(platform.HelpCalls().size(), 1u) << "F1 still opens the help";
    EXPECT_TRUE(frame->ExecuteCommand(C::AppAbout));
    EXPECT_TRUE(frame->ExecuteCommand(C::HotKeys));

    const QList<QAction*> tops = frame->menuBar()->actions();
    // Stops one short of the end because Help is the last menu and must stay enabled.
    for (int i = 0; i + 1 < tops.size(); ++i)
        EXPECT_FALSE(tops[i]->isEnabled()) << tops[i]->text().toStdString();
    EXPECT_TRUE(tops.back()->isEnabled());
    EXPECT_FALSE(frame->ToolBar(kToolbarStandard)->isEnabled());
    for (QAction* a : frame->ActionsOf(C::RunNesting))
        EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(frame->close()) << "the main window does not close during a run";

    frame->SetRunInProgress(false);
    EXPECT_TRUE(frame->ToolBar(kToolbarStandard)->isEnabled());
    EXPECT_TRUE(tops.front()->isEnabled());
    QTest::keyClick(frame.get(), Qt::Key_R, Qt::ControlModifier);
    // Only the last entry is compared, because About and Hot Keys were executed in between.
    EXPECT_EQ(app.ran.back(), C::RunNesting);
}

TEST_F(MainFrameTest, PlanWindowUsesItsOwnAcceleratorTable)
{
    ShowActive();
    // Made available first, so that the key doing nothing below can only come from the active key
    // table.
    app.handles.insert(C::SaveNestingPlan);
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(app.ran.empty()) << "Ctrl+S belongs to the plan window's table";
    AddPlan(*frame);
    frame->activateWindow();
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(app.ran, (std::vector<int>{C::SaveNestingPlan}));
}

// The layout is written when the frame closes and read when a frame is constructed. The second
// frame therefore has to be built after a close that was accepted, with the same platform still
// alive.
TEST_F(MainFrameTest, BarStateIsSavedAndRestored)
{
    frame->ShowToolBar(kToolbarEditing, true);
    // Adding a toolbar the frame already has moves it to the new area.
    frame->addToolBar(Qt::BottomToolBarArea, frame->ToolBar(kToolbarView));
    frame->ToolBar(kToolbarView)->show();
    frame->ShowToolBar(kToolbarStandard, false);
    ASSERT_TRUE(frame->close());
    EXPECT_FALSE(platform.GetSetting("BarState", "Layout", "").empty());

    CMainFrame again;
    EXPECT_FALSE(again.ToolBar(kToolbarEditing)->isHidden());
    EXPECT_TRUE(again.ToolBar(kToolbarStandard)->isHidden());
    EXPECT_EQ(again.toolBarArea(again.ToolBar(kToolbarView)), Qt::BottomToolBarArea);
}

TEST_F(MainFrameTest, DamagedBarStateLeavesTheDefaultLayout)
{
    // Stored before the frame is built, since the constructor reads it.
    platform.SetSetting("BarState", "Layout", "not a layout");
    CMainFrame damaged;
    EXPECT_FALSE(damaged.ToolBar(kToolbarStandard)->isHidden());
    EXPECT_TRUE(damaged.ToolBar(kToolbarEditing)->isHidden());
}

TEST_F(MainFrameTest, CascadeAndTileArrangeThePlanWindows)
{
    ShowActive();
    QMdiSubWindow* a = AddPlan(*frame);
    QMdiSubWindow* b = AddPlan(*frame);
    // Vertical tiling puts the windows side by side: same top and height, different left edge.
    // Horizontal tiling stacks them, and cascading shifts both coordinates.
    EXPECT_TRUE(frame->ExecuteCommand(C::WindowTileVert));
    EXPECT_EQ(a->y(), b->y());
    EXPECT_NE(a->x(), b->x());
    EXPECT_EQ(a->height(), b->height());
    EXPECT_TRUE(frame->ExecuteCommand(C::WindowTileHorz));
    EXPECT_EQ(a->x(), b->x());
    EXPECT_NE(a->y(), b->y());
    EXPECT_TRUE(frame->ExecuteCommand(C::WindowCascade));
    EXPECT_NE(a->x(), b->x());
    EXPECT_NE(a->y(), b->y());
    // Tile skips a disabled plan window (a view-only plan is not disabled as
    // a window, but a disabled one keeps its place).
    b->setEnabled(false);
    // Taken after the cascade and before tiling. With b left out, a is the one window to place and
    // must start at the area's origin.
    const QRect kept = b->geometry();
    EXPECT_TRUE(frame->ExecuteCommand(C::WindowTile));
    EXPECT_EQ(b->geometry(), kept);
    EXPECT_EQ(a->geometry().topLeft(), QPoint(0, 0));
}

TEST_F(MainFrameTest, WindowCommandsNeedAPlanWindow)
{
    EXPECT_FALSE(frame->ExecuteCommand(C::WindowCascade));
    AddPlan(*frame);
    EXPECT_TRUE(frame->ExecuteCommand(C::WindowCascade));
}

TEST_F(MainFrameTest, ClosingStopsAtAPlanWindowThatRefuses)
{
    ShowActive();
    QMdiSubWindow* refusing = AddPlan(*frame, true);
    QMdiSubWindow* closing = AddPlan(*frame, false);
    // With the willing window active, a close that starts from the active window reaches it before
    // the refusal.
    frame->MdiArea()->setActiveSubWindow(closing);
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    // The willing window is gone although the frame stayed open: a refused close does not bring
    // back plan windows that had already closed.
    const QList<QMdiSubWindow*> left = frame->MdiArea()->subWindowList();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.front(), refusing);
    EXPECT_TRUE(platform.GetSetting("BarState", "Layout", "").empty()) << "not closed, nothing saved";
}

TEST_F(MainFrameTest, CloseAllClosesEveryWillingPlanWindow)
{
    AddPlan(*frame);
    AddPlan(*frame);
    EXPECT_TRUE(frame->ExecuteCommand(C::WindowCloseAll));
    EXPECT_TRUE(frame->MdiArea()->subWindowList().isEmpty());
    // Read without UpdateCommandUi, so the command must switch the menu back itself.
    EXPECT_EQ(frame->ActiveMenuId(), kMenuMain);
}

TEST_F(MainFrameTest, PrintPreviewKeepsTheWindowOpen)
{
    frame->show();
    frame->SetPrintPreviewRunning(true);
    EXPECT_FALSE(frame->close());
    frame->SetPrintPreviewRunning(false);
    EXPECT_TRUE(frame->close());
}

// Plan numbers are zero-based and captions add one: plan 9 reads "Nesting Plan  10". Adding 9, 0,
// 10, 0 gives 0, 9, 10, as a repeat is ignored, and so is removing the unknown 42.
TEST_F(MainFrameTest, OpenedPlansListStaysSortedByPlanNumber)
{
    frame->AddOpenedPlan(9);
    frame->AddOpenedPlan(0);
    frame->AddOpenedPlan(10);
    frame->AddOpenedPlan(0);
    EXPECT_EQ(frame->OpenedPlans(), (QList<int>{0, 9, 10}));
    EXPECT_EQ(frame->OpenedPlansCombo()->itemText(0), "Nesting Plan   1");
    frame->SelectOpenedPlan(9);
    EXPECT_EQ(frame->OpenedPlansCombo()->currentText(), "Nesting Plan  10");
    frame->RemoveOpenedPlan(9);
    frame->RemoveOpenedPlan(42);
    EXPECT_EQ(frame->OpenedPlans(), (QList<int>{0, 10}));

    int chosen = -1;
    QObject::connect(frame.get(), &CMainFrame::OpenedPlanChosen, [&](int plan) { chosen = plan; });
    // Qt emits activated only for a user's choice, so the test emits it by hand. Index 1 of the
    // remaining plans 0 and 10 must be reported as plan 10, not as the index.
    emit frame->OpenedPlansCombo()->activated(1);
    EXPECT_EQ(chosen, 10);
}

TEST_F(MainFrameTest, StandingViewToolbarShowsAButtonInPlaceOfTheList)
{
    QToolBar* view = frame->ToolBar(kToolbarView);
    view->show();
    frame->show();
    QAction* button = nullptr;
    for (QAction* a : frame->ActionsOf(C::OpenedPlansList))
        button = a;
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(frame->OpenedPlansCombo()->isVisible());
    // The left area turns the bar upright, which must swap the list for the button.
    frame->addToolBar(Qt::LeftToolBarArea, view);
    view->show();
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(frame->OpenedPlansCombo()->isVisibleTo(frame.get()));
}

TEST_F(MainFrameTest, StatusBarHasTheCoordinatePane)
{
    auto* pane = frame->findChild<QLabel*>("CoordinatePane");
    ASSERT_NE(pane, nullptr);
    // The pane must have room for six characters on each side of the semicolon, measured in its
    // own font.
    EXPECT_GE(pane->minimumWidth(), pane->fontMetrics().horizontalAdvance("______;______"));
    frame->SetCoordinateText("120.5;88.0");
    EXPECT_EQ(frame->CoordinateText(), "120.5;88.0");
    // Setting the coordinates must leave the status message alone.
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Ready");
}

TEST_F(MainFrameTest, ContextMenuOfThePlanView)
{
    QMenu* context = frame->ContextMenu();
    ASSERT_NE(context, nullptr);
    QStringList texts;
    for (QAction* a : context->actions())
        texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Edit", "Shift", "Rotate", "Align", "Combine", "Properties of Part"}));
    EXPECT_EQ(context->actions().front()->menu()->actions().front()->text(), "Delete");
}

TEST_F(MainFrameTest, LongMenuTextIsCutTo99Characters)
{
    for (QMenu* top : frame->TopMenus(kMenuPlan))
        for (QAction* a : top->actions())
            EXPECT_LE(a->text().size(), kMaxMenuTextChars);
}

// Every key a menu item names runs that item's command in its window (the
// print item names Ctrl+P, the print command's key).
TEST_F(MainFrameTest, EveryKeyAMenuNamesRunsItsCommand)
{
    ShowActive();
    // Lets the fake take every command, so that a key which logs nothing points to the key table
    // and not to a missing handler.
    for (const CommandInfo& c : Commands()) app.handles.insert(c.id);
    // Searches the menus and their submenus for an item with exactly this text, using a list as a
    // stack. The cast at the end gives both returns the same type, which the lambda's deduced
    // return type requires.
    auto findAction = [](const QList<QMenu*>& menus, const QString& text) {
        QList<QMenu*> open = menus;
        while (!open.isEmpty()) {
            QMenu* m = open.takeLast();
            for (QAction* a : m->actions()) {
                if (a->menu()) open.push_back(a->menu());
                else if (a->text() == text) return a;
            }
        }
        return static_cast<QAction*>(nullptr);
    };
    int keysTried = 0;
    for (int menuId : {kMenuMain, kMenuPlan}) {
        // The main menu is tried first, while no plan window is open; opening one switches both
        // menu and key table for the second pass.
        if (menuId == kMenuPlan) {
            AddPlan(*frame);
            frame->activateWindow();
        }
        ASSERT_EQ(frame->ActiveMenuId(), menuId);
        for (const MenuItem& item : MenuLayout(menuId)) {
            const QString text = QString::fromStdString(MenuItemText(item));
            const qsizetype tab = text.indexOf('\t');
            // Items without a tab name no key, and commands the frame handles itself would not be
            // logged by the fake.
            if (item.kind != MenuItemKind::Command || tab < 0 || frame->HandlesCommand(item.command)) continue;
            EXPECT_NE(findAction(frame->TopMenus(menuId), text), nullptr) << text.toStdString();
            const CommandInfo* c = FindCommand(item.command);
            app.ran.clear();
            // For "&New Order...\tCtrl+N" this sends Ctrl+N.
            QTest::keySequence(frame.get(), QKeySequence(text.mid(tab + 1)));
            // When keysShownOf is set, the item displays another command's key, so that other
            // command is the one expected to run. Comparing the whole log also catches a key that
            // fires twice.
            EXPECT_EQ(app.ran, (std::vector<int>{c->keysShownOf ? c->keysShownOf : c->id}))
                << text.toStdString() << " in menu " << menuId;
            ++keysTried;
        }
    }
    // Keeps the test from passing with nothing tried, should the conditions above skip too many
    // items.
    EXPECT_GE(keysTried, 12);
}
