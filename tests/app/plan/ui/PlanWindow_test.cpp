// Plan windows in the main frame on the offscreen platform: opening two
// plans, cascading and tiling them, zooming, saving, the view-only plan,
// the opened-plans list, and a drawn plan checked pixel by pixel and kept
// as a picture for a person to look at.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "PlanDocFakes.h"
#include "CChildFrame.h"
#include "CDataBase.h"
#include "CMainFrame.h"
#include "CPlanDraw.h"
#include "CPlanDrawText.h"
#include "CScriptedPlatform.h"
#include "CVornakApp.h"
#include "CVornakDoc.h"
#include "CVornakView.h"
#include "CommandTable.h"
#include "RcrStringIds.h"

namespace C = CommandId;

namespace {

// Without the last argument the four edges are zero. The fibre direction is narrowed to a byte, so
// it must lie in 0..255.
COrder Line(const char* article, const char* number, float length, float width, int fibre,
            std::array<int32_t, 4> edges = {})
{
    COrder o;
    o.m_szManufactured = article;
    o.m_szNumber = number;
    o.m_fLength = length;
    o.m_fWidth = width;
    o.m_byFibre = static_cast<uint8_t>(fibre);
    o.m_abEdge = edges;
    return o;
}

struct PlanWindows : ::testing::Test {
    // Members are destroyed in reverse order, so the main frame goes first, while the store and
    // the platform that its windows use are still there. Keep this order.
    CScriptedPlatform platform;
    CFakeDocStore store;
    CMainFrame main;

