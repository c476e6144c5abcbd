// The mouse editing of a plan view without a window: selection by press,
// Shift and crossing window, moving parts with the axis lock and the snaps,
// moving rest edges with their limits, cancelling, the hover texts, the
// right-click selection and the context menu's enabling.
#include <gtest/gtest.h>

#include "CPlanMouse.h"
#include "CScriptedPlatform.h"
#include "CVornakDocData.h"
#include "CommandTable.h"
#include "PlanDocFakes.h"
#include "RcrStringIds.h"

namespace {

// Stands in for the view: it hands out the settings and records the last prompt, cursor, capture
// state and zoom, and counts the repaints. A test sets values before a gesture and reads the other
// fields after it.
struct FakeHost : IPlanMouseHost {
    CPlanMouseValues values;
    // A start text that no prompt has, so an empty prompt later proves that the controller cleared
    // it and did not merely leave it alone.
    std::string prompt = "untouched";
    std::string coords;
    PlanCursor cursor = PlanCursor::Cross;
    bool captured = false;
    int repaintAll = 0;
    int repaintRects = 0;
    std::optional<KRect> zoomWindow;
    std::optional<KPoint> zoomPoint;

    CPlanMouseValues MouseValues() const override { return values; }
    void SetPrompt(const std::string& text) override { prompt = text; }
    void SetCoordinates(const std::string& text) override { coords = text; }
    void SetCursor(PlanCursor c) override { cursor = c; }
    void CaptureMouse(bool capture) override { captured = capture; }
    void RepaintDevice(const CPlanRect&) override { ++repaintRects; }
    void RepaintAll() override { ++repaintAll; }
    void ZoomToWindow(const KRect& r) override { zoomWindow = r; }
    void ZoomAtPoint(KPoint p) override { zoomPoint = p; }
};

// The controller works on the fixture's own plan, selection and rectangles, so tests preset
// selected or doc after Open and read the results straight from these members.
struct PlanMouse : ::testing::Test {
    CScriptedPlatform platform;
    CFakeDocStore store;
    std::unique_ptr<CVornakDocData> doc;
    CPlanGeometry geo;
    CMouseInterface mouse;
    std::vector<CCut> rects;
    std::array<int, CCart::kMaxDtl> selected{};
    std::array<uint8_t, CCart::kMaxDtl> fibre{};
    CUndoHistory history;
    FakeHost host;
    std::unique_ptr<CPlanMouse> ctl;

    // A sheet of 1000 x 500 mapped one pixel to one plan unit.
    void Open(std::vector<CDtl> parts, float length = 1000, float width = 500)
    {
        // The plan goes into the store first, because the document is built from the store on the
        // next line.
        store.plans = {MakePlan(length, width, std::move(parts))};
        doc = std::make_unique<CVornakDocData>(store, 0);
        rects.clear();
        for (int i = 0; i < doc->m_plan.m_nAmDtl; ++i) {
            const CDtl& d = doc->m_plan.m_dtl[i];
            // CCut takes top, bottom, left, right. Entry i belongs to part i of the plan, and the
            // same index runs through selected and fibre.
            rects.emplace_back(d.m_fY + d.m_fWidth, d.m_fY, d.m_fX, d.m_fX + d.m_fLength);
        }
        geo.SetSheet(length, width);
        geo.SetPageMapping(1, static_cast<int>(length) + 1, static_cast<int>(width) + 1);
        // The kerf of 4 is behind many expected numbers below: a rest beside a part ending at 200
        // starts at 204, one under a rest starting at 450 ends at 446.
        host.values.edit.kerf = 4;
        // Built last, as it works on the document and rectangles made above. Open leaves selected
        // and history as they were, so a test that opens several plans in a loop clears the
        // selection itself.
        ctl = std::make_unique<CPlanMouse>(*doc, geo, mouse, rects, selected, fibre, history, host);
    }
    // Device y runs down while plan y runs up, so a drag with dy = -31 raises a part by 31 units.
    KPoint D(float x, float y) const
    {
        const CPlanPoint p = geo.PlanToDevice(x, y);
        return {p.x, p.y};
    }
    // Press at a plan point, move by (dx, dy) pixels, release there.
    void Drag(float x, float y, int dx, int dy, CPlanMouseKeys keys = {})
    {
        const KPoint a = D(x, y);
        ctl->ButtonDown(a, keys);
        // The move carries no keys, so Shift and Ctrl reach the controller through the press and
        // the release alone.
        ctl->MouseMove({a.x + dx, a.y + dy});
        ctl->ButtonUp({a.x + dx, a.y + dy}, keys);
    }
    void Click(float x, float y, CPlanMouseKeys keys = {})
    {
        ctl->ButtonDown(D(x, y), keys);
        ctl->ButtonUp(D(x, y), keys);
    }
    // The first count selection numbers: 0 is an unselected part, 1 and up give the order of
    // selection.
    std::vector<int> Numbers(int count) const { return {selected.begin(), selected.begin() + count}; }
};

// The first flag is Shift, the second Ctrl.
const CPlanMouseKeys kShift{true, false};
const CPlanMouseKeys kCtrl{false, true};
const CPlanMouseKeys kCtrlShift{true, true};

} // namespace

