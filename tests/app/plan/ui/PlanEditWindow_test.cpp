// Editing a real plan window on the offscreen platform: Calculate Rests,
// Rotate, Undo by its key and Save, then the saved plan read back in a new
// window; the recalculate-route dialog answered through its form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CScriptedPlatform.h"
#include "CVornakDoc.h"
#include "CVornakView.h"
#include "CommandTable.h"
#include "ModalDriver.h"
#include "PlanDocFakes.h"
#include "PlanParamsGuard.h"

namespace C = CommandId;

namespace {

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
    ~PlanEditWindow() override
    {
        for (CChildFrame* f : CChildFrame::PlanFrames(main.MdiArea())) f->Document()->DiscardEdits();
        main.MdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CChildFrame* Open()
    {
        CChildFrame* f = CChildFrame::OpenPlan(&main, store, 0);
        main.MdiArea()->setActiveSubWindow(f);
        QCoreApplication::processEvents();
        return f;
    }
};

} // namespace

TEST_F(PlanEditWindow, CalculateRestsRotateUndoAndSave)
{
    CChildFrame* f = Open();
    CVornakView* view = f->View();
    CVornakDoc* doc = f->Document();

    ASSERT_TRUE(main.ExecuteCommand(C::CalculateRests));
    ASSERT_EQ(doc->m_rests.size(), 2u);
    EXPECT_FALSE(doc->m_route.empty());

    EXPECT_FALSE(main.ExecuteCommand(C::Rotate));  // nothing selected
    view->SetSelected(0, 1);
    ASSERT_TRUE(main.ExecuteCommand(C::Rotate));
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fLength, 200);
    EXPECT_FLOAT_EQ(view->m_partRects[0].m_fTop, 300);
    EXPECT_TRUE(doc->m_route.empty());  // the route was cut for the old placement

    view->setFocus();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fLength, 300);
    EXPECT_FLOAT_EQ(view->m_partRects[0].m_fTop, 200);
    EXPECT_FALSE(main.ExecuteCommand(C::EditUndo));
    EXPECT_TRUE(main.ExecuteCommand(C::EditRedo));
    EXPECT_TRUE(main.ExecuteCommand(C::EditUndo));

    ASSERT_TRUE(main.ExecuteCommand(C::SaveNestingPlan));
    EXPECT_TRUE(platform.Shown().empty());
    EXPECT_FALSE(doc->HasEdits());
    EXPECT_FLOAT_EQ(store.plans[0].m_dtl[0].m_fLength, 300);
    ASSERT_EQ(store.rests.size(), 2u);
    EXPECT_FLOAT_EQ(store.rests[1].m_fX, 304);
    EXPECT_FLOAT_EQ(store.rests[1].m_fLength, 696);

    // The saved plan read back: its rests, and an empty history.
    ASSERT_TRUE(f->close());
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

    QString number;
    bool firstPreselected = false;
    ModalDriver driver([&](QWidget* dlg) {
        number = dlg->findChild<QLabel*>("staticPlanNo")->text();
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
    EXPECT_FALSE(doc->m_route.empty());
    EXPECT_TRUE(doc->m_bRestsChanged);
}

TEST_F(PlanEditWindow, IndicateAddsARestWhereTheUserClicks)
{
    CChildFrame* f = Open();
    CVornakView* view = f->View();
    ASSERT_TRUE(main.ExecuteCommand(C::IndicateRests));
    const CPlanPoint at = view->Geometry().PlanToDevice(600, 100);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
    ASSERT_EQ(f->Document()->m_rests.size(), 1u);
    EXPECT_FLOAT_EQ(f->Document()->m_rests[0].m_fLeft, 304);
    EXPECT_FLOAT_EQ(f->Document()->m_rests[0].m_fRight, 1000);
    // The command ends with the click: a free point above the part adds nothing.
    const CPlanPoint above = view->Geometry().PlanToDevice(100, 300);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(above.x, above.y));
    EXPECT_EQ(f->Document()->m_rests.size(), 1u);
}