    PlanWindows()
    {
        // pDB outlives a single test, so each test sets the options it depends on instead of
        // taking over what an earlier one left.
        pDB->m_bWasteView = pDB->m_bMarView = pDB->m_bSizeView = pDB->m_bEdgeView = 1;
        pDB->m_bScaleCommon = 0;
        pDB->m_bScaleFit = 0;
        pDB->m_nDigitSize = 1;
        pDB->m_nDigitThick = 1;
        store.lines = {Line("Cupboard", "12", 1200, 600, 0, {1, 0, 1, 0}),
                       Line("- not in article -", "7", 800, 500, 2), Line("Shelf", "3", 700, 400, 3)};
        store.plans = {MakePlan(2800, 2070,
                                {MakePart(0, 10, 10, 1200, 600), MakePart(1, 1220, 10, 800, 500),
                                 MakePart(2, 10, 620, 700, 400), MakePart(0, 2100, 10, 600, 1200)},
                                2),
                       MakePlan(1830, 1220, {MakePart(1, 0, 0, 800, 500)})};
        // The routes stand in the order of the plans. The first cut is vertical at x = 1215, in
        // the gap between part 0, which ends at 1210, and part 1, which begins at 1220; the second
        // is horizontal at y = 615. The other plan has no cuts.
        store.routes = {{CCut(2070, 0, 1215, 1215), CCut(615, 615, 0, 1215)}, {}};
        store.rests = {MakeRest(0, store.orderName, 1220, 1300, 800, 700)};
        main.resize(1280, 960);
        main.show();
    }
    ~PlanWindows() override
    {
        // A test may end with edits in a document, and closing such a window would ask a question
        // for which no answer is scripted. The edits are dropped first, then the windows closed
        // and their deferred deletes run.
        for (CChildFrame* f : CChildFrame::PlanFrames(main.MdiArea())) f->Document()->DiscardEdits();
        main.MdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CChildFrame* Open(int plan)
    {
        CChildFrame* f = CChildFrame::OpenPlan(&main, store, plan);
        // Commands given to the main frame are meant for the active plan, so the new window is
        // made active and the pending events are handled before a test goes on.
        main.MdiArea()->setActiveSubWindow(f);
        QCoreApplication::processEvents();
        return f;
    }
    static QImage Draw(CChildFrame* f)
    {
        f->View()->repaint();
        // RGB32 has no alpha channel, so the colour comparisons of the tests need not reckon with
        // transparency.
        return f->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

QString ArtefactPath(const char* name)
{
    QString folder = qEnvironmentVariable("KORVO_ARTEFACTS");
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath() + "/artefacts";
    QDir().mkpath(folder);
    return folder + "/" + name;
}

// How many pixels of `color` lie in the device rectangle.
int CountColour(const QImage& image, const QRect& area, QColor color)
{
    int n = 0;
    // Clipping keeps pixelColor inside the image. An area wholly outside gives an empty rectangle,
    // whose bottom is less than its top, so the loops do not run and the count is 0.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) == color) ++n;
    return n;
}

// Takes plan units, with y growing upwards, while device y grows downwards. The plan's left top
// therefore becomes the device's top left corner, and normalized() puts the corners in order
// should they come out the other way round.
QRect DeviceRect(const CPlanGeometry& g, float left, float bottom, float right, float top)
{
    const CPlanPoint a = g.PlanToDevice(left, top);
    const CPlanPoint b = g.PlanToDevice(right, bottom);
    return QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized();
}

} // namespace

TEST_F(PlanWindows, TheLabelFontResolves)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    CPlanGeometry g;
    CPlanDrawText text(p, g, 1.0f);
    const QFontInfo info(text.Font(35));
    EXPECT_FALSE(info.family().isEmpty());
    // QFontInfo tells of the font really found, not the one asked for, so a proportional font put
    // in place of a missing one fails here.
    EXPECT_TRUE(info.fixedPitch()) << info.family().toStdString();
}

TEST_F(PlanWindows, TwoPlansOpenFittedAndNamed)
{
    CChildFrame* first = Open(0);
    CChildFrame* second = Open(1);
    // Titles count plans from 1 while the code counts from 0; the pieces are the sheet count,
    // given as 2 for the first plan in the fixture.
    EXPECT_EQ(first->windowTitle(), "Nesting plan 1 [2 pcs.]");
    EXPECT_EQ(second->windowTitle(), "Nesting plan 2 [1 pcs.]");
    EXPECT_FALSE(first->windowIcon().pixmap(16, 16).isNull()) << "the plan window's own icon";
    EXPECT_EQ(main.OpenedPlans(), (QList<int>{0, 1}));
    EXPECT_EQ(main.OpenedPlansCombo()->itemText(0), "Nesting Plan   1");
    // The window is sized to the sheet with its margins: 2800+280 by 2070+280.
    const QSize view = first->View()->size();
    EXPECT_NEAR(double(view.width()) / view.height(), 3080.0 / 2350.0, 0.02);
    EXPECT_LE(first->width(), main.MdiArea()->viewport()->width());
    EXPECT_EQ(first->pos(), QPoint(0, 0));

    // The list of opened plans activates the plan's window.
    EXPECT_TRUE(CChildFrame::ActivatePlan(main.MdiArea(), 0));
    EXPECT_EQ(main.MdiArea()->activeSubWindow(), first);
    // No window shows plan 7, so there is nothing to activate and the answer is false.
    EXPECT_FALSE(CChildFrame::ActivatePlan(main.MdiArea(), 7));
}

TEST_F(PlanWindows, OpenedAndCascadedWindowsAreOffsetAndKeepAUsefulSize)
{
    // A copy of the first plan gives a third window, enough to check that the offsets go on from
    // one window to the next.
    store.plans.push_back(store.plans[0]);
    const QSize area = main.MdiArea()->viewport()->size();
    auto check = [&area](const QList<CChildFrame*>& frames, const char* when) {
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const QRect g = frames[i]->geometry();
            // A large fraction of the area, with the sheet's proportions.
            EXPECT_GT(std::max(g.width() * 2 - area.width(), g.height() * 2 - area.height()), 0) << when << i;
            const QSize view = frames[i]->View()->size();
            const CCart& plan = frames[i]->Document()->m_plan;
            // The tolerance covers the margins around the sheet: the first plan is 2800 / 2070 =
            // 1.353 by itself and 3080 / 2350 = 1.311 with them.
            EXPECT_NEAR(double(view.width()) / view.height(), plan.m_fLength / plan.m_fWidth, 0.1) << when << i;
            for (qsizetype j = 0; j < i; ++j) EXPECT_NE(g.topLeft(), frames[j]->geometry().topLeft()) << when << i;
        }
    };
    QList<CChildFrame*> frames = {Open(0), Open(1), Open(2)};
    check(frames, "open ");
    // Cascade after a window was shrunk by hand.
    frames[1]->resize(120, 75);
    ASSERT_TRUE(main.ExecuteCommand(C::WindowCascade));
    check(frames, "cascade ");
    EXPECT_LT(frames[0]->geometry().topLeft().x(), frames[1]->geometry().topLeft().x());
    EXPECT_LT(frames[1]->geometry().topLeft().y(), frames[2]->geometry().topLeft().y());
}

TEST_F(PlanWindows, CascadeTileZoomAndSave)
{
    CChildFrame* first = Open(0);
    CChildFrame* second = Open(1);
    ASSERT_TRUE(main.ExecuteCommand(C::WindowCascade));
    EXPECT_NE(first->pos(), second->pos());
    ASSERT_TRUE(main.ExecuteCommand(C::WindowTile));
    EXPECT_FALSE(first->geometry().intersects(second->geometry()));
    Draw(first);
    Draw(second);

    main.MdiArea()->setActiveSubWindow(first);
    CVornakView* view = first->View();
    EXPECT_FALSE(main.ExecuteCommand(C::PreviousScale));  // nothing to go back to
    const CPlanRect before = view->Geometry().GetViewRect();
    view->ZoomAtPoint(QPoint(view->width() / 2, view->height() / 2));
    EXPECT_EQ(view->Geometry().GetLevel(), 1);
    // Zooming at a point halves the width of the plan shown, here from the whole sheet's view.
    EXPECT_EQ(view->Geometry().GetViewRect().Width(), before.Width() / 2);
    Draw(first);
    view->ZoomToWindow(QRect(10, 10, 40, 20));
    EXPECT_EQ(view->Geometry().GetLevel(), 2);
    // Previous Scale goes back one step, from level 2 to 1, whereas Show All below returns to
    // level 0 from wherever the view is.
    ASSERT_TRUE(main.ExecuteCommand(C::PreviousScale));
    EXPECT_EQ(view->Geometry().GetLevel(), 1);
    ASSERT_TRUE(main.ExecuteCommand(C::ShowAll));
    EXPECT_EQ(view->Geometry().GetLevel(), 0);

    // Scrolling a zoomed view moves it and its bar.
    view->ZoomAtPoint(QPoint(view->width() / 2, view->height() / 2));
    const int x0 = view->Geometry().GetViewRect().left;
    view->OnScroll(CPlanViewport::kBarHorz, CPlanGeometry::kSbLineDown, 0);
    EXPECT_GT(view->Geometry().GetViewRect().left, x0);

    EXPECT_FALSE(main.ExecuteCommand(C::SaveNestingPlan));  // nothing changed: disabled
    first->Document()->m_plan.m_dtl[3].m_fX = 2150;
    // Writing into the plan directly marks nothing as changed, so the test sets the flag itself,
    // and then has the frame refresh its commands, because Save was disabled a moment ago.
    first->Document()->m_bPartsChanged = 1;
    main.UpdateCommandUi();
    ASSERT_TRUE(main.ExecuteCommand(C::SaveNestingPlan));
    EXPECT_EQ(store.planWrites, 1);
    EXPECT_EQ(store.plans[0].m_dtl[3].m_fX, 2150);
    EXPECT_FALSE(first->Document()->HasChanges());
}

TEST_F(PlanWindows, WheelAndKeysScrollAndCtrlWheelZooms)
{
    CChildFrame* f = Open(0);
    CVornakView* view = f->View();
    // A wheel notch is 120 units of the angle delta. The pixel delta is left null, so the angle is
    // all the view has to go by.
    auto wheel = [view](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(view->width() / 2.0, view->height() / 2.0);
        QWheelEvent e(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &e);
    };
    auto rect = [view] { return view->Geometry().GetViewRect(); };
    wheel(120, Qt::ControlModifier);
    ASSERT_EQ(view->Geometry().GetLevel(), 1);
    const CPlanRect zoomed = rect();

    wheel(-120, Qt::NoModifier);  // down the plan: lower plan y
    EXPECT_LT(rect().top, zoomed.top);
    wheel(120, Qt::NoModifier);
    // One notch down and one up must end at the same place exactly, so the scroll step may not
    // drift by rounding.
    EXPECT_EQ(rect().top, zoomed.top);
    wheel(60, Qt::NoModifier);  // half a notch does nothing yet
    EXPECT_EQ(rect().top, zoomed.top);
    // The halves add up to 0 and neither makes a whole notch, so the view must not have moved.
    wheel(-60, Qt::NoModifier);
    EXPECT_EQ(rect().top, zoomed.top);

    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_LT(rect().top, zoomed.top);
    auto barPos = [view] { return view->Geometry().GetScrollBar(CPlanViewport::kBarVert); };
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(barPos().pos, barPos().min);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_GT(barPos().pos, barPos().min);
    // Coming from End, Up leaves the end of the bar first; without that, Down would have no room
    // to move and the comparison after it would fail.
    QTest::keyClick(view, Qt::Key_Up);
    const int up = barPos().pos;
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_GT(barPos().pos, up);
    const int left = rect().left;
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_GT(rect().left, left);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(rect().left, left);
    wheel(-120, Qt::ShiftModifier);  // across
    EXPECT_GT(rect().left, left);

    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(view->Geometry().GetLevel(), 0);
}

TEST_F(PlanWindows, AtTheWholeSheetTheViewStaysOnTheSheet)
{
    CChildFrame* f = Open(0);
    CVornakView* view = f->View();
    const CPlanRect whole = view->Geometry().GetViewRect();
    const QPointF at(view->width() / 2.0, view->height() / 2.0);
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        // Three notches down, then the same with Shift for sideways, and then the keys: with the
        // whole sheet in view none of them may move it.
        QWheelEvent e(at, view->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
        QCoreApplication::sendEvent(view, &e);
    }
    for (Qt::Key key : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Right}) QTest::keyClick(view, key);
    EXPECT_EQ(view->Geometry().GetViewRect(), whole);
    // The same two bar objects are looked at again after zooming, so they have to be enabled and
    // disabled, not made anew.
    const QList<QScrollBar*> bars = f->findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    for (QScrollBar* bar : bars) EXPECT_FALSE(bar->isEnabled());
    EXPECT_FALSE(main.ExecuteCommand(C::ShowAll)) << "all of the sheet is shown";