TEST_F(PlanMouse, ClicksAndShiftClicksKeepTheSelectionNumbered)
{
    Open({MakePart(0, 100, 100, 50, 50), MakePart(0, 200, 100, 50, 50), MakePart(0, 300, 100, 50, 50)});
    // A click on an unselected part selects it alone and moves nothing.
    selected[1] = 1;
    // (125, 125) is the centre of part 0. The number preset on part 1 must go, which shows that a
    // plain click replaces the selection.
    Click(125, 125);
    EXPECT_EQ(Numbers(3), (std::vector<int>{1, 0, 0}));
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, 100);
    EXPECT_FALSE(doc->m_bPartsChanged);
    EXPECT_FALSE(host.captured);
    // The empty text shows that the prompt put up by the press is taken away again at the release.
    EXPECT_EQ(host.prompt, "");
    // Shift adds in order; Shift on a selected part takes it out and renumbers.
    Click(225, 125, kShift);
    Click(325, 125, kShift);
    EXPECT_EQ(Numbers(3), (std::vector<int>{1, 2, 3}));
    // Taking out number 1 closes the gap: 2 and 3 become 1 and 2, so the numbers stay consecutive
    // from 1.
    Click(125, 125, kShift);
    EXPECT_EQ(Numbers(3), (std::vector<int>{0, 1, 2}));
    // Shift on empty space changes nothing; a plain click there clears all.
    Click(600, 400, kShift);
    EXPECT_EQ(Numbers(3), (std::vector<int>{0, 1, 2}));
    Click(600, 400);
    EXPECT_EQ(Numbers(3), (std::vector<int>{0, 0, 0}));
}

// The parts cover 100..200 and 150..250 both ways. Part 0 comes first in the plan, so a search
// that stopped at the first hit would drag the wrong one.
TEST_F(PlanMouse, PressOnOverlappingPartsPrefersTheSelectedOne)
{
    Open({MakePart(0, 100, 100, 100, 100), MakePart(0, 150, 150, 100, 100)});
    selected[1] = 1;
    Drag(175, 175, 10, 0);  // inside both; the selected second one is dragged
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, 100);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[1].m_fX, 160);
    // Dragging a part that is already selected leaves the selection as it was.
    EXPECT_EQ(Numbers(2), (std::vector<int>{0, 1}));
}

