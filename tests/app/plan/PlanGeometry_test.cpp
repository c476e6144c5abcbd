// The plan window's geometry without a window: fitting, zoom levels, the
// common scale, scrolling, conversions, clipping and repaint rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CPlanCascade.h"
#include "CPlanGeometry.h"

namespace {

// One pixel per logical unit keeps the expected numbers readable; the
// conversion tests use real screen resolutions.
struct PlanWindow {
    // The options live beside the geometry because PrepareScale and Resize take them as arguments.
    // Tests set the flags here before calling Prepare or Resize.
    CPlanGeometry geo;
    CPlanScaleOptions options;

    // Leaves level 0 pending: the view is set from the sheet, but no scale exists until Prepare
    // runs. FitToWindow gets the room on offer, while SetClientSize stores the size that scales
    // are later computed from, so both calls are needed. Resize does nothing until the view is
    // marked ready.
    PlanWindow(float length, float width, int clientW, int clientH, float ppu = 1.0f)
    {
        geo.SetDeviceResolution(ppu, ppu);
        geo.SetSheet(length, width);
        geo.FitToWindow(clientW, clientH);
        geo.SetClientSize(clientW, clientH);
        geo.SetViewReady(true);
    }
    // Stands in for the first drawing, which gives a pending level its scale. The empty list means
    // that no other open plan takes part. The options go in by pointer because PrepareScale can
    // write the common scale back.
    void Prepare() { geo.PrepareScale(&options, {}); }
};

// Takes the edges as left, bottom, right, top and reorders them for CCut, whose constructor
// expects top, bottom, left, right.
CCut Rect(float left, float bottom, float right, float top) { return CCut(top, bottom, left, right); }

} // namespace

// ---- fitting ----

TEST(PlanGeometryFit, SheetGetsMarginOfFivePercentOfItsLengthOnEverySide)
{
    PlanWindow w(2800, 2070, 1000, 800);
    // The margin is 2800 * 0.05 = 140, also above and below, where it is not taken from the width
    // of 2070. The rectangle is left, top, right, bottom with y pointing up, so top is greater
    // than bottom: 2070 + 140 = 2210 against -140.
    const CPlanRect expected{-140, 2210, 2940, -140};
    EXPECT_EQ(w.geo.GetExtent(), expected);
    EXPECT_EQ(w.geo.GetViewRect(), expected);
    EXPECT_EQ(w.geo.GetLevel(), 0);
    EXPECT_EQ(w.geo.GetLevels(), 1);
    EXPECT_TRUE(w.geo.Current().IsPending());
    // The values are minimum, maximum, position, line step and page step. The position is the
    // view's centre, (-140 + 2940) / 2 = 1400. The steps are a fiftieth and a quarter of the
    // view's width of 3080, cut to whole numbers: 61 and 770.
    EXPECT_EQ(w.geo.GetScrollBar(CPlanViewport::kBarHorz),
              (CPlanGeometry::ScrollBar{-140, 2940, 1400, 61, 770}));
    EXPECT_EQ(w.geo.GetScrollBar(CPlanViewport::kBarVert),
              (CPlanGeometry::ScrollBar{-140, 2210, 1035, 47, 587}));
}

TEST(PlanGeometryFit, ClientSizeFollowsTheSheetsProportions)
{
    struct Case {
        float length, width;
        int availW, availH;
        CPlanGeometry::ClientSize expected;
    };
    // The proportions are those of the sheet with its margin, 3080 x 2350 for the first two rows.
    // In a room of 1000 x 800 the height becomes 1000 * 2350 / 3080 = 762.99, cut to 762. In 2000
    // x 800 the width becomes 800 * 3080 / 2350 = 1048.5, cut to 1048.
    const Case cases[] = {
        {2800, 2070, 1000, 800, {1000, 762}},  // limited by the width
        {2800, 2070, 2000, 800, {1048, 800}},  // limited by the height
        {1000, 1000, 400, 400, {400, 400}},
        {1, 3000, 1000, 800, {1, 800}},        // narrower than a pixel: one pixel
        {2800, 2070, 0, -5, {1, 1}},           // no room at all
        {0, 0, 500, 400, {500, 400}},          // no sheet: the whole room
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPlanGeometry::CalcFitClientSize(c.length, c.width, c.availW, c.availH), c.expected)
            << c.length << " x " << c.width << " in " << c.availW << " x " << c.availH;
}

TEST(PlanGeometryFit, FirstDrawingFitsLevelZeroToTheClient)
{
    // 1000 x 762 is the size that the fit calculation gives for this sheet. Both ratios are
    // therefore nearly equal, 0.3243 for the height and 0.3247 for the width, and the smaller one
    // must win or the height would not fit.
    PlanWindow w(2800, 2070, 1000, 762);
    w.Prepare();
    // The tighter of 762 / 2350 and 1000 / 3080.
    EXPECT_FLOAT_EQ(w.geo.GetScale(), 762.0f / 2350.0f);
    const float before = w.geo.GetScale();
    w.Prepare();  // a fitted level stays as it is
    EXPECT_FLOAT_EQ(w.geo.GetScale(), before);
}