    // Zoomed in, the bars scroll and Show All comes back to the whole sheet.
    QWheelEvent zoom(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &zoom);
    for (QScrollBar* bar : bars) EXPECT_TRUE(bar->isEnabled());
    // End moves the zoomed view away from where the zoom left it, so Show All must undo the
    // scrolling along with the zoom to get back the same rectangle.
    QTest::keyClick(view, Qt::Key_End);
    ASSERT_TRUE(main.ExecuteCommand(C::ShowAll));
    view->repaint();
    EXPECT_EQ(view->Geometry().GetViewRect(), whole);
}

TEST_F(PlanWindows, DrawnPlanShowsFillsHatchesRouteAndIsKept)
{
    CChildFrame* f = Open(0);
    // The selection is indexed by part and must be set before the picture is taken, since it
    // decides how part 1 is hatched.
    f->View()->Edit().m_bySelected[1] = 1;
    const QImage image = Draw(f);
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(ArtefactPath("plan.png")));
    const CPlanGeometry& g = f->View()->Geometry();

    // Window background around the sheet, sheet grey inside the margin.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(190, 190, 190));
    // Part 0, Lengthwise: white fill with grey horizontal hatch lines.
    const QRect part0 = DeviceRect(g, 10, 10, 1210, 610).adjusted(4, 4, -4, -4);
    // The shares are rough on purpose: hatch lines and texts take some of the white, so a third of
    // the area is enough, and the grey needs just more pixels than one line across the part.
    EXPECT_GT(CountColour(image, part0, Qt::white), part0.width() * part0.height() / 3);
    EXPECT_GT(CountColour(image, part0, QColor(200, 200, 200)), part0.width());
    // Part 1 is selected: red cross hatch.
    const QRect part1 = DeviceRect(g, 1220, 10, 2020, 510).adjusted(4, 4, -4, -4);
    const int red = CountColour(image, part1, QColor(180, 0, 0));
    EXPECT_GT(red, part1.width());
    EXPECT_LT(CountColour(image, part1, QColor(200, 200, 200)), red / 50);  // only text edges
    // The rest is filled with its own grey.
    const QRect rest = DeviceRect(g, 1220, 1300, 2020, 2000).adjusted(4, 4, -4, -4);
    EXPECT_GT(CountColour(image, rest, QColor(210, 210, 210)), rest.width() * rest.height() / 2);
    // The route's vertical cut at x = 1215 is blue.
    const CPlanPoint top = g.PlanToDevice(1215, 1800);
    // The strip is 3 pixels wide so that the cut may land a pixel to either side after rounding,
    // and it runs 20 pixels down from y = 1800. More than 10 blue pixels are needed in it.
    EXPECT_GT(CountColour(image, QRect(top.x - 1, top.y, 3, 20), QColor(0, 0, 255)), 10);
    // Texts are written (black pixels inside part 0's label area).
    EXPECT_GT(CountColour(image, part0, Qt::black), 20);
}