TEST_F(PlanMouse, CrossingWindowNumbersNewPartsAfterTheSelection)
{
    Open({MakePart(0, 100, 100, 50, 50), MakePart(0, 200, 100, 50, 50), MakePart(0, 300, 100, 50, 50),
          MakePart(0, 100, 300, 50, 50), MakePart(0, 200, 300, 50, 50), MakePart(0, 600, 300, 50, 50)});
    // Numbers 1 and 2 are taken in reverse plan order by parts the window does not reach. They
    // must survive, and the new ones go on from 3 in plan order.
    selected[3] = 2;
    selected[4] = 1;
    // From empty space below the first row to the right edge of the third
    // part: the third only touches the window.
    const KPoint a = D(90, 90);
    // x = 300 is the left side of part 2, so window and part share just that line, and the part
    // still gets number 5.
    const KPoint b = D(300, 160);
    // A press on empty space with no command chosen starts the crossing window by itself and
    // captures the mouse until the release.
    ctl->ButtonDown(a, {});
    EXPECT_TRUE(host.captured);
    EXPECT_EQ(host.cursor, PlanCursor::Select);
    ctl->MouseMove(b);
    ctl->ButtonUp(b, {});
    EXPECT_EQ(Numbers(6), (std::vector<int>{3, 4, 5, 2, 1, 0}));
    EXPECT_FALSE(host.captured);
    EXPECT_TRUE(mouse.Figure().Empty());
}

// Selection numbers run up to 200 here, past the 127 that a signed byte can hold.
TEST_F(PlanMouse, CrossingWindowOverMoreThan127PartsKeepsThemSelected)
{
    std::vector<CDtl> parts;
    for (int i = 0; i < 200; ++i) parts.push_back(MakePart(0, static_cast<float>(i % 20) * 40, static_cast<float>(i / 20) * 40, 30, 30));
    Open(parts);
    ctl->OnSelect();
    EXPECT_EQ(host.prompt, LoadStr(StrId::PromptCrossingCorner));
    // From (995, 495), clear of all parts, to (5, 5). Part 0 spans 0..30, so it is crossed rather
    // than enclosed and still counts.
    Drag(995, 495, -990, 490);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(selected[i], i + 1) << i;
}

TEST_F(PlanMouse, ShortDragIsAClickAndEscapeCancels)
{
    Open({MakePart(0, 100, 100, 50, 50)});
    // One pixel each way is under the drag threshold: the part is selected but stays at 100
    // instead of going to 101.
    Drag(125, 125, 1, -1);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, 100);
    EXPECT_EQ(selected[0], 1);
    // A crossing window shorter than the threshold deselects.
    Drag(600, 400, 1, 1);
    EXPECT_EQ(selected[0], 0);

    // Escape in the middle of a move: nothing moves, everything is let go.
    const KPoint a = D(125, 125);
    // The part is unselected at this point; the press both selects it and starts the move.
    ctl->ButtonDown(a, {});
    ctl->MouseMove({a.x + 40, a.y});
    EXPECT_FALSE(mouse.Figure().Empty());
    ctl->Cancel();
    EXPECT_TRUE(mouse.Figure().Empty());
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(host.prompt, "");
    EXPECT_EQ(mouse.GetCommand(), kMouseNone);
    // The button is still down after Escape, so its release arrives later. With the command
    // already reset it must not finish the move.
    ctl->ButtonUp({a.x + 40, a.y}, {});
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, 100);
    EXPECT_FALSE(doc->m_bPartsChanged);
}