TEST(PlanGeometryFit, ResizingWithFitToWindowKeepsTheWholeSheetVisible)
{
    PlanWindow w(2800, 2070, 1000, 762);
    w.options.m_bScaleFit = true;
    w.Prepare();
    // The sizes change which side limits the scale. 600 x 500 is limited by its width (600 / 3080
    // is below 500 / 2350), 1500 x 1200 likewise, and 3 x 2 and 1 x 1 check that tiny windows
    // still get a positive scale.
    struct Case {
        int width, height;
    };
    // Shrinking used to multiply the scale by a whole-number factor of 0.
    for (Case c : {Case{600, 500}, Case{1500, 1200}, Case{200, 900}, Case{3, 2}, Case{1, 1}}) {
        w.geo.Resize(c.width, c.height, w.options);
        const float s = w.geo.GetScale();
        ASSERT_GT(s, 0.0f) << c.width << " x " << c.height;
        // The extent is read again after each resize, as resizing can change it. The two upper
        // bounds allow 0.01 for float rounding. The last check wants one side filled to within a
        // pixel, so a scale that is merely small enough does not pass.
        const CPlanRect e = w.geo.GetExtent();
        EXPECT_LE(e.Width() * s, c.width + 0.01f);
        EXPECT_LE(e.Height() * s, c.height + 0.01f);
        EXPECT_TRUE(e.Width() * s > c.width - 1.0f || e.Height() * s > c.height - 1.0f)
            << "the sheet should fill one side";
    }
}

TEST(PlanGeometryFit, ResizingWithoutFitKeepsTheScaleAndWidensTheExtent)
{
    PlanWindow w(2000, 1000, 3000, 1500);
    w.Prepare();
    CPlanGeometry* plans[] = {&w.geo};
    // Moves the plan away from its fitted scale, which is 1500 / 1200 = 1.25 for the extent of
    // 2200 x 1200. At scale 1 the client of 3000 x 1500 shows more than that extent.
    CPlanGeometry::ApplyScaleToAllPlans(plans, 1.0f, w.options);
    EXPECT_FLOAT_EQ(w.geo.GetScale(), 1.0f);
    // The view grows about the sheet's centre (1000, 500): 1000 - 1500 = -500 to 2500 across, and
    // 500 - 750 = -250 to 1250 upwards. The extent widens with it, because a view larger than the
    // extent would leave the scroll range too small.
    EXPECT_EQ(w.geo.GetExtent(), (CPlanRect{-500, 1250, 2500, -250}));
    EXPECT_EQ(w.geo.GetViewRect(), (CPlanRect{-500, 1250, 2500, -250}));
    // Smaller again: the scale stays, less is shown, the extent is kept.
    w.geo.Resize(1000, 500, w.options);
    EXPECT_FLOAT_EQ(w.geo.GetScale(), 1.0f);
    EXPECT_EQ(w.geo.GetViewRect().Width(), 1000);
    EXPECT_EQ(w.geo.GetViewRect().Height(), 500);
    EXPECT_EQ(w.geo.GetExtent(), (CPlanRect{-500, 1250, 2500, -250}));
    // The scroll range follows the kept extent and not the smaller view, so the hidden parts can
    // still be reached.
    EXPECT_EQ(w.geo.GetScrollBar(CPlanViewport::kBarHorz).min, -500);
    EXPECT_EQ(w.geo.GetScrollBar(CPlanViewport::kBarVert).max, 1250);
}

TEST(PlanGeometryFit, ResizeWaitsForTheViewAndForAFittedLevel)
{
    PlanWindow w(2800, 2070, 1000, 762);
    // First of two conditions: the level is fitted, but the view is not ready, so Resize must
    // leave the scale alone even with fitting switched on.
    w.geo.SetViewReady(false);
    w.Prepare();
    const float s = w.geo.GetScale();
    w.options.m_bScaleFit = true;
    w.geo.Resize(300, 200, w.options);
    EXPECT_FLOAT_EQ(w.geo.GetScale(), s);
    // Second condition: the view is ready, but level 0 has no scale yet. Resize must not invent
    // one; the level stays pending until PrepareScale fits it.
    PlanWindow pending(2800, 2070, 1000, 762);
    pending.geo.Resize(300, 200, pending.options);
    EXPECT_TRUE(pending.geo.Current().IsPending());
}

// ---- the common scale ----

TEST(PlanGeometryCommonScale, SmallerWindowShrinksTheScaleOfAllLargerOneTakesIt)
{
    // One options object is shared by the three plans, since the common scale is stored in it. The
    // options inside each PlanWindow play no part in this test.
    CPlanScaleOptions options;
    options.m_bScaleCommon = true;
    PlanWindow a(2800, 2070, 1000, 762);
    PlanWindow b(2800, 2070, 500, 381);
    PlanWindow c(1000, 500, 1200, 900);
    std::vector<CPlanGeometry*> open = {&a.geo};

    // The return value tells whether plans other than the one being prepared were rescaled. With a
    // alone there are none, so the result is false although the common scale has just been set.
    EXPECT_FALSE(a.geo.PrepareScale(&options, open));
    const float fitA = 762.0f / 2350.0f;
    EXPECT_FLOAT_EQ(options.m_fScaleCommon, fitA);
    EXPECT_FLOAT_EQ(a.geo.GetScale(), fitA);

    open.push_back(&b.geo);
    // The fit of b, 381 / 2350 = 0.162, is below the common 0.324. It becomes the new common scale
    // and a is pulled down to it, hence true.
    EXPECT_TRUE(b.geo.PrepareScale(&options, open));
    const float fitB = 381.0f / 2350.0f;
    EXPECT_FLOAT_EQ(options.m_fScaleCommon, fitB);
    EXPECT_FLOAT_EQ(a.geo.GetScale(), fitB);
    EXPECT_FLOAT_EQ(b.geo.GetScale(), fitB);

    open.push_back(&c.geo);
    // The fit of c alone would be 1200 / 1100 = 1.09. That is above the common scale, so c takes
    // 0.162 and the others stay as they are, hence false.
    EXPECT_FALSE(c.geo.PrepareScale(&options, open));
    EXPECT_FLOAT_EQ(c.geo.GetScale(), fitB);
    EXPECT_FLOAT_EQ(a.geo.GetScale(), fitB);

    // Closing the smallest raises the common scale to the smallest remaining fit.
    std::vector<CPlanGeometry*> remaining = {&a.geo, &c.geo};
    // Without b the smallest fit is that of a, 0.324 against 1.09 for c. The stored value is
    // compared with a tolerance, but the plans must then carry exactly the scale that was stored.
    EXPECT_TRUE(CPlanGeometry::AfterPlanClosed(remaining, &options));
    EXPECT_NEAR(options.m_fScaleCommon, 762.0f / 2350.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a.geo.GetScale(), options.m_fScaleCommon);
    EXPECT_FLOAT_EQ(c.geo.GetScale(), options.m_fScaleCommon);
    // Closing the last resets it.
    EXPECT_FALSE(CPlanGeometry::AfterPlanClosed({}, &options));
    // -1 stands for no common scale, so the next plan to open sets it from its own fit.
    EXPECT_FLOAT_EQ(options.m_fScaleCommon, -1.0f);
}