TEST_F(PlanWindows, TurnedPartGetsItsEdgesOnTheTurnedSides)
{
    // Part 3 lies turned (600 along x for a 1200 line) at an x where the
    // float difference is not exact: its side-0 edge runs along its left side.
    store.plans[0].m_dtl[3] = MakePart(0, 2100.3f, 10, 600, 1200);
    // Near 2062 neighbouring floats are about 0.000244 apart, so 862.3895 + 1200 is rounded by up
    // to half of that. Taking the left side away again leaves 1200.000122.
    store.plans[0].m_dtl[0] = MakePart(0, 862.3895f, 620, 1200, 600);
    CChildFrame* f = Open(0);
    const CCut& r = f->View()->Edit().m_partRects[3];
    // IsTurned compares the extent along x with the line's length: about 600 against 1200 is
    // turned, while a difference the size of a rounding error is not.
    EXPECT_TRUE(CPlanDraw::IsTurned(r.m_fRight - r.m_fLeft, 1200));
    const CCut& straight = f->View()->Edit().m_partRects[0];
    EXPECT_FALSE(CPlanDraw::IsTurned(straight.m_fRight - straight.m_fLeft, 1200));
    // Its extent is 1200.000122, not 1200: an exact comparison took it as turned.
    EXPECT_NE(straight.m_fRight - straight.m_fLeft, 1200.0f);
}