// With the lock on, the smaller component of the drag is dropped: (30, -31) moves the part up by
// 31 and not sideways. On a tie, as with (30, -30), the vertical one is kept.
TEST_F(PlanMouse, AxisLockKeepsTheLargerComponent)
{
    struct Case {
        bool lock;
        int dx, dy;
        float x, y;
    } cases[] = {
        {true, 30, -31, 100, 131},
        {true, 31, -30, 131, 100},
        {true, 30, -30, 100, 130},
        {false, 30, -31, 130, 131},
    };
    for (const Case& c : cases) {
        Open({MakePart(0, 100, 100, 50, 50)});
        selected.fill(0);
        host.values.shiftAlongAxes = c.lock;
        Drag(125, 125, c.dx, c.dy);
        EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, c.x) << c.dx << "," << c.dy << " lock " << c.lock;
        EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fY, c.y) << c.dx << "," << c.dy << " lock " << c.lock;
        // The rectangle list has to follow the plan, or hit tests and drawing would use the old
        // place.
        EXPECT_FLOAT_EQ(rects[0].m_fLeft, c.x);
        EXPECT_TRUE(doc->m_bPartsChanged);
    }
}

TEST_F(PlanMouse, MoveOutlinesTheSelectionAndSnapsWithCtrl)
{
    struct Case {
        CPlanMouseKeys keys;
        float x, y;
    } cases[] = {
        {{}, 140, 90},
        {kCtrl, 0, 0},              // left and down to the trims
        {kCtrlShift, 950, 450},     // right and up
    };
    for (const Case& c : cases) {
        Open({MakePart(0, 100, 100, 50, 50)});
        selected.fill(0);
        const KPoint a = D(125, 125);
        // The snap is decided by the keys held at the release. Shift at the press would act on the
        // selection instead, so the Ctrl cases press without keys.
        ctl->ButtonDown(a, c.keys.control ? CPlanMouseKeys{} : c.keys);
        ASSERT_EQ(mouse.GetCommand(), kMouseMoveParts);
        EXPECT_EQ(host.prompt, LoadStr(StrId::PromptMoveParts));
        EXPECT_EQ(ctl->Outline().size(), 8u);  // 6 per part + 2
        ctl->MouseMove({a.x + 40, a.y + 10});
        ctl->ButtonUp({a.x + 40, a.y + 10}, c.keys);
        EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, c.x);
        EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fY, c.y);
        EXPECT_TRUE(ctl->Outline().empty());
    }
}

// Pressing one selected part moves the whole selection by the same distance. The cutting route no
// longer fits the moved parts, so it is dropped and marked as changed.
TEST_F(PlanMouse, MoveDeletesTheRouteAndUndoes)
{
    Open({MakePart(0, 100, 100, 50, 50), MakePart(0, 300, 100, 50, 50)});
    doc->m_route = {CCut(500, 0, 200, 200)};
    selected[0] = 1;
    selected[1] = 2;
    Drag(125, 125, 20, 0);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, 120);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[1].m_fX, 320);
    EXPECT_TRUE(doc->m_route.empty());
    EXPECT_TRUE(doc->m_bRouteChanged);
    EXPECT_GE(host.repaintAll, 1);
    // A separate editor on the same history can take the move back, and one undo step returns both
    // parts.
    CPlanEdit edit(*doc, rects, selected, fibre, history, host.values.edit);
    EXPECT_TRUE(edit.Undo().changed);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, 100);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[1].m_fX, 300);
}

TEST_F(PlanMouse, RestEdgeFoundByHoverAndMovedByDrag)
{
    Open({MakePart(0, 0, 0, 200, 500)});
    doc->m_rests = {CCut(500, 0, 204, 1000)};
    // Rest edges can be caught only while the rests are shown.
    host.values.wasteView = true;
    ctl->MouseMove(D(204, 250));
    EXPECT_TRUE(ctl->OnRestEdge());
    // Edges are numbered 1 left, 2 right, 3 bottom, 4 top.
    EXPECT_EQ(ctl->RestEdge(), 1);
    EXPECT_EQ(host.cursor, PlanCursor::MoveX);
    const KPoint a = D(204, 250);
    ctl->ButtonDown(a, {});
    EXPECT_EQ(mouse.GetCommand(), kMouseMoveEdgeX);
    EXPECT_EQ(host.prompt, LoadStr(StrId::PromptMoveRestEdge));
    ctl->MouseMove({a.x + 100, a.y});
    ctl->ButtonUp({a.x + 100, a.y}, {});
    // The edge moves by the drag distance, 204 + 100.
    EXPECT_FLOAT_EQ(doc->m_rests[0].m_fLeft, 304);
    EXPECT_TRUE(doc->m_bRestsChanged);

    // Hidden rests: the stale edge state is dropped and a press selects.
    ctl->MouseMove(D(304, 250));
    // The edge must be caught first, otherwise the check after hiding the rests would prove
    // nothing.
    ASSERT_TRUE(ctl->OnRestEdge());
    host.values.wasteView = false;
    ctl->MouseMove(D(304, 250));
    EXPECT_FALSE(ctl->OnRestEdge());
    ctl->ButtonDown(D(304, 250), {});
    EXPECT_EQ(mouse.GetCommand(), kMouseSelectWindow);
}