TEST(PlanGeometryCommonScale, SwitchingOnTakesTheSmallestFitAndSkipsEmptyWindows)
{
    CPlanScaleOptions options;
    options.m_bScaleCommon = true;
    PlanWindow a(2800, 2070, 1000, 762);
    PlanWindow b(2800, 2070, 500, 381);
    // An empty client would give a fit of 0 and win as the smallest. It has to be left out of the
    // minimum, as does the null entry in the list below.
    PlanWindow minimised(2800, 2070, 0, 0);
    a.Prepare();
    b.Prepare();
    CPlanGeometry* open[] = {&a.geo, &b.geo, &minimised.geo, nullptr};
    EXPECT_NEAR(CPlanGeometry::GetCommonFitScale(open), 381.0f / 2350.0f, 1e-4f);
    // Unlike GetCommonFitScale, which only reports the value, this call applies it to the plans
    // and stores it in the options.
    EXPECT_TRUE(CPlanGeometry::SwitchOnCommonScale(open, &options));
    EXPECT_FLOAT_EQ(a.geo.GetScale(), b.geo.GetScale());
    EXPECT_FLOAT_EQ(options.m_fScaleCommon, b.geo.GetScale());
    EXPECT_FLOAT_EQ(CPlanGeometry::GetCommonFitScale({}), -1.0f);
}

TEST(PlanGeometryCommonScale, OptionsComeFromAndGoBackToTheParameterBlock)
{
    // The parameter block holds the flags as numbers and the options hold them as booleans, so 1
    // and 0 are checked in both positions. The scale is then changed in the copy and reaches the
    // block only through StoreTo.
    CDataBase db;
    db.m_bScaleFit = 1;
    db.m_bScaleCommon = 0;
    db.m_fScaleCommon = -1.0f;
    CPlanScaleOptions options = CPlanScaleOptions::FromParams(db);
    EXPECT_TRUE(options.m_bScaleFit);
    EXPECT_FALSE(options.m_bScaleCommon);
    options.m_fScaleCommon = 0.25f;
    options.StoreTo(&db);
    EXPECT_FLOAT_EQ(db.m_fScaleCommon, 0.25f);
}

// ---- zoom levels ----

TEST(PlanGeometryZoom, NineZoomStepsWorkTheTenthChangesNothing)
{
    PlanWindow w(2800, 2070, 1000, 762);
    w.Prepare();
    // Level 0 and nine zooms make ten levels. The width is halved in whole numbers: 3080, 1540,
    // 770, 385, 192 and so on down to 6 at level 9.
    for (int i = 1; i <= 9; ++i) {
        const CPlanRect before = w.geo.GetViewRect();
        ASSERT_TRUE(w.geo.ZoomAtPoint({500, 381})) << i;
        // A zoom adds a pending level; its scale is set here, before it is checked below.
        w.Prepare();
        EXPECT_EQ(w.geo.GetLevel(), i);
        EXPECT_EQ(w.geo.GetViewRect().Width(), std::max(1, before.Width() / 2));
        EXPECT_GT(w.geo.GetScale(), 0.0f);
    }
    const CPlanRect at9 = w.geo.GetViewRect();
    // At the last level both ways of zooming must refuse and leave level and view untouched, since
    // there is no room for another level.
    EXPECT_FALSE(w.geo.ZoomAtPoint({500, 381}));
    EXPECT_FALSE(w.geo.ZoomToWindow({100, 100, 300, 300}));
    EXPECT_EQ(w.geo.GetLevel(), 9);
    EXPECT_EQ(w.geo.GetViewRect(), at9);
}

TEST(PlanGeometryZoom, WindowZoomKeepsTheWindowsShape)
{
    struct Case {
        CPlanRect drag;  // device units; the client is 3000 x 1500 at scale 1
        CPlanRect expected;
    };
    // At scale 1 a device point (x, y) lies at plan (x - 500, 1250 - y). The first drag covers 100
    // to 200 across and 750 to 950 upwards. The client's shape is 2 : 1, so a height of 200 needs
    // a width of 400. The left and bottom edges stay put; the rectangle grows to the right or
    // upwards, as in the third row, where the top rises from 800 to 900.
    const Case cases[] = {
        {{600, 300, 700, 500}, {100, 950, 500, 750}},    // 100 x 200, tall: widened to 400 x 200
        {{700, 500, 600, 300}, {100, 950, 500, 750}},    // dragged the other way round
        {{600, 450, 900, 500}, {100, 900, 400, 750}},    // 300 x 50, wide: heightened to 300 x 150
        {{0, 1400, 50, 1500}, {-500, -150, -300, -250}}, // at the extent's corner
    };
    for (const Case& c : cases) {
        PlanWindow w(2000, 1000, 3000, 1500);
        w.Prepare();
        CPlanGeometry* plans[] = {&w.geo};
        CPlanGeometry::ApplyScaleToAllPlans(plans, 1.0f, w.options);
        // The expected rectangles hold only for this starting view, so a wrong start stops the
        // test here.
        ASSERT_EQ(w.geo.GetViewRect(), (CPlanRect{-500, 1250, 2500, -250}));
        ASSERT_TRUE(w.geo.ZoomToWindow(c.drag));
        EXPECT_EQ(w.geo.GetViewRect(), c.expected);
        EXPECT_EQ(w.geo.GetExtent(), (CPlanRect{-500, 1250, 2500, -250}));
        EXPECT_TRUE(w.geo.Current().IsPending());
        w.Prepare();
        // The widened rectangle has the client's shape, so the width alone gives the scale: 3000 /
        // 400 = 7.5 in the first row.
        EXPECT_FLOAT_EQ(w.geo.GetScale(), 3000.0f / c.expected.Width());
    }
}