TEST_F(PlanWindows, ViewOnlyPlanRefusesEveryChange)
{
    store.rests.push_back(MakeRest(0, store.orderName, 0, 1300, 500, 700, "Hall"));
    // The warning comes up while the plan opens, so its answer must be scripted before Open. It is
    // caused by the rest added above, which carries the name of another order, Hall.
    platform.ExpectMessage(StrId::MsgRestsUsedInOrder);
    CChildFrame* f = Open(0);
    const KMessage& warning = platform.Shown().back();
    EXPECT_EQ(warning.caption, "Nesting plan 1 [2 pcs.]");
    EXPECT_NE(warning.text.find("\"Hall\".\n\nThe nesting plan can be viewed only."), std::string::npos);
    EXPECT_FALSE(f->View()->isEnabled());
    EXPECT_TRUE(f->Document()->IsViewOnly());
    for (int id : {C::CalculateRests, C::DeleteRests, C::CalculateRoute, C::Rotate, C::RemoveParts, C::EditPaste})
        EXPECT_FALSE(main.ExecuteCommand(id)) << id;
    // Looking at the plan stays possible: Show All either runs, or is refused because the view
    // already shows the whole sheet.
    EXPECT_TRUE(main.ExecuteCommand(C::ShowAll) || !f->View()->Geometry().CanShowAll());
}