TEST_F(PlanMouse, RestEdgesAreCaughtWithinAFewPixels)
{
    // Two rests a kerf apart, right of a part two units away; one pixel is
    // one plan unit.
    Open({MakePart(0, 0, 0, 202, 500)});
    doc->m_rests = {CCut(500, 0, 204, 600), CCut(500, 0, 604, 1000)};
    host.values.wasteView = true;
    struct Case {
        float x;
        bool on;
        int rest, edge;
    } cases[] = {
        {204, true, 0, 1}, {207, true, 0, 1}, {203, true, 0, 1},
        {597, true, 0, 2}, {601, true, 0, 2}, {603, true, 1, 1},  // the nearer of two neighbouring edges
        {609, false, 0, 0}, {400, false, 0, 0},
        {201, false, 0, 0},  // inside the part and more than a pixel away: the part's press
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ctl->MouseMove(D(c.x, 250));
        ASSERT_EQ(ctl->OnRestEdge(), c.on);
        // Rest and edge numbers mean something only while an edge is caught.
        if (!c.on) continue;
        EXPECT_EQ(ctl->RestIndex(), c.rest);
        EXPECT_EQ(ctl->RestEdge(), c.edge);
    }
    // A press there drags the edge.
    ctl->MouseMove(D(207, 250));
    Drag(207, 250, 50, 0);
    // Gripped 3 units beside the edge, it still moves by 50 from its own place: 204 + 50 = 254,
    // not to the pointer at 257.
    EXPECT_FLOAT_EQ(doc->m_rests[0].m_fLeft, 254);
}

TEST_F(PlanMouse, ARestEdgeDragThatMovesNothingChangesNothing)
{
    // The right edge of the first rest already stands a kerf from the second.
    Open({});
    doc->m_rests = {CCut(500, 0, 0, 400), CCut(500, 0, 404, 1000)};
    doc->m_route = {CCut(400, 400, 0, 500)};
    host.values.wasteView = true;
    ctl->MouseMove(D(399, 250));
    ASSERT_TRUE(ctl->OnRestEdge());
    // 60 pixels is well past the click threshold, so this is a real drag. The limit is 404 - 4 =
    // 400, where the edge already stands.
    Drag(399, 250, 60, 0);
    EXPECT_FLOAT_EQ(doc->m_rests[0].m_fRight, 400);
    EXPECT_FLOAT_EQ(doc->m_rests[1].m_fLeft, 404);
    EXPECT_EQ(doc->m_route.size(), 1u) << "the cutting route stays";
    EXPECT_FALSE(doc->m_bRouteChanged);
    EXPECT_FALSE(doc->m_bRestsChanged);
    for (int edge = 1; edge <= 4; ++edge) {
        SCOPED_TRACE(edge);
        // Each edge against its limit: the trims, the sheet and the other rest.
        doc->m_rests = {CCut(500, 0, 0, 400), CCut(500, 0, 404, 1000)};
        // Each delta pushes its edge outwards. For the horizontal edges a positive delta points
        // down, as in device coordinates, so the top edge goes out with -30 and the bottom with
        // 30.
        EXPECT_FALSE(ctl->MoveRestEdge(0, edge, edge == 1 || edge == 4 ? -30 : 30));
        EXPECT_EQ(doc->m_route.size(), 1u);
        EXPECT_FALSE(doc->m_bRestsChanged);
    }
}

