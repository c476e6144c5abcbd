// Editing a real plan window on the offscreen platform: Calculate Rests,
// Rotate, Undo by its key and Save, then the saved plan read back in a new
// window; the recalculate-route dialog answered through its form.
#include <gtest/gtest.h>

#include <map>

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CScriptedPlatform.h"
#include "CDataBase.h"
#include "CVornakApp.h"
#include "CVornakDoc.h"
#include "CVornakView.h"
#include "CommandTable.h"
#include "ModalDriver.h"
#include "PlanDocFakes.h"
#include "PlanParamsGuard.h"
#include "RcrStringIds.h"
#include "TempDir.h"

namespace C = CommandId;

namespace {

// Fixture with one plan of 1000 x 500 holding one part of 300 x 200 at the origin. Members are
// destroyed in reverse order, so main goes before the store, the parameter guard and the platform
// that its windows work with.
struct PlanEditWindow : ::testing::Test {
    CScriptedPlatform platform;
    CPlanParamsGuard params;
    CFakeDocStore store;
    CMainFrame main;

    PlanEditWindow()
    {
        COrder line;
        line.m_fLength = 300;
        line.m_fWidth = 200;
        line.m_byFibre = 2;  // any direction: the part may turn
        store.lines = {line};
        store.plans = {MakePlan(1000, 500, {MakePart(0, 0, 0, 300, 200)})};
        store.plans[0].m_nMaterial = 999;  // not in the catalogue: the block keeps the test's values
        main.resize(1280, 960);
        main.show();
        main.activateWindow();
    }
    // Edits are dropped first so that closing has no unsaved work to deal with. Closed windows are
    // deleted through posted events; with no event loop running here, these are delivered by hand
    // while main and the store still exist.
    ~PlanEditWindow() override
    {
        for (CChildFrame* f : CChildFrame::PlanFrames(main.MdiArea())) f->Document()->DiscardEdits();
        main.MdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens plan 0 from the store and makes it the active window, since commands executed on main
    // act on the active plan. Processing events lets the activation and layout settle before a
    // test uses the view's geometry. A second call reads the store again, which is how a saved
    // plan is checked.
    CChildFrame* Open()
    {
        CChildFrame* f = CChildFrame::OpenPlan(&main, store, 0);
        main.MdiArea()->setActiveSubWindow(f);
        QCoreApplication::processEvents();
        return f;
    }
};

// A database folder of its own for one test, current order "Kitchen"; the
// folder and order before are given back at the end.
struct KitchenFolder {
    // Declared first, so it is destroyed last: the destructor body points pDB back to the old
    // folder before the temporary one goes.
    TempDir dir;
    // Initialised before the constructor body runs, so these hold the values from before the body
    // overwrites them.
    const std::string oldPath = pDB->m_strPathDb, oldOrder = pDB->m_strOrderName;
    KitchenFolder()
    {
        pDB->m_strPathDb = dir.Folder();
        pDB->m_strOrderName = "Kitchen";
    }
    ~KitchenFolder()
    {
        pDB->m_strPathDb = oldPath;
        pDB->m_strOrderName = oldOrder;
    }
    std::string Folder() const { return dir.Folder(); }
};

// The application's order "Kitchen" of two plans and one line: part 12,
// 600 x 300 x 16, quantity 2.
COrder KitchenOrder(CVornakApp& app)
{
    app.m_strOrderName = "Kitchen";
    app.m_orderInfo.m_nAmount = 1;
    app.m_orderInfo.m_nAmCart = 2;
    COrder line;
    line.m_szNumber = "12";
    line.m_fLength = 600;
    line.m_fWidth = 300;
    line.m_fThick = 16;
    line.m_nAmount = 2;
    return line;
}

} // namespace

TEST_F(PlanEditWindow, CalculateRestsRotateUndoAndSave)
{
    CChildFrame* f = Open();
    CVornakView* view = f->View();
    CVornakDoc* doc = f->Document();

    ASSERT_TRUE(main.ExecuteCommand(C::CalculateRests));
    // An ASSERT, because store.rests[1] is read further down and needs two entries.
    ASSERT_EQ(doc->m_rests.size(), 2u);
    EXPECT_FALSE(doc->m_route.empty());

    EXPECT_FALSE(main.ExecuteCommand(C::Rotate));  // nothing selected
    view->SetSelected(0, 1);
    ASSERT_TRUE(main.ExecuteCommand(C::Rotate));
    // The turn swaps the sides: 300 x 200 becomes 200 x 300. The part stays at y = 0, so the top
    // of its rectangle in the view moves from 200 to 300.
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fLength, 200);
    EXPECT_FLOAT_EQ(view->Edit().m_partRects[0].m_fTop, 300);
    EXPECT_TRUE(doc->m_route.empty());  // the route was cut for the old placement