TEST_F(PlanWindows, ClosingRemovesTheClosingPlansOwnEntry)
{
    CChildFrame* first = Open(0);
    Open(1);
    // With plan 1 selected, code that removed the selected entry, not the closing window's own,
    // would leave plan 0 in the list.
    main.SelectOpenedPlan(1);  // the other plan's entry is selected
    ASSERT_TRUE(first->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.OpenedPlans(), (QList<int>{1}));
}

TEST_F(PlanWindows, CloseAllAndExitCloseEveryPlanWindow)
{
    Open(0);
    Open(1);
    ASSERT_TRUE(main.ExecuteCommand(C::WindowCloseAll));
    EXPECT_TRUE(main.MdiArea()->subWindowList().isEmpty());
    // The list of opened plans is checked after the deferred deletes, when the closed windows are
    // really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.OpenedPlans().isEmpty());

    Open(0);
    Open(1);
    EXPECT_TRUE(main.close()) << "the main window closes with its plan windows";
    EXPECT_TRUE(main.MdiArea()->subWindowList().isEmpty());
}

TEST_F(PlanWindows, MainFrameGoingWithPlanWindowsOpenSavesThemFirst)
{
    // A second main frame is used because the fixture's own is a member and cannot be destroyed in
    // the middle of a test. Open() works on the fixture's frame, so the plan is opened directly.
    auto other = std::make_unique<CMainFrame>();
    other->show();
    CChildFrame* f = CChildFrame::OpenPlan(other.get(), store, 0);
    f->Document()->m_plan.m_dtl[3].m_fX = 2150;
    f->Document()->m_bPartsChanged = 1;
    QCoreApplication::processEvents();
    // Destroying the frame must write the moved part to the store, though no answer to a save
    // question is scripted here.
    other.reset();
    EXPECT_EQ(store.planWrites, 1);
    EXPECT_EQ(store.plans[0].m_dtl[3].m_fX, 2150);
}

TEST_F(PlanWindows, CloseWithUnsavedEditsAsksAndSaves)
{
    CChildFrame* f = Open(0);
    f->Document()->m_bRouteChanged = 1;
    f->Document()->m_route.clear();
    // Cancel must stop the close and leave the change pending, so that the second close asks
    // again.
    platform.ExpectMessage(StrId::NestingPlan, IDCANCEL);
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->Document()->m_bRouteChanged);
    platform.ExpectMessage(StrId::NestingPlan, IDYES);
    EXPECT_TRUE(f->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The fixture gave this plan two cuts, so an empty route in the store shows that the cleared
    // one was written.
    EXPECT_TRUE(store.routes[0].empty());
    EXPECT_TRUE(main.OpenedPlans().isEmpty());
}

TEST(PlanWindowApp, OpensTheApplicationsPlansAndSurvivesItsMainFrame)
{
    CScriptedPlatform platform;
    CVornakApp app;
    app.m_strOrderName = "Kitchen";
    app.m_orderParts = {Line("Cupboard", "12", 1200, 600, 0)};
    app.m_plans = {MakePlan(2800, 2070, {MakePart(0, 10, 10, 1200, 600)})};
    // Created with new because the test deletes it before the application object, to see what the
    // application keeps afterwards.
    auto* main = new CMainFrame;
    main->resize(1000, 800);
    main->show();
    app.m_nPlanToOpen = 4;
    EXPECT_EQ(CChildFrame::OpenAppPlan(main), nullptr);  // the order has no plan 5
    app.m_nPlanToOpen = 0;
    CChildFrame* f = CChildFrame::OpenAppPlan(main);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(app.m_openPlans, (std::vector<uint16_t>{0}));
    EXPECT_EQ(app.m_pActivePlanDoc, f->Document());
    EXPECT_EQ(f->View()->Edit().m_byFibre[0], 0);
    // The application holds the active document as a plain pointer and the open plans by number.
    // Both must be cleared when the frame takes its windows along, or the pointer would be left to
    // a deleted document.
    delete main;  // with the plan window still open
    EXPECT_TRUE(app.m_openPlans.empty());
    EXPECT_EQ(app.m_pActivePlanDoc, nullptr);
}