// MoveRestEdge is called directly, without a gesture. It clamps the edge to the nearest limit, and
// keeps the rest unchanged when less than a kerf would remain.
TEST_F(PlanMouse, RestEdgeLimits)
{
    struct Case {
        const char* what;
        int edge;
        float delta;
        bool wholeSheet;
        bool cutEdgeWaste;
        CCut expected;
        bool changed;
    } cases[] = {
        // The rest 300..800 x 100..400, a part 0..200 x 100..400 to its left.
        {"left over a part stops a kerf right of it", 1, -250, true, false, CCut(400, 100, 204, 800), true},
        {"left within the free room", 1, -50, true, false, CCut(400, 100, 250, 800), true},
        {"right stops at the right trim", 2, 500, true, false, CCut(400, 100, 300, 990), true},
        {"right on a rest plan without trims goes to the sheet", 2, 500, false, false, CCut(400, 100, 300, 1000), true},
        {"right on a rest plan with trims", 2, 500, false, true, CCut(400, 100, 300, 990), true},
        {"bottom down stops at the trim", 3, 300, true, false, CCut(400, 10, 300, 800), true},
        {"top up stops at the other rest", 4, -300, true, false, CCut(446, 100, 300, 800), true},
        {"shrink leaving less than a kerf keeps it", 1, 498, true, false, CCut(400, 100, 300, 800), false},
        {"shrink past the other side keeps it", 4, 400, true, false, CCut(400, 100, 300, 800), false},
    };
    for (const Case& c : cases) {
        Open({MakePart(0, 0, 100, 200, 300)});
        doc->m_plan.m_bWaste = c.wholeSheet ? 0 : 1;
        doc->m_rests = {CCut(400, 100, 300, 800), CCut(500, 450, 0, 1000)};
        host.values.edit.trimLeft = host.values.edit.trimRight = 10;
        host.values.edit.trimTop = host.values.edit.trimBottom = 10;
        host.values.cutEdgeWaste = c.cutEdgeWaste;
        EXPECT_EQ(ctl->MoveRestEdge(0, c.edge, c.delta), c.changed) << c.what;
        const CCut& r = doc->m_rests[0];
        EXPECT_FLOAT_EQ(r.m_fTop, c.expected.m_fTop) << c.what;
        EXPECT_FLOAT_EQ(r.m_fBottom, c.expected.m_fBottom) << c.what;
        EXPECT_FLOAT_EQ(r.m_fLeft, c.expected.m_fLeft) << c.what;
        EXPECT_FLOAT_EQ(r.m_fRight, c.expected.m_fRight) << c.what;
        EXPECT_EQ(doc->m_bRestsChanged != 0, c.changed) << c.what;
    }
}

