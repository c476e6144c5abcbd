/*
 * Checks how a mouse drag in the plan view becomes a figure to draw: a shifted part outline or a
 * rectangle. A command is set, then the first point and the button flag, and each MouseDraw
 * replaces the figure. The first and last points are kept in device pixels, while the points
 * passed to MouseDraw and those in the figure are logical, so a mapping takes part in each draw.
 * The expected numbers all follow from the small mapping defined below.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CMouseInterface.h"

namespace {

// The plan view's kind of mapping: two logical units per pixel, logical y
// upwards; the client area is 400 x 300 pixels.
class TestMapping final : public IMouseMapping {
public:
    KPoint ToLogical(KPoint d) const override { return {d.x * 2 + 100, 1000 - d.y * 2}; }
    // The inverse of ToLogical, with integer division: a logical x of 305 gives pixel 102, so odd
    // distances lose half a pixel.
    KPoint ToDevice(KPoint l) const override { return {(l.x - 100) / 2, (1000 - l.y) / 2}; }
    KRect ClientRect() const override { return {0, 0, 400, 300}; }
};

const KPoint kAnchorDevice{100, 100};  // logical (300, 800)
// Must stay the image of kAnchorDevice under TestMapping: 100 * 2 + 100 = 300 and 1000 - 100 * 2 =
// 800.
const KPoint kAnchorLogical{300, 800};

// One part outline as the plan view builds it.
std::vector<KPoint> PartOutline(int l, int b, int r, int t)
{
    // A marker is a point whose x holds the marker value. The first corner is repeated to close
    // the outline, and the last new-stroke marker has no points after it, so it adds no stroke.
    return {{kOutlineNewStroke, 0}, {l, b}, {l, t}, {r, t}, {r, b}, {l, b}, {kOutlineNewStroke, 0},
            {kOutlineEnd, 0}};
}

std::vector<KPoint> Shifted(std::vector<KPoint> points, int dx, int dy)
{
    for (KPoint& p : points) p = {p.x + dx, p.y + dy};
    return points;
}

CMouseInterface Started(int command, bool axisLock = false)
{
    CMouseInterface mouse;
    // The command is set first because it starts afresh; the first point is given in pixels.
    mouse.SetCommand(command, axisLock);
    mouse.SetFirstPoint(kAnchorDevice);
    mouse.ButtonDownOn();
    return mouse;
}

}  // namespace

// With the lock only the larger part of the drag counts: (31, -30) shifts by (31, 0), and the tie
// (30, -30) by (0, -30). The edge commands keep their own axis whatever the lock says.
TEST(CMouseInterface, DragShiftsOutlineByCommandAndAxisLock)
{
    const TestMapping map;
    const std::vector<KPoint> outline = PartOutline(400, 600, 500, 700);
    const std::vector<KPoint> corners{{400, 600}, {400, 700}, {500, 700}, {500, 600}, {400, 600}};
    struct Case {
        int command;
        bool lock;
        int dx, dy;             // drag, logical units
        int shiftX, shiftY;     // expected shift of the outline
    } cases[] = {
        {kMouseMoveParts, false, 30, -30, 30, -30},
        {kMouseMoveParts, true, 30, -30, 0, -30},   // equal magnitudes keep the vertical
        {kMouseMoveParts, true, 31, -30, 31, 0},
        {kMouseMoveParts, true, -10, 40, 0, 40},
        {kMouseMoveEdgeX, false, 40, 25, 40, 0},
        {kMouseMoveEdgeY, false, 40, 25, 0, 25},
        {kMouseMoveEdgeX, true, 10, 50, 10, 0},     // the edge moves ignore the lock
    };
    for (const Case& c : cases) {
        CMouseInterface mouse = Started(c.command, c.lock);
        // The drag is added to the logical anchor, so a case with dx 31 moves the mouse to x =
        // 331.
        mouse.MouseDraw(map, {kAnchorLogical.x + c.dx, kAnchorLogical.y + c.dy}, outline);
        const CMouseFigure& figure = mouse.Figure();
        EXPECT_FALSE(figure.hasRect);
        ASSERT_EQ(figure.strokes.size(), 1u) << c.command;
        EXPECT_EQ(figure.strokes[0], Shifted(corners, c.shiftX, c.shiftY))
            << c.command << " lock " << c.lock << " drag " << c.dx << "," << c.dy;
    }
}

TEST(CMouseInterface, OutlineIsClampedIntoTheVisibleArea)
{
    // Client area in logical units: x 100..900, y 400..1000.
    const TestMapping map;
    CMouseInterface mouse = Started(kMouseMoveParts);
    // Each point is shifted by (40, -30) and then clamped by itself, so the outline is squeezed
    // and not pushed back whole: the right side goes from 880 to 920 and is cut to 900, the bottom
    // from 420 to 390 and is raised to 400.
    mouse.MouseDraw(map, {kAnchorLogical.x + 40, kAnchorLogical.y - 30}, PartOutline(800, 420, 880, 990));
    ASSERT_EQ(mouse.Figure().strokes.size(), 1u);
    const std::vector<KPoint> expected{{840, 400}, {840, 960}, {900, 960}, {900, 400}, {840, 400}};
    EXPECT_EQ(mouse.Figure().strokes[0], expected);

    const KRect rect{0, 100, 50, 10};  // top is the greater y
    // x and y are limited independently; a point inside comes back unchanged.
    EXPECT_EQ(CMouseInterface::CheckPoint({-5, 200}, rect), (KPoint{0, 100}));
    EXPECT_EQ(CMouseInterface::CheckPoint({70, 3}, rect), (KPoint{50, 10}));
    EXPECT_EQ(CMouseInterface::CheckPoint({20, 40}, rect), (KPoint{20, 40}));
}

TEST(CMouseInterface, OutlineMarkers)
{
    const TestMapping map;
    struct Case {
        std::vector<KPoint> list;
        size_t strokes;
    } cases[] = {
        {{{kOutlineNewStroke, 0}, {kOutlineEnd, 0}}, 0},
        {{}, 0},
        // Two parts: two strokes.
        {{{kOutlineNewStroke, 0}, {400, 500}, {400, 600}, {kOutlineNewStroke, 0}, {500, 500}, {500, 600},
          {kOutlineNewStroke, 0}, {kOutlineEnd, 0}},
         2},
        // Nothing after the end marker is read; y of a marker is not read.
        {{{kOutlineNewStroke, 77}, {400, 500}, {400, 600}, {kOutlineEnd, 5}, {500, 500}, {500, 600}}, 1},
        // A list without its end marker stops at the end of the array.
        {{{kOutlineNewStroke, 0}, {400, 500}, {410, 500}}, 1},
    };
    for (const Case& c : cases) {
        CMouseInterface mouse = Started(kMouseMoveParts);
        // Only the number of strokes matters here; the small drag keeps the points inside the
        // visible area.
        mouse.MouseDraw(map, {kAnchorLogical.x + 5, kAnchorLogical.y}, c.list);
        EXPECT_EQ(mouse.Figure().strokes.size(), c.strokes);
    }
}

TEST(CMouseInterface, WindowCommandsKeepOneRectangleAndTheDragAfterClearing)
{
    const TestMapping map;
    // The size is last point minus first point in pixels, with its sign: 0 - 100 and -32000 - 100.
    // The rectangle below has its corners put in order instead.
    CMouseInterface mouse = Started(kMouseSelectWindow);
    // Before any drag the last point is (0, -32000).
    EXPECT_EQ(mouse.GetMouseSize(), (KSize{-100, -32100}));
    EXPECT_EQ(mouse.GetMouseRect(), (KRect{0, -32000, 100, 100}));
    EXPECT_TRUE(mouse.Figure().Empty());

    mouse.MouseDraw(map, {340, 760});
    // The second draw replaces the first rectangle. Its corner (260, 900) is pixel (80, 50): (260
    // - 100) / 2 and (1000 - 900) / 2.
    mouse.MouseDraw(map, {260, 900});
    const CMouseFigure& figure = mouse.Figure();
    EXPECT_TRUE(figure.hasRect);
    EXPECT_TRUE(figure.strokes.empty());
    EXPECT_EQ(figure.rectFirst, kAnchorLogical);
    EXPECT_EQ(figure.rectSecond, (KPoint{260, 900}));
    EXPECT_EQ(mouse.LastPoint(), (KPoint{80, 50}));
    EXPECT_EQ(mouse.GetMouseRect(), (KRect{80, 50, 100, 100}));

    // Clearing removes the figure and the command but not the two points, so the size of the
    // finished drag can still be read: 80 - 100 = -20 and 50 - 100 = -50.
    mouse.ButtonDownOff();
    mouse.ClearDraw();
    mouse.ClearCommand();
    EXPECT_TRUE(mouse.Figure().Empty());
    EXPECT_EQ(mouse.GetCommand(), kMouseNone);
    EXPECT_EQ(mouse.GetMouseSize(), (KSize{-20, -50}));
    EXPECT_FALSE(mouse.IsButtonDown());
}

// For these commands MouseDraw ignores even a given outline and leaves the last point at its
// starting value, by which no drag is recognised.
TEST(CMouseInterface, CommandsWithoutFigureChangeNothing)
{
    const TestMapping map;
    for (int command : {kMouseZoomPoint, kMouseIndicateRests, kMouseNone}) {
        CMouseInterface mouse = Started(command);
        mouse.MouseDraw(map, {500, 500}, PartOutline(400, 600, 500, 700));
        EXPECT_TRUE(mouse.Figure().Empty()) << command;
        EXPECT_EQ(mouse.LastPoint(), (KPoint{0, kNoFigureY})) << command;
    }
}

TEST(CMouseInterface, SetCommandStartsAfreshAndCopiesCarryEverything)
{
    const TestMapping map;
    CMouseInterface mouse = Started(kMouseMoveParts, true);
    mouse.MouseDraw(map, {350, 700}, PartOutline(400, 600, 500, 700));
    // The copy is made before the next command resets the original, and its figure must equal the
    // one already drawn.
    const CMouseInterface copy = mouse;
    EXPECT_EQ(copy.GetCommand(), kMouseMoveParts);
    EXPECT_TRUE(copy.AxisLock());
    EXPECT_TRUE(copy.IsButtonDown());
    EXPECT_EQ(copy.FirstPoint(), kAnchorDevice);
    EXPECT_EQ(copy.LastPoint(), mouse.LastPoint());
    EXPECT_EQ(copy.Figure(), mouse.Figure());

    mouse.SetCommand(kMouseZoomWindow);
    // The lock was on before; a command given without it turns it off.
    EXPECT_FALSE(mouse.AxisLock());
    EXPECT_TRUE(mouse.Figure().Empty());
    EXPECT_EQ(mouse.LastPoint(), (KPoint{0, kNoFigureY}));
    EXPECT_TRUE(mouse.IsButtonDown());  // the button flag is the caller's
}