TEST_F(PlanWindows, ClosingManyUnchangedPlanWindowsDoesNotWalkTheActivationThroughThemAll)
{
    // Exit after Open All of a large order: each window handed the activation
    // on to the next, and the area drew every title again each time.
    for (int i = 0; i < 40; ++i) store.plans.push_back(store.plans[1]);
    // The copies follow the fixture's two plans, so they are numbers 2 to 41.
    for (int i = 0; i < 40; ++i) CChildFrame::OpenPlan(&main, store, i + 2);
    QCoreApplication::processEvents();
    // The spy is attached after the windows have opened, so it counts the activations of closing
    // alone. One is allowed, for the area telling that no window is active any more.
    QSignalSpy activations(main.MdiArea(), &QMdiArea::subWindowActivated);
    ASSERT_TRUE(main.CloseAllPlans());
    EXPECT_LE(activations.count(), 1);
    EXPECT_TRUE(CChildFrame::PlanFrames(main.MdiArea()).isEmpty());
    EXPECT_TRUE(main.OpenedPlans().isEmpty());
    EXPECT_EQ(store.planWrites, 0);
}

TEST_F(PlanWindows, CloseAllAsksTheEditedPlansThenClosesEveryWindowAtOnce)
{
    // One edited plan among many made every other window close one by one,
    // each handing the activation on to the next.
    for (int i = 0; i < 40; ++i) store.plans.push_back(store.plans[1]);
    for (int i = 0; i < 40; ++i) CChildFrame::OpenPlan(&main, store, i + 2);
    QCoreApplication::processEvents();
    QList<CChildFrame*> frames = CChildFrame::PlanFrames(main.MdiArea());
    CChildFrame* edited = frames[20];
    // The number is noted now because the window and its document are gone by the time the store
    // is checked.
    const int plan = edited->Document()->m_nPlan;
    edited->Document()->m_plan.m_dtl[0].m_fX = 5;
    edited->Document()->m_bPartsChanged = 1;

    // Cancel keeps the edited window and those after it open.
    platform.ExpectMessage(StrId::NestingPlan, IDCANCEL);
    ASSERT_TRUE(main.ExecuteCommand(C::WindowCloseAll));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The list is fetched again, as the old one still points to deleted windows. Of 40 frames the
    // 20 before index 20 have closed; the edited one and the 19 after it remain, which makes 20.
    frames = CChildFrame::PlanFrames(main.MdiArea());
    EXPECT_EQ(frames.size(), 20);
    EXPECT_TRUE(frames.contains(edited));
    EXPECT_EQ(main.OpenedPlans().size(), 20);

    // Yes saves it; the others close without a word and without walking the
    // activation through them.
    QSignalSpy activations(main.MdiArea(), &QMdiArea::subWindowActivated);
    platform.ExpectMessage(StrId::NestingPlan, IDYES);
    ASSERT_TRUE(main.CloseAllPlans());
    EXPECT_LE(activations.count(), 2);
    EXPECT_TRUE(main.MdiArea()->subWindowList().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.OpenedPlans().isEmpty());
    // One write for twenty windows: the unchanged plans are closed without being saved.
    EXPECT_EQ(store.planWrites, 1);
    EXPECT_EQ(store.plans[static_cast<size_t>(plan)].m_dtl[0].m_fX, 5);
}