// A rest that a shrink makes too small is offered for deletion. The shrink counts as a change
// whatever the answer, so the route goes in both cases.
TEST_F(PlanMouse, ShrinkBelowTheMinimumAsksToDelete)
{
    for (int answer : {IDYES, IDNO}) {
        Open({});
        doc->m_rests = {CCut(400, 100, 300, 800)};
        doc->m_route = {CCut(500, 0, 250, 250)};
        host.values.lenWaste = 400;
        host.values.widWaste = 100;
        // The answer has to be scripted before the call, as the question comes up inside
        // MoveRestEdge.
        platform.ExpectMessage(CScriptedPlatform::kAnyMessage, answer);
        EXPECT_TRUE(ctl->MoveRestEdge(0, 2, -400));  // 100 x 300 left: shorter than 400
        ASSERT_FALSE(platform.Shown().empty());
        // The longer side is named first, although it is the rest's height here: 300 x 100.
        EXPECT_EQ(platform.Shown().back().text, LoadStr(StrId::MsgDeleteSmallRest) + " 300.0 x 100.0 ?");
        EXPECT_EQ(platform.Shown().back().icon, MsgIcon::Question);
        if (answer == IDYES) {
            EXPECT_TRUE(doc->m_rests.empty());
        } else {
            ASSERT_EQ(doc->m_rests.size(), 1u);
            // After a No the rest keeps its new, smaller size; the old right side of 800 does not
            // come back.
            EXPECT_FLOAT_EQ(doc->m_rests[0].m_fRight, 400);
        }
        EXPECT_TRUE(doc->m_route.empty());
    }
    // A rest that stays big enough is not asked about.
    Open({});
    doc->m_rests = {CCut(400, 100, 300, 800)};
    host.values.lenWaste = 400;
    host.values.widWaste = 100;
    // 400 x 300 is left. A length equal to the minimum is enough.
    EXPECT_TRUE(ctl->MoveRestEdge(0, 2, -100));
    EXPECT_FLOAT_EQ(doc->m_rests[0].m_fRight, 700);
}

TEST_F(PlanMouse, HoverTextsAndCoordinates)
{
    COrder article;
    article.m_szManufactured = "A1";
    article.m_szNumber = "12";
    article.m_fLength = 600;
    article.m_fWidth = 300;
    article.m_byFibre = 0;
    COrder loose = article;
    // With this article text the hover prompt names the part by its number alone, without article
    // and colon.
    loose.m_szManufactured = LoadStr(StrId::NotInArticle);
    loose.m_szNumber = "7";
    loose.m_byFibre = 3;
    store.lines = {article, loose};
    Open({MakePart(0, 0, 0, 600, 300), MakePart(1, 600, 0, 100, 100)});
    host.values.units.sizeDigits = 1;
    ctl->MouseMove(D(100, 100));
    EXPECT_EQ(host.prompt, "Part A1:12  [600.0 x 300.0], Fiber Lengthwise");
    // Coordinates keep two decimals, although sizes are set to one.
    EXPECT_EQ(host.coords, " 100.00; 100.00");
    // The upper and right sides belong to the next part or to nothing.
    ctl->MouseMove(D(600, 50));
    // x = 600 is both the right side of the first part and the left side of the second, which gets
    // it. The size is that of the order line, 600 x 300, not the 100 x 100 placed on the plan.
    EXPECT_EQ(host.prompt, "Part 7  [600.0 x 300.0], Fiber Without fiber");
    ctl->MouseMove(D(800, 400));
    EXPECT_EQ(host.prompt, "");
}

TEST_F(PlanMouse, ZoomCommandsAndIndicateRests)
{
    Open({MakePart(0, 0, 0, 200, 500)});
    ctl->OnScaleWindow();
    ctl->ButtonDown(D(300, 300), {});
    EXPECT_EQ(host.prompt, LoadStr(StrId::PromptScaleSecondCorner));
    ctl->MouseMove(D(400, 200));
    ctl->ButtonUp(D(400, 200), {});
    ASSERT_TRUE(host.zoomWindow);
    // The corners are passed on as device points, the first as left and top, the second as right
    // and bottom.
    EXPECT_EQ(*host.zoomWindow, (KRect{D(300, 300).x, D(300, 300).y, D(400, 200).x, D(400, 200).y}));
    // A click with the zoom window is a window of the click's size.
    ctl->OnScaleWindow();
    Click(300, 300);
    // An empty rectangle is still handed to the host, which has to cope with a window of no size.
    EXPECT_EQ(*host.zoomWindow, (KRect{D(300, 300).x, D(300, 300).y, D(300, 300).x, D(300, 300).y}));
    ctl->OnZoom();
    // The zoom acts on the release alone, so no press is needed, and the command ends with it.
    ctl->ButtonUp(D(500, 250), {});
    EXPECT_EQ(host.zoomPoint, D(500, 250));
    EXPECT_EQ(mouse.GetCommand(), kMouseNone);

    ctl->OnIndicateRests();
    EXPECT_EQ(host.prompt, LoadStr(StrId::PromptRestsArea));
    ctl->ButtonUp(D(600, 250), {});
    EXPECT_EQ(host.prompt, "");
    EXPECT_EQ(mouse.GetCommand(), kMouseNone);
}