TEST(PlanGeometryZoom, AWindowZoomWithoutADragZoomsInOneLevelAtThePoint)
{
    // The view passes a click as a rectangle of one or two device units.
    for (const CPlanRect click : {CPlanRect{500, 381, 501, 382}, CPlanRect{500, 381, 500, 381},
                                  CPlanRect{499, 380, 502, 383}}) {
        // Two equal plans are needed because a zoom changes the level; each starts from its own
        // level 0.
        PlanWindow zoomed(2800, 2070, 1000, 762);
        PlanWindow pointed(2800, 2070, 1000, 762);
        zoomed.Prepare();
        pointed.Prepare();
        ASSERT_TRUE(zoomed.geo.ZoomToWindow(click));
        // Whole-number halving takes all three rectangles to the same point: (500 + 501) / 2 and
        // (499 + 502) / 2 both give 500. The third one is three units wide and still counts as a
        // click.
        ASSERT_TRUE(pointed.geo.ZoomAtPoint({(click.left + click.right) / 2, (click.top + click.bottom) / 2}));
        zoomed.Prepare();
        pointed.Prepare();
        EXPECT_EQ(zoomed.geo.GetViewRect(), pointed.geo.GetViewRect());
        EXPECT_FLOAT_EQ(zoomed.geo.GetScale(), pointed.geo.GetScale());
    }
}

TEST(PlanGeometryZoom, PointZoomAtTheEdgesOfTheExtent)
{
    PlanWindow w(2800, 2070, 1000, 762);
    w.Prepare();
    // Near the left edge the new view starts at the extent's left.
    ASSERT_TRUE(w.geo.ZoomAtPoint({5, 381}));
    // Device x = 5 is about 15 plan units from the left, near -125. Centring a view of 1540 there
    // would start it at about -895, so it is moved to the extent's left edge without changing its
    // width.
    EXPECT_EQ(w.geo.GetViewRect().left, -140);
    EXPECT_EQ(w.geo.GetViewRect().Width(), 1540);
    EXPECT_LE(w.geo.GetViewRect().top, 2210);
    // Near the right edge it may reach beyond the extent; near the top it
    // ends at the extent's top.
    w.geo.ShowAll();
    // ShowAll leaves level 0 pending, so it is fitted again before the next device point is used.
    w.Prepare();
    ASSERT_TRUE(w.geo.ZoomAtPoint({998, 2}));
    // The point lies near 2938, and half the view is 770, so the right edge lands near 3708. It is
    // not pulled back as the left and top edges are.
    EXPECT_GT(w.geo.GetViewRect().right, 2940);
    w.geo.ShowAll();
    w.Prepare();
    ASSERT_TRUE(w.geo.ZoomAtPoint({500, 1}));
    EXPECT_EQ(w.geo.GetViewRect().top, 2210);
}

TEST(PlanGeometryZoom, PreviousScaleReturnsThroughTheLevelsShowAllRefits)
{
    PlanWindow w(2800, 2070, 1000, 762);
    w.Prepare();
    // The entries are indexed by level: element 0 is the fitted sheet, and each zoom below appends
    // the next level.
    std::vector<CPlanRect> views = {w.geo.GetViewRect()};
    std::vector<float> scales = {w.geo.GetScale()};
    const CPlanPoint points[] = {{300, 300}, {700, 200}, {100, 600}};
    for (CPlanPoint p : points) {
        ASSERT_TRUE(w.geo.ZoomAtPoint(p));
        w.Prepare();
        views.push_back(w.geo.GetViewRect());
        scales.push_back(w.geo.GetScale());
    }
    EXPECT_TRUE(w.geo.CanPreviousScale());
    for (int level = 2; level >= 0; --level) {
        // There is no Prepare in this loop on purpose: a level keeps its own view and scale, and
        // going back must restore both without fitting again.
        ASSERT_TRUE(w.geo.PreviousScale());
        EXPECT_EQ(w.geo.GetLevel(), level);
        EXPECT_EQ(w.geo.GetViewRect(), views[level]);
        EXPECT_FLOAT_EQ(w.geo.GetScale(), scales[level]);
    }
    EXPECT_FALSE(w.geo.PreviousScale());
    EXPECT_FALSE(w.geo.CanPreviousScale());
    EXPECT_FALSE(w.geo.CanShowAll());

    // Show All after zooms refits level 0 to the present window size.
    ASSERT_TRUE(w.geo.ZoomAtPoint({500, 381}));
    ASSERT_TRUE(w.geo.ZoomAtPoint({500, 381}));
    // Stores a new size without rescaling the current level, so the refit after ShowAll is what
    // must pick it up.
    w.geo.SetClientSize(500, 381);
    EXPECT_TRUE(w.geo.CanShowAll());
    w.geo.ShowAll();
    EXPECT_EQ(w.geo.GetLevel(), 0);
    EXPECT_TRUE(w.geo.Current().IsPending());
    w.Prepare();
    EXPECT_FLOAT_EQ(w.geo.GetScale(), 381.0f / 2350.0f);
}

