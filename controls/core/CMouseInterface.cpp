/*
 * Turns a drag into a feedback figure kept as data. SetCommand and SetFirstPoint come first; each
 * MouseDraw then rebuilds the figure from the anchor to the pointer, as a rectangle or as shifted
 * outlines. The stored anchor and last point are in device units, while the pointer and the figure
 * are in logical units.
 */
#include "CMouseInterface.h"

#include <algorithm>
#include <cstdlib>

void CMouseInterface::SetCommand(int command, bool axisLock)
{
    m_nCommand = command;
    m_bAxisLock = axisLock;
    // Resets the last point and figure of the previous command; the anchor is left alone and has
    // to be set separately.
    m_ptLast = {0, kNoFigureY};
    m_figure = {};
}

bool CMouseInterface::IsWindowCommand(int command)
{
    return command == kMouseZoomWindow || command == kMouseSelectWindow;
}

bool CMouseInterface::IsMoveCommand(int command)
{
    return command == kMouseMoveParts || command == kMouseMoveEdgeX || command == kMouseMoveEdgeY;
}

void CMouseInterface::MouseDraw(const IMouseMapping& map, KPoint pointer, std::span<const KPoint> outline)
{
    if (!IsWindowCommand(m_nCommand) && !IsMoveCommand(m_nCommand)) return;
    const KPoint anchor = map.ToLogical(m_ptFirst);
    // Converted back to device units because GetMouseRect and GetMouseSize combine it with the
    // anchor, which is stored in those units.
    m_ptLast = map.ToDevice(pointer);
    m_figure = MouseDrawl(map, anchor, pointer, outline);
}

KSize CMouseInterface::Displacement(KPoint anchor, KPoint end) const
{
    KSize d{end.x - anchor.x, end.y - anchor.y};
    switch (m_nCommand) {
    case kMouseMoveEdgeX: d.cy = 0; break;
    case kMouseMoveEdgeY: d.cx = 0; break;
    case kMouseMoveParts:
        // Equal magnitudes keep the vertical displacement.
        if (m_bAxisLock) {
            // With the lock, the smaller component is dropped: (7, -3) becomes (7, 0), while (5,
            // -5) becomes (0, -5).
            if (std::abs(d.cx) > std::abs(d.cy))
                d.cy = 0;
            else
                d.cx = 0;
        }
        break;
    default: break;
    }
    return d;
}

CMouseFigure CMouseInterface::MouseDrawl(const IMouseMapping& map, KPoint anchor, KPoint end,
                                         std::span<const KPoint> outline) const
{
    CMouseFigure figure;
    if (IsWindowCommand(m_nCommand)) {
        figure.hasRect = true;
        figure.rectFirst = anchor;
        figure.rectSecond = end;
    } else if (IsMoveCommand(m_nCommand)) {
        const KRect client = map.ClientRect();
        const KPoint a = map.ToLogical({client.left, client.top});
        const KPoint b = map.ToLogical({client.right, client.bottom});
        // Logical y grows upwards, so top takes the greater y and bottom the smaller, as
        // CheckPoint expects. Taking min and max keeps this true whichever way the mapping flips
        // the axes.
        const KRect clip{std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
        figure.strokes = ShiftOutline(outline, Displacement(anchor, end), clip);
    }
    return figure;
}

std::vector<std::vector<KPoint>> CMouseInterface::ShiftOutline(std::span<const KPoint> outline, KSize by,
                                                               const KRect& clip)
{
    std::vector<std::vector<KPoint>> strokes;
    std::vector<KPoint> stroke;
    // Closes the current stroke at a marker and once more after the loop, since the last stroke
    // may have no marker behind it. The clear makes the vector usable again after the move.
    auto finish = [&] {
        // A stroke of one point is a pen move only and draws nothing.
        if (stroke.size() >= 2) strokes.push_back(std::move(stroke));
        stroke.clear();
    };
    // The list ends at its end marker or, should a caller forget it, at the
    // end of the array.
    for (const KPoint& p : outline) {
        // Markers are tested on the unshifted x; after adding the displacement they would no
        // longer be recognised.
        if (p.x == kOutlineEnd) break;
        if (p.x == kOutlineNewStroke) {
            finish();
            continue;
        }
        // Each point is clamped by itself, so an outline pushed past the client area flattens
        // against its edge instead of stopping as a whole.
        stroke.push_back(CheckPoint({p.x + by.cx, p.y + by.cy}, clip));
    }
    finish();
    return strokes;
}

KPoint CMouseInterface::CheckPoint(KPoint point, const KRect& rect)
{
    if (point.x < rect.left) point.x = rect.left;
    if (point.x > rect.right) point.x = rect.right;
    if (point.y > rect.top) point.y = rect.top;
    if (point.y < rect.bottom) point.y = rect.bottom;
    return point;
}

KRect CMouseInterface::GetMouseRect() const
{
    return {std::min(m_ptFirst.x, m_ptLast.x), std::min(m_ptFirst.y, m_ptLast.y),
            std::max(m_ptFirst.x, m_ptLast.x), std::max(m_ptFirst.y, m_ptLast.y)};
}
