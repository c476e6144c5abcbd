#pragma once
// State of one mouse command of a nesting-plan view: the active command, the
// anchor where the button went down, the last point the drag reached, the
// button flag and the axis lock of a move. While the user drags, it keeps the
// feedback figure (a rubber-band rectangle or the shifted outlines of what is
// moved) as data; the view's paint handler draws it, so nothing is drawn
// twice to erase it.
#include <cstddef>
#include <span>
#include <vector>

#include "KGeometry.h"

// Mouse commands of the plan view.
enum MouseCommand : int {
    kMouseNone = 0,
    kMouseZoomWindow = 1001,
    kMouseZoomPoint = 1002,
    kMouseSelectWindow = 1011,
    kMouseMoveParts = 2001,
    kMouseMoveEdgeX = 2011,
    kMouseMoveEdgeY = 2012,
    kMouseIndicateRests = 2015,
};

// Markers of an outline list (only x is tested).
constexpr int kOutlineNewStroke = -31000;
constexpr int kOutlineEnd = -32000;
// y of the last point while no figure has been drawn since the command was set.
constexpr int kNoFigureY = -32000;

// Conversion between the view's device units (pixels) and its logical units,
// as the painter of the view maps them, and the client area in device units.
class IMouseMapping {
public:
    virtual ~IMouseMapping() = default;
    virtual KPoint ToLogical(KPoint device) const = 0;
    virtual KPoint ToDevice(KPoint logical) const = 0;
    virtual KRect ClientRect() const = 0;  // device units: left/top 0, right/bottom the size
};

// The feedback figure, in logical units: a rectangle (window commands) or
// polylines (move commands). Empty when nothing is to be drawn.
struct CMouseFigure {
    bool hasRect = false;
    KPoint rectFirst;                        // corners of the rectangle
    KPoint rectSecond;
    std::vector<std::vector<KPoint>> strokes;  // each: a move to the first point, lines to the rest

    bool Empty() const { return !hasRect && strokes.empty(); }
    friend bool operator==(const CMouseFigure&, const CMouseFigure&) = default;
};

class CMouseInterface {
public:
    CMouseInterface() = default;
    CMouseInterface(const CMouseInterface&) = default;
    CMouseInterface& operator=(const CMouseInterface&) = default;
    virtual ~CMouseInterface() = default;

    // Starts a command with nothing drawn: the last point becomes (0, -32000).
    void SetCommand(int command, bool axisLock = false);
    int GetCommand() const { return m_nCommand; }
    // Back to idle; the points and flags stay for the caller to read.
    void ClearCommand() { m_nCommand = kMouseNone; }

    void ButtonDownOn() { m_bButtonDown = true; }
    void ButtonDownOff() { m_bButtonDown = false; }
    bool IsButtonDown() const { return m_bButtonDown; }

    // The anchor, in device units.
    void SetFirstPoint(KPoint device) { m_ptFirst = device; }

    // Moves the feedback figure to the pointer (logical units). For the window
    // commands the outline is not used; for the move commands it is the list
    // of strokes (markers as above). Other commands keep everything as it is.
    void MouseDraw(const IMouseMapping& map, KPoint pointer, std::span<const KPoint> outline = {});
    // Removes the figure; the last point stays, so GetMouseSize still tells
    // how far the drag went.
    void ClearDraw() { m_figure = {}; }
    // The figure of the active command between two logical points.
    CMouseFigure MouseDrawl(const IMouseMapping& map, KPoint anchor, KPoint end,
                            std::span<const KPoint> outline = {}) const;
    // The figure on screen now (empty when none).
    const CMouseFigure& Figure() const { return m_figure; }

    // `point` clamped into `rect`, whose top is its greater y.
    static KPoint CheckPoint(KPoint point, const KRect& rect);

    // Normalised rectangle of the anchor and the last point, device units:
    // top is the smaller y.
    KRect GetMouseRect() const;
    // Last point minus anchor, device units.
    KSize GetMouseSize() const { return {m_ptLast.x - m_ptFirst.x, m_ptLast.y - m_ptFirst.y}; }
    KPoint LastPoint() const { return m_ptLast; }
    KPoint FirstPoint() const { return m_ptFirst; }
    bool AxisLock() const { return m_bAxisLock; }

private:
    static bool IsWindowCommand(int command);
    static bool IsMoveCommand(int command);
    KSize Displacement(KPoint anchor, KPoint end) const;
    static std::vector<std::vector<KPoint>> ShiftOutline(std::span<const KPoint> outline, KSize by,
                                                         const KRect& clip);

    KPoint m_ptLast{0, kNoFigureY};
    KPoint m_ptFirst;
    int m_nCommand = kMouseNone;
    bool m_bButtonDown = false;
    bool m_bAxisLock = false;
    CMouseFigure m_figure;
};