TEST(PlanGeometryZoom, ScaleFactoringRefitsAndSaysWhetherToRepaint)
{
    PlanWindow w(2800, 2070, 1000, 762);
    w.Prepare();
    ASSERT_TRUE(w.geo.ZoomAtPoint({500, 381}));
    // The plan is at level 1, so going back to level 0 changes the picture and a repaint is asked
    // for. The returned size is the fit of the sheet into 2000 x 800.
    CPlanGeometry::FactoringResult r = w.geo.ScaleFactoring(false, 2000, 800);
    EXPECT_TRUE(r.bInvalidate);
    EXPECT_EQ(r.size, (CPlanGeometry::ClientSize{1048, 800}));
    EXPECT_EQ(w.geo.GetLevel(), 0);
    EXPECT_TRUE(w.geo.Current().IsPending());
    ASSERT_TRUE(w.geo.ZoomAtPoint({500, 381}));
    // Here the plan is again at level 1, and the flag passed as true suppresses the repaint
    // request. The next call passes false, but the plan is already back at level 0, so nothing
    // needs repainting.
    EXPECT_FALSE(w.geo.ScaleFactoring(true, 2000, 800).bInvalidate);
    EXPECT_FALSE(w.geo.ScaleFactoring(false, 2000, 800).bInvalidate);
}

// ---- scrolling ----

TEST(PlanGeometryScroll, StepsAndLimits)
{
    // Level 1 after a zoom at the sheet's centre: view 1540 x 1175 centred on (1402, 1034).
    struct Case {
        // The thumb value matters for the two thumb codes and is 0 elsewhere. The expected
        // position is the bar's, which is the centre of the view and not its edge.
        int bar, code, thumb;
        int expectedPos;
    };
    // The view spans 632 to 2172, so its centre is 1402. A line is 1540 / 50 = 30 and a page 1540
    // / 4 = 385. The vertical bar runs against the plan's y axis: its position is 2210 - 140 -
    // 1034 = 1036, with steps of 1175 / 50 = 23 and 1175 / 4 = 293. Steps follow the view, so they
    // shrink with zooming.
    const Case cases[] = {
        {CPlanViewport::kBarHorz, CPlanGeometry::kSbLineDown, 0, 1402 + 30},
        {CPlanViewport::kBarHorz, CPlanGeometry::kSbLineUp, 0, 1402 - 30},
        {CPlanViewport::kBarHorz, CPlanGeometry::kSbPageDown, 0, 1402 + 385},
        {CPlanViewport::kBarHorz, CPlanGeometry::kSbTop, 0, -140},
        {CPlanViewport::kBarHorz, CPlanGeometry::kSbBottom, 0, 2940},
        {CPlanViewport::kBarHorz, CPlanGeometry::kSbThumbTrack, 100, 100},
        {CPlanViewport::kBarHorz, CPlanGeometry::kSbEndScroll, 0, 1402},
        {CPlanViewport::kBarVert, CPlanGeometry::kSbLineDown, 0, 1036 + 23},
        {CPlanViewport::kBarVert, CPlanGeometry::kSbPageUp, 0, 1036 - 293},
        {CPlanViewport::kBarVert, CPlanGeometry::kSbTop, 0, -140},
        {CPlanViewport::kBarVert, CPlanGeometry::kSbBottom, 0, 2210},
        {CPlanViewport::kBarVert, CPlanGeometry::kSbThumbPosition, 5000, 2210},  // clamped
        {CPlanViewport::kBarVert, CPlanGeometry::kSbThumbPosition, -5000, -140},
        {7, CPlanGeometry::kSbLineDown, 0, 0},  // no such bar
    };
    for (const Case& c : cases) {
        PlanWindow w(2800, 2070, 1000, 762);
        w.Prepare();
        ASSERT_TRUE(w.geo.ZoomAtPoint({500, 381}));
        w.Prepare();
        const CPlanRect before = w.geo.GetViewRect();
        ASSERT_EQ(before, (CPlanRect{632, 1622, 2172, 447}));
        const bool moved = w.geo.Scroll(c.bar, c.code, c.thumb);
        EXPECT_EQ(w.geo.GetScrollBar(c.bar).pos, c.expectedPos) << c.bar << "/" << c.code;
        // Scroll must report a move exactly when the view changed, which makes the end-of-scroll
        // code and the unknown bar return false.
        EXPECT_EQ(moved, w.geo.GetViewRect() != before) << c.bar << "/" << c.code;
        EXPECT_EQ(w.geo.GetViewRect().Width(), before.Width());
    }
}

TEST(PlanGeometryScroll, LineScrollingStopsWithTheCentreOnTheExtentsEdge)
{
    PlanWindow w(2800, 2070, 1000, 762);
    w.Prepare();
    ASSERT_TRUE(w.geo.ZoomAtPoint({500, 381}));
    w.Prepare();
    const CPlanRect e = w.geo.GetExtent();
    // The counter stops the test if Scroll keeps reporting movement. It runs on through all three
    // loops, which is why their limits rise.
    int steps = 0;
    while (w.geo.Scroll(CPlanViewport::kBarVert, CPlanGeometry::kSbLineUp, 0)) ASSERT_LT(++steps, 1000);
    const CPlanRect v = w.geo.GetViewRect();
    // Scrolling up raises the centre to the extent's top, while the mirrored bar position falls to
    // the extent's bottom value. From 1036 to -140 are 1176 units, so the 52nd step of 23 is cut
    // short and the one after it reports no move.
    EXPECT_EQ((v.top + v.bottom) / 2, e.top);
    EXPECT_EQ(w.geo.GetScrollBar(CPlanViewport::kBarVert).pos, e.bottom);
    while (w.geo.Scroll(CPlanViewport::kBarHorz, CPlanGeometry::kSbLineUp, 0)) ASSERT_LT(++steps, 2000);
    EXPECT_EQ(w.geo.GetScrollBar(CPlanViewport::kBarHorz).pos, e.left);
    while (w.geo.Scroll(CPlanViewport::kBarVert, CPlanGeometry::kSbPageDown, 0)) ASSERT_LT(++steps, 3000);
    EXPECT_EQ(w.geo.GetScrollBar(CPlanViewport::kBarVert).pos, e.top);
    // Only the current level moved.
    ASSERT_TRUE(w.geo.PreviousScale());
    // The scrolling took place on level 1, so level 0 must still have the view of the first
    // drawing.
    EXPECT_EQ(w.geo.GetViewRect(), (CPlanRect{-140, 2210, 2940, -140}));
}