TEST_F(PlanMouse, RightClickSelectsBeforeTheMenu)
{
    Open({MakePart(0, 100, 100, 50, 50), MakePart(0, 200, 100, 50, 50), MakePart(0, 300, 100, 50, 50)});
    selected[0] = 1;
    selected[1] = 2;
    // Menu commands act on the selection, so a right click on a selected part must not reduce it
    // to that part.
    ctl->RightButtonUp(D(225, 125), {});
    EXPECT_EQ(Numbers(3), (std::vector<int>{1, 2, 0}));  // a selected part keeps the selection
    ctl->RightButtonUp(D(325, 125), kShift);
    EXPECT_EQ(Numbers(3), (std::vector<int>{1, 2, 3}));
    ctl->RightButtonUp(D(600, 400), {});
    EXPECT_EQ(Numbers(3), (std::vector<int>{1, 2, 3}));  // empty space changes nothing
    // Part 2 is made unselected while 0 and 1 stay selected, so the click below shows that a right
    // click without Shift drops the others.
    selected[2] = 0;
    ctl->RightButtonUp(D(325, 125), {});
    EXPECT_EQ(Numbers(3), (std::vector<int>{0, 0, 1}));
}

// What the menu allows depends on the number of selected parts, their fibre codes and whether
// there is something to paste.
TEST(PlanContextMenu, Enabling)
{
    namespace C = CommandId;
    CCart plan = MakePlan(1000, 500, {MakePart(0, 0, 0, 10, 10), MakePart(0, 20, 0, 10, 10)});
    std::array<int, CCart::kMaxDtl> selected{};
    std::array<uint8_t, CCart::kMaxDtl> fibre{};
    fibre[0] = 0;
    fibre[1] = 1;
    struct Case {
        std::vector<int> sel;
        bool clip;
        std::vector<int> enabled;
        std::vector<int> disabled;
    } cases[] = {
        {{0, 0}, false, {},
         {C::EditPaste, C::RemoveParts, C::Rotate, C::ShiftUp, C::ShiftLeft, C::AlignTop, C::CombineVertically,
          C::PartProperties}},
        {{1, 0}, true, {C::EditPaste, C::RemoveParts, C::ShiftUp, C::ShiftRight, C::PartProperties},
         {C::Rotate, C::AlignTop, C::CombineHorizontally}},
        // Fibre codes 0 and 1 never turn.
        {{1, 2}, false, {C::AlignBottom, C::AlignRight, C::CombineVertically, C::ShiftDown},
         {C::Rotate, C::PartProperties, C::EditPaste}},
    };
    for (const Case& c : cases) {
        selected[0] = c.sel[0];
        selected[1] = c.sel[1];
        const CPlanContextMenuState s = CPlanContextMenuState::For(plan, selected, fibre, c.clip);
        for (int id : c.enabled) EXPECT_TRUE(s.IsEnabled(id)) << id;
        for (int id : c.disabled) EXPECT_FALSE(s.IsEnabled(id)) << id;
    }
    // Part 1 may now turn. Part 0 still has code 0 but is not selected, so it does not block
    // Rotate.
    fibre[1] = 2;
    selected[0] = 0;
    selected[1] = 1;
    EXPECT_TRUE(CPlanContextMenuState::For(plan, selected, fibre, false).IsEnabled(C::Rotate));
}