    // The shortcut is sent to the view as a real key press, so the view needs the focus first.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fLength, 300);
    EXPECT_FLOAT_EQ(view->Edit().m_partRects[0].m_fTop, 200);
    // One undo empties the history: calculating the rests left no step of its own, although it ran
    // before the turn.
    EXPECT_FALSE(main.ExecuteCommand(C::EditUndo));
    EXPECT_TRUE(main.ExecuteCommand(C::EditRedo));
    // Undone again after the redo, so that the plan saved below has the unturned part of length
    // 300.
    EXPECT_TRUE(main.ExecuteCommand(C::EditUndo));

    ASSERT_TRUE(main.ExecuteCommand(C::SaveNestingPlan));
    EXPECT_TRUE(platform.Shown().empty());
    EXPECT_FALSE(doc->HasEdits());
    EXPECT_FLOAT_EQ(store.plans[0].m_dtl[0].m_fLength, 300);
    ASSERT_EQ(store.rests.size(), 2u);
    // The part ends at x = 300 and the rest starts 4 further on, at 304; 304 + 696 = 1000 reaches
    // the sheet's right edge.
    EXPECT_FLOAT_EQ(store.rests[1].m_fX, 304);
    EXPECT_FLOAT_EQ(store.rests[1].m_fLength, 696);

    // The saved plan read back: its rests, and an empty history.
    ASSERT_TRUE(f->close());
    // Delivers the pending deletion, so that the closed window is gone before the plan is opened
    // anew. The pointer f must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CChildFrame* again = Open();
    EXPECT_EQ(again->Document()->m_rests.size(), 2u);
    EXPECT_FALSE(main.ExecuteCommand(C::EditUndo));
}