TEST(PlanGeometryScroll, TheWholeSheetLevelDoesNotScrollOffTheSheet)
{
    PlanWindow w(2800, 2070, 1000, 762);
    w.Prepare();
    const CPlanRect whole = w.geo.GetViewRect();
    for (int bar : {CPlanViewport::kBarHorz, CPlanViewport::kBarVert}) {
        EXPECT_FALSE(w.geo.CanScroll(bar));
        // Walks through the codes as consecutive numbers. The thumb value of 5000 lies beyond the
        // extent, so the thumb codes would move the view if they were not refused.
        for (int code = CPlanGeometry::kSbLineUp; code <= CPlanGeometry::kSbEndScroll; ++code) {
            SCOPED_TRACE(testing::Message() << bar << "/" << code);
            EXPECT_FALSE(w.geo.Scroll(bar, code, 5000));
            EXPECT_EQ(w.geo.GetViewRect(), whole);
        }
    }
    EXPECT_FALSE(w.geo.CanShowAll());
    // One level up the view moves again.
    ASSERT_TRUE(w.geo.ZoomAtPoint({500, 381}));
    w.Prepare();
    EXPECT_TRUE(w.geo.CanScroll(CPlanViewport::kBarHorz));
    EXPECT_TRUE(w.geo.Scroll(CPlanViewport::kBarHorz, CPlanGeometry::kSbLineDown, 0));
}

TEST(PlanGeometryScroll, ShowAllBringsBackAWholeSheetLevelThatShowsPartOfTheSheet)
{
    // Without fitting, a smaller window shows part of the sheet at level 0
    // and scrolls over it; Show All then shows the whole sheet again.
    PlanWindow w(2000, 1000, 3000, 1500);
    w.Prepare();
    CPlanGeometry* plans[] = {&w.geo};
    CPlanGeometry::ApplyScaleToAllPlans(plans, 1.0f, w.options);
    w.geo.Resize(1000, 500, w.options);
    ASSERT_EQ(w.geo.GetLevel(), 0);
    // The view is now 1000 x 500 inside an extent of 3000 x 1500. Whether a level scrolls depends
    // on what it shows and not on its number, so level 0 scrolls here.
    ASSERT_TRUE(w.geo.CanScroll(CPlanViewport::kBarHorz));
    ASSERT_TRUE(w.geo.Scroll(CPlanViewport::kBarHorz, CPlanGeometry::kSbTop, 0));
    EXPECT_TRUE(w.geo.CanShowAll());
    ASSERT_TRUE(w.geo.ShowAll());
    // ShowAll has to work at level 0 too: it widens the view to the extent and leaves the scale to
    // the next Prepare.
    EXPECT_EQ(w.geo.GetViewRect(), w.geo.GetExtent());
    EXPECT_TRUE(w.geo.Current().IsPending());
    w.Prepare();
    EXPECT_FALSE(w.geo.CanShowAll());
}

// ---- conversions ----

TEST(PlanGeometryConvert, PlanToDeviceAndBackAtScreenResolutions)
{
    const float resolutions[] = {CPlanGeometry::PixelsPerUnitForDpi(96),
                                 CPlanGeometry::PixelsPerUnitForDpi(144), 1.0f};
    // The points include the sheet's corners and the extent's upper-left corner. After the zoom
    // some of them, such as (0, 0), lie outside the view, so the conversions must not clamp.
    const CPlanGeometry::PointF points[] = {{0, 0}, {2800, 2070}, {1234.5f, 17.25f}, {-140, 2210}};
    for (float ppu : resolutions) {
        PlanWindow w(2800, 2070, 800, 600, ppu);
        w.Prepare();
        for (int zoom = 0; zoom < 2; ++zoom) {
            // A device point is a whole pixel, so the way back can be off by a fraction of a
            // pixel. The tolerance is one pixel in plan units and is taken again for each zoom,
            // since it shrinks as the scale grows.
            const float tolerance = w.geo.PlanUnitsPerPixel();
            for (CPlanGeometry::PointF p : points) {
                const CPlanPoint d = w.geo.PlanToDevice(p.x, p.y);
                const CPlanGeometry::PointF back = w.geo.DeviceToPlan(d);
                EXPECT_NEAR(back.x, p.x, tolerance) << ppu << " zoom " << zoom;
                EXPECT_NEAR(back.y, p.y, tolerance) << ppu << " zoom " << zoom;
                // The same round trip through logical units, where the loss comes from rounding to
                // a whole unit; one unit is 1 / scale in the plan.
                const CPlanGeometry::PointF l = w.geo.PlanToLogicalF(p.x, p.y);
                const CPlanGeometry::PointF again =
                    w.geo.LogicalToPlan(CPlanGeometry::RoundPoint(l));
                EXPECT_NEAR(again.x, p.x, 1.0f / w.geo.GetScale());
            }
            ASSERT_TRUE(w.geo.ZoomAtPoint({400, 300}));
            w.Prepare();
        }
    }
}