TEST_F(PlanEditWindow, RecalculateRouteDialogDeletesTheRests)
{
    CChildFrame* f = Open();
    CVornakDoc* doc = f->Document();
    ASSERT_TRUE(main.ExecuteCommand(C::CalculateRests));
    ASSERT_EQ(doc->m_rests.size(), 2u);

    // Kept outside the lambda because the dialog is finished by the time the command returns and
    // the values are checked.
    QString number;
    bool firstPreselected = false;
    // The driver has to exist before the command runs: the dialog is modal, so the command does
    // not return until the callback has answered it.
    ModalDriver driver([&](QWidget* dlg) {
        number = dlg->findChild<QLabel*>("staticPlanNo")->text();
        // Read before the click on the other button below, which would clear it.
        firstPreselected = dlg->findChild<QRadioButton*>("radioRecalc")->isChecked();
        EXPECT_EQ(dlg->windowTitle(), "Editing nesting plans");
        dlg->findChild<QRadioButton*>("radioDelete")->click();
        dlg->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(main.ExecuteCommand(C::CalculateRoute));
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(number, "1");
    EXPECT_TRUE(firstPreselected);
    EXPECT_TRUE(doc->m_rests.empty());
    // Deleting the rests does not leave the plan without a route: the command still builds one.
    EXPECT_FALSE(doc->m_route.empty());
    EXPECT_TRUE(doc->m_bRestsChanged);
}

TEST_F(PlanEditWindow, IndicateAddsARestWhereTheUserClicks)
{
    CChildFrame* f = Open();
    CVornakView* view = f->View();
    ASSERT_TRUE(main.ExecuteCommand(C::IndicateRests));
    // The point (600, 100) lies in the free area right of the part, which ends at x = 300. Going
    // through the view's geometry keeps the test independent of the window's scale.
    const CPlanPoint at = view->Geometry().PlanToDevice(600, 100);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
    ASSERT_EQ(f->Document()->m_rests.size(), 1u);
    // A click at x = 600 gives the whole free strip, from 304 to the sheet's edge at 1000, and not
    // a rest that begins at the click.
    EXPECT_FLOAT_EQ(f->Document()->m_rests[0].m_fLeft, 304);
    EXPECT_FLOAT_EQ(f->Document()->m_rests[0].m_fRight, 1000);
    // The command ends with the click: a free point above the part adds nothing.
    const CPlanPoint above = view->Geometry().PlanToDevice(100, 300);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(above.x, above.y));
    EXPECT_EQ(f->Document()->m_rests.size(), 1u);
}

TEST_F(PlanEditWindow, DraggingAPartMovesItDeletesTheRouteAndUndoes)
{
    CChildFrame* f = Open();
    CVornakView* view = f->View();
    CVornakDoc* doc = f->Document();
    ASSERT_TRUE(main.ExecuteCommand(C::CalculateRests));
    ASSERT_FALSE(doc->m_route.empty());

    // (150, 100) is the middle of the 300 x 200 part, so the press is sure to hit it.
    const CPlanPoint from = view->Geometry().PlanToDevice(150, 100);
    const QPoint a(from.x, from.y);
    const QPoint b = a + QPoint(60, 0);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, a);
    // The press alone selects the part, before the mouse has moved.
    EXPECT_EQ(view->GetSelected(0), 1);
    QTest::mouseMove(view, a + QPoint(30, 0));
    QTest::mouseMove(view, b);
    // During the drag the mouse handler holds a figure; it must be empty again after the release
    // and after Escape.
    EXPECT_FALSE(view->m_mouse.Figure().Empty());
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, b);

    // The 60 pixels of the drag are converted at the view's current scale, so the expected shift
    // follows the window size. The conversion is inexact, hence the tolerance of 0.01 below.
    const float moved = view->Geometry().DeviceSizeToPlan(60, 0).x;
    EXPECT_GT(moved, 0);
    EXPECT_NEAR(doc->m_plan.m_dtl[0].m_fX, moved, 0.01);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fY, 0);
    EXPECT_NEAR(view->Edit().m_partRects[0].m_fLeft, moved, 0.01);
    EXPECT_TRUE(doc->m_route.empty());
    EXPECT_TRUE(doc->m_bPartsChanged);
    EXPECT_TRUE(view->m_mouse.Figure().Empty());
    EXPECT_EQ(view->m_mouse.GetCommand(), kMouseNone);

    // Besides testing Undo, this puts the part back at x = 0, so the next press at the same point
    // hits it again.
    ASSERT_TRUE(main.ExecuteCommand(C::EditUndo));
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, 0);

    // Escape in the middle of a drag leaves the part where it is.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseMove(view, b);
    QTest::keyClick(view, Qt::Key_Escape);
    // The button is still down after Escape; its release must not complete the cancelled move.
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, b);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, 0);
    EXPECT_TRUE(view->m_mouse.Figure().Empty());
}

TEST_F(PlanEditWindow, RightClickSelectsAndOpensTheContextMenu)
{
    CChildFrame* f = Open();
    CVornakView* view = f->View();
    const CPlanPoint at = view->Geometry().PlanToDevice(150, 100);
    // The event is sent straight to the view and carries the position twice, in the view's own
    // coordinates and in the screen's.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(at.x, at.y), view->mapToGlobal(QPoint(at.x, at.y)));
    QCoreApplication::sendEvent(view, &menuEvent);
    EXPECT_EQ(view->GetSelected(0), 1);
    QMenu* menu = main.ContextMenu();
    ASSERT_TRUE(menu->isVisible());
    // Finds an entry by the beginning of its text, ignoring the & of mnemonics, so a shortcut or
    // other text after the name does not matter. findChildren returns the submenus at any depth
    // but not the menu itself, which is therefore appended. The result is null when nothing
    // matches.
    auto action = [menu](const QString& text) -> QAction* {
        QList<QMenu*> menus = menu->findChildren<QMenu*>();
        menus.append(menu);
        for (QMenu* m : menus)
            for (QAction* a : m->actions())
                if (a->text().remove('&').startsWith(text)) return a;
        return nullptr;
    };
    ASSERT_NE(action("Rotate"), nullptr);
    EXPECT_TRUE(action("Rotate")->isEnabled());       // one turnable part selected
    EXPECT_FALSE(action("Align Top")->isEnabled());   // fewer than two
    EXPECT_FALSE(action("Paste")->isEnabled());       // nothing on the clipboard
    menu->hide();
}