TEST(PlanGeometryConvert, OriginsAndDirections)
{
    PlanWindow w(2800, 2070, 1000, 762);
    w.Prepare();
    // The view's lower-left corner is the client's bottom-left pixel.
    EXPECT_EQ(w.geo.PlanToDevice(-140, -140), (CPlanPoint{0, 762}));
    // Device y counts down from the top and logical y counts up from the bottom, so the top-left
    // pixel has the logical height 762.
    EXPECT_EQ(w.geo.DeviceToLogical({0, 0}), (CPlanPoint{0, 762}));
    EXPECT_EQ(w.geo.GetLogicalClient(), (CPlanRect{0, 762, 1000, 0}));
    const CPlanPoint a = w.geo.PlanToDevice(0, 0);
    const CPlanPoint b = w.geo.PlanToDevice(100, 100);
    EXPECT_GT(b.x, a.x);
    EXPECT_LT(b.y, a.y);  // up in the plan is up on the screen
    // A drag downwards is a positive displacement, as the mouse reports it.
    const CPlanGeometry::PointF d = w.geo.DeviceSizeToPlan(30, 60);
    // A size is only divided by the scale: 30 / 0.3243 is about 92.5. Its y is not turned round,
    // unlike that of a point.
    EXPECT_NEAR(d.x, 30 / w.geo.GetScale(), 1e-3);
    EXPECT_NEAR(d.y, 60 / w.geo.GetScale(), 1e-3);
    // At 96 pixels per inch the client of 1000 pixels is 26.46 cm wide.
    w.geo.SetDeviceResolution(CPlanGeometry::PixelsPerUnitForDpi(96), CPlanGeometry::PixelsPerUnitForDpi(96));
    // A logical unit is a tenth of a millimetre: 1000 * 254 / 96 = 2645.8, rounded to 2646, and
    // 762 * 254 / 96 = 2016.1, rounded to 2016.
    EXPECT_EQ(w.geo.GetLogicalClient(), (CPlanRect{0, 2016, 2646, 0}));
}

// ---- clipping and repainting ----