// Cut on one plan window and Paste on another of the application's order:
// the order's remaining quantity and both plans reach the database at once.
TEST(PlanClipboardWindows, CutOnOnePlanPasteOnAnotherAndTheSavedFiles)
{
    CScriptedPlatform platform;
    KitchenFolder folder;
    {
        // This block ends before the folder guard does, so the application and its windows are
        // gone before pDB is pointed back and the folder removed.
        CVornakApp app;
        COrder line = KitchenOrder(app);
        // Both copies of the line lie on the first plan, so none remains to be placed. Cutting one
        // raises the remaining quantity to 1 and pasting it brings it back to 0.
        line.m_nAmAll = 2;
        line.m_nMaterial = 999;  // not in the catalogue: the block keeps its values
        app.m_orderParts = {line};
        app.m_plans = {MakePlan(2800, 2000, {MakePart(0, 0, 0, 600, 300), MakePart(0, 0, 400, 600, 300)}),
                       MakePlan(2800, 2000, {})};
        app.m_plans[0].m_nMaterial = app.m_plans[1].m_nMaterial = 999;
        CMainFrame main;
        main.resize(1280, 960);
        main.show();
        // OpenAppPlan takes the index of the plan from this field, so it must be set before each
        // call.
        app.m_nPlanToOpen = 0;
        CChildFrame* first = CChildFrame::OpenAppPlan(&main);
        app.m_nPlanToOpen = 1;
        CChildFrame* second = CChildFrame::OpenAppPlan(&main);
        ASSERT_TRUE(first && second);

        // The active window decides which plan the command works on; the test switches it again
        // before pasting.
        main.MdiArea()->setActiveSubWindow(first);
        QCoreApplication::processEvents();
        EXPECT_FALSE(main.ExecuteCommand(C::RemoveParts));  // nothing selected
        first->View()->SetSelected(1, 1);
        // The answer is scripted before the key press, because the question comes up while the key
        // is being handled.
        platform.ExpectMessage(StrId::RemoveQuestion, IDYES);
        first->View()->setFocus();
        QTest::keyClick(first->View(), Qt::Key_X, Qt::ControlModifier);
        EXPECT_TRUE(platform.AllExpectedShown());
        // The cut takes the part off the plan, puts one entry on the clipboard and frees one copy
        // of the line, all in one step.
        EXPECT_EQ(first->Document()->m_plan.m_nAmDtl, 1);
        EXPECT_EQ(app.m_clip.m_nCount, 1);
        EXPECT_EQ(app.m_orderParts[0].m_nAmRemain, 1);

        main.MdiArea()->setActiveSubWindow(second);
        QCoreApplication::processEvents();
        second->View()->setFocus();
        QTest::keyClick(second->View(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(second->Document()->m_plan.m_nAmDtl, 1);
        EXPECT_EQ(second->View()->GetSelected(0), 1);
        // Pasting uses the clipboard up, so the second Paste below is refused.
        EXPECT_EQ(app.m_clip.m_nCount, 0);
        EXPECT_EQ(app.m_orderParts[0].m_nAmRemain, 0);
        EXPECT_FALSE(main.ExecuteCommand(C::EditPaste));

        // A separate reader takes the order and the plans from the files, not from the
        // application's memory. Neither plan has been saved by a command or closed yet, so what it
        // finds was written by Cut and Paste themselves.
        CDataBase reader;
        reader.m_strPathDb = folder.Folder();
        reader.m_strOrderName = "Kitchen";
        ASSERT_EQ(reader.ReadOrderData("Kitchen", CDataBase::kModeOrder), 1);
        std::vector<COrder> lines;
        reader.GetOrderData(lines);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].m_nAmRemain, 0);
        std::vector<CCart> plans;
        // The number of plans is given to the reader before ReadCart.
        reader.m_infoOrder.m_nAmCart = 2;
        ASSERT_NE(reader.ReadCart(plans), 0);
        ASSERT_EQ(plans.size(), 2u);
        EXPECT_EQ(plans[0].m_nAmDtl, 1);
        EXPECT_EQ(plans[1].m_nAmDtl, 1);
        EXPECT_FLOAT_EQ(plans[1].m_dtl[0].m_fX, -100);

        // Both plans are written; the pasted part still lies beside the sheet.
        platform.ExpectMessage(StrId::MsgClosePlan, IDYES);
        main.MdiArea()->closeAllSubWindows();
        EXPECT_TRUE(platform.AllExpectedShown());
        // The closed windows are deleted here, while main and the application they work with still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Part Properties through its dialog: Change untouched is a cancel; a new
// length changes the line and every part of it, also in the other window.
TEST(PartPropertiesWindow, TheDialogChangesAllPartsOfTheLineInBothWindows)
{
    CScriptedPlatform platform;
    KitchenFolder folder;
    {
        CVornakApp app;
        COrder line = KitchenOrder(app);
        app.m_orderParts = {line};
        app.m_plans = {MakePlan(2800, 2000, {MakePart(0, 0, 0, 600, 300)}),
                       MakePlan(2800, 2000, {MakePart(0, 0, 0, 600, 300)})};
        app.m_plans[0].m_nMaterial = app.m_plans[1].m_nMaterial = 999;
        CMainFrame main;
        main.resize(1280, 960);
        main.show();
        // The second plan is opened first and stays in the background; the change is made in the
        // other window and must still reach this one.
        app.m_nPlanToOpen = 1;
        CChildFrame* other = CChildFrame::OpenAppPlan(&main);
        app.m_nPlanToOpen = 0;
        CChildFrame* f = CChildFrame::OpenAppPlan(&main);
        ASSERT_TRUE(f && other);
        main.MdiArea()->setActiveSubWindow(f);
        QCoreApplication::processEvents();
        EXPECT_FALSE(main.ExecuteCommand(C::PartProperties));  // nothing selected
        f->View()->SetSelected(0, 1);

        {
            // Clicks Change with no field touched. The driver has a block of its own, so a fresh
            // one answers the second dialog.
            ModalDriver driver([](QWidget* dlg) {
                dlg->findChild<QPushButton*>("buttonChange")->click();
            });
            // The command counts as executed even though the dialog changed nothing; the empty
            // message list and the unchanged length show that it had no effect.
            EXPECT_TRUE(main.ExecuteCommand(C::PartProperties));
            EXPECT_TRUE(driver.Done());
        }
        EXPECT_TRUE(platform.Shown().empty());
        EXPECT_FLOAT_EQ(app.m_orderParts[0].m_fLength, 600);

        // A real change asks for confirmation first, as it touches the line's parts on both plans.
        platform.ExpectMessage(StrId::AllQuantity, IDYES);
        {
            ModalDriver driver([](QWidget* dlg) {
                auto* length = dlg->findChild<QLineEdit*>("editLength");
                length->setText("650");
                dlg->findChild<QPushButton*>("buttonChange")->click();
            });
            EXPECT_TRUE(main.ExecuteCommand(C::PartProperties));
            EXPECT_TRUE(driver.Done());
        }
        EXPECT_TRUE(platform.AllExpectedShown());
        // The new length must arrive in four places: the order line, the plan of this window, the
        // plan of the other one, and the rectangles the other view keeps. With the part at x = 0,
        // its right edge becomes 650.
        EXPECT_FLOAT_EQ(app.m_orderParts[0].m_fLength, 650);
        EXPECT_FLOAT_EQ(f->Document()->m_plan.m_dtl[0].m_fLength, 650);
        EXPECT_FLOAT_EQ(other->Document()->m_plan.m_dtl[0].m_fLength, 650);
        EXPECT_FLOAT_EQ(other->View()->Edit().m_partRects[0].m_fRight, 650);

        CDataBase reader;
        reader.m_strPathDb = folder.Folder();
        reader.m_strOrderName = "Kitchen";
        std::vector<CCart> plans;
        // ReadOrderData is not called here, so the reader learns the number of plans from this
        // line.
        reader.m_infoOrder.m_nAmCart = 2;
        ASSERT_NE(reader.ReadCart(plans), 0);
        ASSERT_EQ(plans.size(), 2u);
        EXPECT_FLOAT_EQ(plans[1].m_dtl[0].m_fLength, 650);

        main.MdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Two copies of a line on one plan, the second turned at the sheet's right
// edge: a new width keeps the turn of each copy, and a width that would take
// the turned copy past the edge is refused with a word, changing nothing.
TEST(PartPropertiesWindow, EachCopyKeepsItsTurnAndNoneIsPushedOffTheSheet)
{
    CScriptedPlatform platform;
    KitchenFolder folder;
    CVornakApp app;
    COrder line = KitchenOrder(app);
    line.m_byFibre = 2;  // any direction
    app.m_orderParts = {line};
    app.m_orderInfo.m_nAmCart = 1;
    // The second copy is turned: 300 along the sheet and 600 across. It starts at 2500 and ends at
    // 2500 + 300 = 2800, exactly on the right edge, so any larger width of the line pushes it off.
    app.m_plans = {MakePlan(2800, 2000, {MakePart(0, 0, 0, 600, 300), MakePart(0, 2500, 0, 300, 600)})};
    app.m_plans[0].m_nMaterial = 999;
    CMainFrame main;
    main.resize(1280, 960);
    main.show();
    app.m_nPlanToOpen = 0;
    CChildFrame* f = CChildFrame::OpenAppPlan(&main);
    ASSERT_TRUE(f);
    main.MdiArea()->setActiveSubWindow(f);
    QCoreApplication::processEvents();
    f->View()->SetSelected(0, 1);
    // Runs the dialog once with a new width. Expected messages must be scripted before the call,
    // since they appear while the command runs.
    auto change = [&](const char* width) {
        ModalDriver driver([width](QWidget* dlg) {
            dlg->findChild<QLineEdit*>("editWidth")->setText(width);
            dlg->findChild<QPushButton*>("buttonChange")->click();
        });
        EXPECT_TRUE(main.ExecuteCommand(C::PartProperties));
        EXPECT_TRUE(driver.Done());
    };
    // A reference to the open document's plan, not a copy, so the checks below see its state after
    // each change.
    const CCart& plan = f->Document()->m_plan;

    platform.ExpectMessage(StrId::AllQuantity, IDYES);
    change("250");
    EXPECT_TRUE(platform.AllExpectedShown());
    // For the turned copy the line's width runs along the sheet, so 250 becomes its length while
    // the line's length of 600 stays its width. It now ends at 2750.
    EXPECT_FLOAT_EQ(plan.m_dtl[1].m_fLength, 250) << "the turned copy stays turned";
    EXPECT_FLOAT_EQ(plan.m_dtl[1].m_fWidth, 600);
    // The application's own list of plans has to follow the open document.
    EXPECT_FLOAT_EQ(app.m_plans[0].m_dtl[1].m_fLength, 250);

    // The question is answered first and the refusal comes after it, so both are scripted, in this
    // order.
    platform.ExpectMessage(StrId::AllQuantity, IDYES);
    platform.ExpectMessage(StrId::MsgPartNoLongerFits, IDOK);
    // The turned copy would end at 2500 + 400 = 2900, past the sheet's 2800. The unturned copy
    // would have room, but the change is refused as a whole: the line and both parts keep 250.
    change("400");
    EXPECT_TRUE(platform.AllExpectedShown());
    EXPECT_FLOAT_EQ(app.m_orderParts[0].m_fWidth, 250);
    EXPECT_FLOAT_EQ(plan.m_dtl[1].m_fLength, 250);
    EXPECT_FLOAT_EQ(plan.m_dtl[0].m_fWidth, 250);

    main.MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// Every file of a folder with its bytes.
std::map<std::string, QByteArray> FolderBytes(const std::string& folder)
{
    // Keyed by file name, so two snapshots compare equal whatever order the folder is listed in,
    // and a file that was added or removed shows up as a difference.
    std::map<std::string, QByteArray> files;
    for (const QFileInfo& i : QDir(QString::fromStdString(folder)).entryInfoList(QDir::Files)) {
        QFile f(i.absoluteFilePath());
        // A file that cannot be opened is left out of the map instead of failing the test here.
        if (!f.open(QIODevice::ReadOnly)) continue;
        QByteArray bytes = f.readAll();
        // An order file's header carries the time it was written (bytes
        // 80..83): a write in the next second is still the same order.
        if (i.suffix() == "kvr" && bytes.size() >= 84) bytes.replace(80, 4, QByteArray(4, '\0'));
        files[i.fileName().toStdString()] = bytes;
    }
    return files;
}

} // namespace

// Edit > Undo after Part Properties takes the change back in both windows
// and in the stored files, byte for byte, then the move made before it; Redo
// brings both again.
TEST(PartPropertiesWindow, UndoAndRedoTakeTheChangeBackAndBringItAgain)
{
    CScriptedPlatform platform;
    KitchenFolder folder;
    CVornakApp app;
    COrder line = KitchenOrder(app);
    line.m_nAmAll = 2;
    line.m_nMaterial = 999;
    app.m_orderParts = {line};
    app.m_plans = {MakePlan(2800, 2000, {MakePart(0, 0, 0, 600, 300)}),
                   MakePlan(2800, 2000, {MakePart(0, 0, 0, 600, 300)})};
    app.m_plans[0].m_nMaterial = app.m_plans[1].m_nMaterial = 999;
    // Order and plans are written before anything is edited, so the first snapshot already has
    // stored files to compare with.
    ASSERT_TRUE(app.WriteOrder());
    ASSERT_NE(pDB->WriteCart(app.m_plans), 0);
    CMainFrame main;
    main.resize(1280, 960);
    main.show();
    app.m_nPlanToOpen = 1;
    CChildFrame* other = CChildFrame::OpenAppPlan(&main);
    app.m_nPlanToOpen = 0;
    CChildFrame* f = CChildFrame::OpenAppPlan(&main);
    ASSERT_TRUE(f && other);
    main.MdiArea()->setActiveSubWindow(f);
    QCoreApplication::processEvents();
    f->View()->SetSelected(0, 1);
    // Makes an earlier step in this window's history, to show that Undo takes the steps back one
    // at a time, latest first.
    ASSERT_TRUE(main.ExecuteCommand(C::ShiftUp));
    const float moved = f->Document()->m_plan.m_dtl[0].m_fY;
    // With a shift of 0 the later checks could not tell whether the move was undone or still in
    // place.
    ASSERT_NE(moved, 0);
    // Taken after the move and just before the property change, the state that the first Undo must
    // bring back.
    const auto before = FolderBytes(folder.Folder());

    platform.ExpectMessage(StrId::AllQuantity, IDYES);
    {
        ModalDriver driver([](QWidget* dlg) {
            dlg->findChild<QLineEdit*>("editLength")->setText("650");
            dlg->findChild<QPushButton*>("buttonChange")->click();
        });
        EXPECT_TRUE(main.ExecuteCommand(C::PartProperties));
        EXPECT_TRUE(driver.Done());
    }
    EXPECT_TRUE(platform.AllExpectedShown());
    ASSERT_FLOAT_EQ(other->Document()->m_plan.m_dtl[0].m_fLength, 650);
    const auto after = FolderBytes(folder.Folder());
    // If the change left the files as they were, the byte comparisons after Undo and Redo would
    // prove nothing.
    ASSERT_NE(after, before);

    // One Undo in the active window takes back the order line, the parts in both windows and the
    // files.
    ASSERT_TRUE(main.ExecuteCommand(C::EditUndo));
    EXPECT_FLOAT_EQ(app.m_orderParts[0].m_fLength, 600);
    for (CChildFrame* w : {f, other}) {
        EXPECT_FLOAT_EQ(w->Document()->m_plan.m_dtl[0].m_fLength, 600);
        EXPECT_FLOAT_EQ(w->View()->Edit().m_partRects[0].m_fRight, 600);
    }
    EXPECT_FLOAT_EQ(f->Document()->m_plan.m_dtl[0].m_fY, moved) << "the move stays until it is undone";
    EXPECT_EQ(FolderBytes(folder.Folder()), before);
    // The second step is the move alone, which brings the part back to y = 0.
    ASSERT_TRUE(main.ExecuteCommand(C::EditUndo));
    EXPECT_FLOAT_EQ(f->Document()->m_plan.m_dtl[0].m_fY, 0);

    // The first Redo repeats the move and the second the new length, so the files are compared
    // after both.
    ASSERT_TRUE(main.ExecuteCommand(C::EditRedo));
    ASSERT_TRUE(main.ExecuteCommand(C::EditRedo));
    EXPECT_FLOAT_EQ(app.m_orderParts[0].m_fLength, 650);
    EXPECT_FLOAT_EQ(other->Document()->m_plan.m_dtl[0].m_fLength, 650);
    EXPECT_FLOAT_EQ(f->Document()->m_plan.m_dtl[0].m_fY, moved);
    EXPECT_EQ(FolderBytes(folder.Folder()), after);
    // The single message is the confirmation of the original change: Undo and Redo asked nothing.
    EXPECT_TRUE(platform.Shown().size() == 1u);

    // The repeated move is still an edit in the document, so edits are dropped before the windows
    // close.
    for (CChildFrame* w : CChildFrame::PlanFrames(main.MdiArea())) w->Document()->DiscardEdits();
    main.MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