TEST(PlanGeometryDraw, PlanRectanglesAreClippedJustOutsideTheClient)
{
    PlanWindow w(2000, 1000, 3000, 1500);
    w.Prepare();
    CPlanGeometry* plans[] = {&w.geo};
    CPlanGeometry::ApplyScaleToAllPlans(plans, 1.0f, w.options);  // view (-500, 1250, 2500, -250)
    struct Case {
        CCut rect;
        std::optional<CPlanRect> expected;
    };
    // Logical values are plan x + 500 and plan y + 250. Edges are limited to one unit outside the
    // client, -1 to 3001 and -1 to 1501, and then 1 is added to right and bottom. So the first row
    // has 600 + 1 and 250 + 1, and the second has left -1 and bottom -1 + 1 = 0. Rectangles that
    // only touch the client's edge give nothing.
    const Case cases[] = {
        {Rect(0, 0, 100, 50), CPlanRect{500, 300, 601, 251}},
        {Rect(-1000, -1000, 100, 50), CPlanRect{-1, 300, 601, 0}},
        {Rect(2400, 1200, 9000, 9000), CPlanRect{2900, 1501, 3002, 1451}},
        {Rect(-900, 0, -500, 50), std::nullopt},  // right edge on the client's left
        {Rect(2500, 0, 2600, 50), std::nullopt},
        {Rect(0, 1250, 10, 1300), std::nullopt},
        {Rect(0, -400, 10, -250), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<CPlanRect> r = w.geo.ClipPlanRect(c.rect);
        ASSERT_EQ(r.has_value(), c.expected.has_value()) << c.rect.m_fLeft << "," << c.rect.m_fBottom;
        if (r) {
            EXPECT_EQ(*r, *c.expected);
        }
    }
    // Without clipping the edges are just rounded: 100.4 becomes 100 and 50.6 becomes 51, giving
    // 600 and 301 with no extra unit.
    EXPECT_EQ(w.geo.PlanRectToLogical(Rect(0, 0, 100.4f, 50.6f)), (CPlanRect{500, 301, 600, 250}));
    EXPECT_EQ(w.geo.PlanToLogicalClamped(-9000, 9000), (CPlanPoint{0, 1500}));
}

TEST(PlanGeometryDraw, RepaintRectangleOfAMovedPart)
{
    PlanWindow w(2000, 1000, 3000, 1500);
    w.Prepare();
    CPlanGeometry* plans[] = {&w.geo};
    CPlanGeometry::ApplyScaleToAllPlans(plans, 1.0f, w.options);  // view (-500, 1250, 2500, -250)
    w.geo.ResetRepaintRect();
    EXPECT_FALSE(w.geo.HasRepaintRect());
    // The empty rectangle is inside out, so taking minimum and maximum with the first added
    // rectangle yields that rectangle.
    EXPECT_EQ(w.geo.GetRepaintRect(), (CPlanRect{32000, 32000, -32000, -32000}));
    // A part of 300 x 200 at (100, 50) moved to (400.6, 249.4).
    w.geo.AddPlanRectToRepaintRect(Rect(100, 50, 400, 250));
    // logical (600, 500, 900, 300) -> device (600, 1000, 900, 1200), grown by 2.
    EXPECT_EQ(w.geo.GetRepaintRect(), (CPlanRect{598, 998, 902, 1202}));
    w.geo.AddPlanRectToRepaintRect(Rect(400.6f, 249.4f, 700.6f, 449.4f));
    // rounded to (401, 249, 701, 449): logical (901, 699, 1201, 499).
    EXPECT_TRUE(w.geo.HasRepaintRect());
    // In device units the new place is (901, 801, 1201, 1001), grown by 2 to (899, 799, 1203,
    // 1003). The union with the old place covers both, so the part is erased where it was and
    // drawn where it is.
    EXPECT_EQ(w.geo.GetRepaintRect(), (CPlanRect{598, 799, 1203, 1202}));
    // This call takes logical units. The rectangle is (0, 0, 10, 10) on the device and grows to
    // start at -2, so the repaint rectangle is not cut at the client's edge.
    w.geo.AddRectToRepaintRect({0, 1500, 10, 1490});
    EXPECT_EQ(w.geo.GetRepaintRect(), (CPlanRect{-2, -2, 1203, 1202}));
}

// ---- degenerate sizes ----

TEST(PlanGeometryDegenerate, EmptyClientOrSheetNeverGivesAZeroScale)
{
    struct Case {
        float length, width;
        int clientW, clientH;
    };
    const Case cases[] = {{0, 0, 800, 600}, {2800, 0, 800, 600}, {0, 2070, 800, 600},
                          {2800, 2070, 0, 0}, {2800, 2070, 1, 0}, {2800, 2070, 1, 1},
                          {-50, -20, 800, 600}};
    for (const Case& c : cases) {
        for (bool fit : {false, true}) {
            PlanWindow w(c.length, c.width, c.clientW, c.clientH);
            w.options.m_bScaleFit = fit;
            w.Prepare();
            // Halving in whole numbers turns a client of 1 x 1 into 0 x 0, so this pair of calls
            // also covers a window that vanishes and returns.
            w.geo.Resize(c.clientW / 2, c.clientH / 2, w.options);
            w.geo.Resize(c.clientW, c.clientH, w.options);
            w.geo.ZoomAtPoint({0, 0});
            w.Prepare();
            w.geo.ZoomToWindow({0, 0, 0, 0});
            w.Prepare();
            const float s = w.geo.GetScale();
            // A missing scale is accepted only while the level waits for a client that has no
            // area. With a usable client, even an empty or negative sheet must end up with a
            // positive scale.
            EXPECT_TRUE(s > 0 || (w.geo.Current().IsPending() && !w.geo.HasClient()))
                << c.length << " x " << c.width << " in " << c.clientW << " x " << c.clientH;
            EXPECT_GT(w.geo.GetViewRect().Width(), 0);
            EXPECT_GT(w.geo.GetViewRect().Height(), 0);
            // These conversions depend on the scale, so a scale of zero would show up as infinity
            // or not a number.
            const CPlanGeometry::PointF p = w.geo.DeviceToPlan({5, 5});
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_TRUE(std::isfinite(w.geo.PlanUnitsPerPixel()));
        }
    }
}

TEST(PlanGeometryDegenerate, AWindowShrunkToNothingComesBackFitted)
{
    PlanWindow w(2800, 2070, 1000, 762);
    w.options.m_bScaleFit = true;
    w.Prepare();
    w.geo.Resize(0, 0, w.options);
    // The level keeps a positive scale while the client is empty, because the conversions go on
    // using it.
    EXPECT_GT(w.geo.GetScale(), 0.0f);
    w.geo.Resize(500, 381, w.options);
    EXPECT_FLOAT_EQ(w.geo.GetScale(), 381.0f / 2350.0f);
    // A window that is still empty at its first drawing waits to be fitted.
    PlanWindow empty(2800, 2070, 0, 0);
    empty.Prepare();
    EXPECT_TRUE(empty.geo.Current().IsPending());
    // Resize stores the new size but leaves the pending level alone; the Prepare after it does the
    // fitting.
    empty.geo.Resize(1000, 762, empty.options);
    empty.Prepare();
    EXPECT_FLOAT_EQ(empty.geo.GetScale(), 762.0f / 2350.0f);
}

TEST(PlanGeometryDegenerate, ZoomingIntoAOneUnitViewKeepsItNonEmpty)
{
    // The extent is only about 11 x 6 units, so repeated halving in whole numbers would reach 0
    // well before the ninth zoom. Each side has to stop at 1, or the next scale would be divided
    // by zero.
    PlanWindow w(10, 5, 1000, 500);
    w.Prepare();
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(w.geo.ZoomToWindow({500, 250, 501, 250}));  // a one-pixel drag
        w.Prepare();
        EXPECT_GE(w.geo.GetViewRect().Width(), 1);
        EXPECT_GE(w.geo.GetViewRect().Height(), 1);
        EXPECT_TRUE(std::isfinite(w.geo.GetScale()));
    }
}

// ---- cascaded windows ----

TEST(PlanCascade, WindowsAreOffsetAndKeepMostOfTheArea)
{
    struct Case {
        int index, count;
        CCascadeBox expected;
    };
    // A 1000 x 800 area, steps of 25: 16 offsets fit into half its height.
    const Case cases[] = {
        {0, 1, {0, 0, 1000, 800}},
        {0, 3, {0, 0, 950, 750}},
        {2, 3, {50, 50, 950, 750}},
        {15, 16, {375, 375, 625, 425}},
        {16, 17, {0, 0, 625, 425}},     // the offsets start again
        {17, 40, {25, 25, 625, 425}},
    };
    for (const Case& c : cases) {
        const CCascadeBox b = CascadeBox(c.index, c.count, 25, 1000, 800);
        EXPECT_EQ(b.x, c.expected.x) << c.index;
        EXPECT_EQ(b.y, c.expected.y) << c.index;
        EXPECT_EQ(b.width, c.expected.width) << c.index;
        EXPECT_EQ(b.height, c.expected.height) << c.index;
        EXPECT_LE(b.x + b.width, 1000);
        EXPECT_LE(b.y + b.height, 800);
    }
    // A tiny or empty area and a zero step give a box inside the area.
    const CCascadeBox tiny = CascadeBox(3, 5, 0, 10, 0);
    EXPECT_LE(tiny.x + tiny.width, 10);
    EXPECT_EQ(tiny.height, 0);
}
