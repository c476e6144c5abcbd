/*
 * Turns mouse events in the plan window into selections, zooms, part moves and moved rest edges. A
 * command is armed in m_mouse from a menu or by ButtonDown; MouseMove redraws its feedback figure,
 * and ButtonUp reads the drag, ends the command and then applies the result. m_selected runs
 * parallel to the part rectangles and holds 0 or the place of a part in the picking order. While
 * no command is set, MouseMove records the rest edge near the pointer, which the next ButtonDown
 * uses. Areas to repaint are gathered in the geometry: reset, add, then InvalidateRepaintRect.
 */
#include "CPlanMouse.h"
#include "CPlanGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CDataBase.h"
#include "CPlanLayout.h"
#include "CVornakDocData.h"
#include "CommandTable.h"
#include "KPlatform.h"
#include "LengthText.h"
#include "RcrStringIds.h"
#include "UnitSettings.h"

namespace {

// The mouse figure's mapping over the geometry of the window.
class CGeometryMapping : public IMouseMapping {
public:
    explicit CGeometryMapping(const CPlanGeometry& geo) : m_geo(geo) {}
    KPoint ToLogical(KPoint device) const override
    {
        const CPlanPoint p = m_geo.DeviceToLogical({device.x, device.y});
        return {p.x, p.y};
    }
    KPoint ToDevice(KPoint logical) const override
    {
        const CPlanPoint p = m_geo.LogicalToDevice(CPlanPoint{logical.x, logical.y});
        return {p.x, p.y};
    }
    KRect ClientRect() const override { return {0, 0, m_geo.GetClientWidth(), m_geo.GetClientHeight()}; }

private:
    const CPlanGeometry& m_geo;
};

// Commands that need a press and some movement before a release has an effect. The zoom window is
// left out because a release at the press point counts there as a click.
bool IsDragCommand(int command)
{
    return command == kMouseMoveParts || command == kMouseMoveEdgeX || command == kMouseMoveEdgeY ||
           command == kMouseSelectWindow;
}

bool IsOutlineCommand(int command)
{
    return command == kMouseMoveParts || command == kMouseMoveEdgeX || command == kMouseMoveEdgeY;
}

} // namespace

CPlanMouseValues CPlanMouseValues::FromParams(const CDataBase& db, const CCuttingValues& cutting,
                                              bool shiftAlongAxes)
{
    CPlanMouseValues v;
    v.edit = CPlanEditValues::FromParams(cutting);
    v.cutEdgeWaste = cutting.m_bCutEdgeWaste != 0;
    v.lenWaste = db.m_fLenWaste;
    v.widWaste = db.m_fWidWaste;
    v.wasteView = db.m_bWasteView != 0;
    v.units = UnitSettings(db);
    v.shiftAlongAxes = shiftAlongAxes;
    return v;
}

// ---- context menu ----

CPlanContextMenuState CPlanContextMenuState::For(const CCart& plan, std::span<const int> selected,
                                                 std::span<const uint8_t> fibre, bool clipboardHasEntries)
{
    const int count = SelectedPartCount(plan, selected);
    CPlanContextMenuState s;
    s.paste = clipboardHasEntries;
    s.del = count >= 1;
    s.shift = count >= 1;
    s.rotate = HasTurnableSelection(plan, selected, fibre);
    s.align = count >= 2;
    s.properties = count == 1;
    return s;
}

bool CPlanContextMenuState::IsEnabled(int id) const
{
    namespace C = CommandId;
    switch (id) {
    case C::EditPaste: return paste;
    case C::RemoveParts: return del;
    case C::Rotate: return rotate;
    case C::PartProperties: return properties;
    case C::ShiftUp: case C::ShiftDown: case C::ShiftLeft: case C::ShiftRight: return shift;
    case C::AlignTop: case C::AlignBottom: case C::AlignLeft: case C::AlignRight:
    case C::CombineVertically: case C::CombineHorizontally:
        return align;
    default: return true;
    }
}

// ---- controller ----

CPlanMouse::CPlanMouse(CVornakDocData& doc, CPlanGeometry& geo, CMouseInterface& mouse, std::vector<CCut>& partRects,
                       std::span<int> selected, std::span<const uint8_t> fibre, CUndoHistory& history,
                       IPlanMouseHost& host)
    : m_doc(doc), m_geo(geo), m_mouse(mouse), m_partRects(partRects), m_selected(selected), m_fibre(fibre),
      m_history(history), m_host(host)
{
}

CPlanEdit CPlanMouse::Editor(const CPlanMouseValues& values)
{
    return CPlanEdit(m_doc, m_partRects, m_selected, m_fibre, m_history, values.edit);
}

void CPlanMouse::OnScaleWindow()
{
    m_host.SetPrompt(LoadStr(StrId::PromptScaleCorner));
    m_mouse.SetCommand(kMouseZoomWindow);
}

// Sets the cursor itself because Start returns early for this command, which acts on the release.
void CPlanMouse::OnZoom()
{
    m_host.SetPrompt(LoadStr(StrId::PromptZoomCentre));
    m_mouse.SetCommand(kMouseZoomPoint);
    m_host.SetCursor(PlanCursor::Cross);
}

// Once armed, a press selects by window even when it lands on a part, because ButtonDown looks for
// parts only while no command is set.
void CPlanMouse::OnSelect()
{
    m_host.SetPrompt(LoadStr(StrId::PromptCrossingCorner));
    m_mouse.SetCommand(kMouseSelectWindow);
}

void CPlanMouse::OnIndicateRests()
{
    m_host.SetPrompt(LoadStr(StrId::PromptRestsArea));
    m_mouse.SetCommand(kMouseIndicateRests);
}

// Gives 0 when nothing is selected, so the next part picked can take this plus 1.
int CPlanMouse::HighestNumber() const
{
    int j = 0;
    for (size_t i = 0; i < m_partRects.size() && i < m_selected.size(); ++i) j = std::max(j, m_selected[i]);
    return j;
}

void CPlanMouse::AddPart(int i) { m_geo.AddPlanRectToRepaintRect(m_partRects[static_cast<size_t>(i)]); }

void CPlanMouse::InvalidateRepaintRect()
{
    if (m_geo.HasRepaintRect()) m_host.RepaintDevice(m_geo.GetRepaintRect());
}

// Adds to the repaint rectangle without resetting it, so callers reset it first. Passing false
// lets them add the newly selected part and repaint old and new together.
void CPlanMouse::Deselect(bool invalidate)
{
    for (size_t i = 0; i < m_partRects.size() && i < m_selected.size(); ++i)
        if (m_selected[i] > 0) {
            m_selected[i] = 0;
            AddPart(static_cast<int>(i));
        }
    if (invalidate) InvalidateRepaintRect();
}

// The argument has to be taken before the figure changes; joining it with the present bounds wipes
// the old figure and shows the new one in a single repaint.
void CPlanMouse::RepaintFigure(const std::optional<CPlanRect>& before)
{
    m_geo.ResetRepaintRect();
    if (before) m_geo.AddRectToRepaintRect(*before);
    if (const std::optional<CPlanRect> now = CPlanLayout::FigureBounds(m_mouse.Figure()))
        m_geo.AddRectToRepaintRect(*now);
    InvalidateRepaintRect();
}

void CPlanMouse::ShowResult(const CPlanEditResult& result)
{
    if (!result.changed) return;
    if (result.repaintAll || !result.repaint) {
        m_host.RepaintAll();
        return;
    }
    m_geo.ResetRepaintRect();
    m_geo.AddPlanRectToRepaintRect(*result.repaint);
    InvalidateRepaintRect();
}

// Where parts share an edge, a selected part wins, so that pressing there drags the existing
// selection. With part 0 unselected and part 2 selected at the point, hit becomes 0 and the loop
// then returns 2. If none of them is selected the lowest index is returned, and -1 when the point
// is in no part. The sides count as inside.
int CPlanMouse::PartHitByPress(CPlanPoint p) const
{
    int hit = -1;
    for (size_t i = 0; i < m_partRects.size() && i < m_selected.size(); ++i) {
        const CCut& r = m_partRects[i];
        const float x = static_cast<float>(p.x);
        const float y = static_cast<float>(p.y);
        if (x < r.m_fLeft || x > r.m_fRight || y < r.m_fBottom || y > r.m_fTop) continue;
        if (hit < 0) hit = static_cast<int>(i);
        else if (m_selected[static_cast<size_t>(hit)] <= 0 && m_selected[i] > 0) return static_cast<int>(i);
        if (m_selected[static_cast<size_t>(hit)] > 0) return hit;
    }
    return hit;
}

// Works on rounded sides and leaves out the right and top ones, so parts touching at x = 400 do
// not both claim that point: it belongs to the one that begins there.
int CPlanMouse::PartUnderPointer(CPlanGeometry::PointF plan) const
{
    const CPlanPoint p = CPlanGeometry::RoundPoint(plan);
    for (size_t i = 0; i < m_partRects.size(); ++i) {
        const CCut& r = m_partRects[i];
        const CPlanPoint lb = CPlanGeometry::RoundPoint({r.m_fLeft, r.m_fBottom});
        const CPlanPoint rt = CPlanGeometry::RoundPoint({r.m_fRight, r.m_fTop});
        if (p.x >= lb.x && p.x < rt.x && p.y >= lb.y && p.y < rt.y) return static_cast<int>(i);
    }
    return -1;
}

std::string CPlanMouse::PartStatusText(int part, const KUnitSettings& units) const
{
    // The pointer over no part arrives here as -1; the empty text then clears the prompt.
    if (part < 0 || part >= m_doc.m_plan.m_nAmDtl) return {};
    const CDtl& d = m_doc.m_plan.m_dtl[static_cast<size_t>(part)];
    const COrder* line = m_doc.Store().GetOrderLine(d.m_nId);
    if (!line) return {};
    // The size is that of the order line, whose length and width can be swapped against the part
    // as it lies on the sheet.
    return LoadStr(StrId::Part) + " " + CPlanLayout::PartLabel(*line) + "  [" +
           LengthText(line->m_fLength, UnitKind::Size, units) + " x " +
           LengthText(line->m_fWidth, UnitKind::Size, units) + "], " + LoadStr(StrId::HeadFiber) + " " +
           line->GetFibreStr();
}

// ---- button down ----

void CPlanMouse::BuildOutline(int command)
{
    // The list is a run of strokes separated by markers and closed by kOutlineEnd. Two selected
    // parts give one marker, then twice five points and a marker, then the end: 14 entries. The
    // fifth point repeats the first corner to close the rectangle.
    m_pOutline.clear();
    auto logical = [this](float x, float y) {
        const CPlanPoint r = CPlanGeometry::RoundPoint({x, y});
        const CPlanPoint p = m_geo.PlanToLogical(static_cast<float>(r.x), static_cast<float>(r.y));
        return KPoint{p.x, p.y};
    };
    const KPoint marker{kOutlineNewStroke, 0};
    const CCut& sheet = m_geo.GetSheet();
    m_pOutline.push_back(marker);
    if (command == kMouseMoveParts) {
        for (size_t i = 0; i < m_partRects.size() && i < m_selected.size(); ++i) {
            if (m_selected[i] <= 0) continue;
            const CCut& r = m_partRects[i];
            for (KPoint p : {logical(r.m_fLeft, r.m_fBottom), logical(r.m_fLeft, r.m_fTop),
                             logical(r.m_fRight, r.m_fTop), logical(r.m_fRight, r.m_fBottom),
                             logical(r.m_fLeft, r.m_fBottom)})
                m_pOutline.push_back(p);
            m_pOutline.push_back(marker);
        }
    } else if (m_nRest >= 0 && static_cast<size_t>(m_nRest) < m_doc.m_rests.size()) {
        // The figure is a line across the whole sheet, not just along the rest. Edges are numbered
        // 1 left, 2 right, 3 bottom, 4 top, as FindRestEdge sets them.
        const CCut& rest = m_doc.m_rests[static_cast<size_t>(m_nRest)];
        if (command == kMouseMoveEdgeX) {
            const float x = m_nRestEdge == 1 ? rest.m_fLeft : rest.m_fRight;
            m_pOutline.push_back(logical(x, sheet.m_fBottom));
            m_pOutline.push_back(logical(x, sheet.m_fTop));
        } else {
            const float y = m_nRestEdge == 3 ? rest.m_fBottom : rest.m_fTop;
            m_pOutline.push_back(logical(sheet.m_fLeft, y));
            m_pOutline.push_back(logical(sheet.m_fRight, y));
        }
        m_pOutline.push_back(marker);
    }
    m_pOutline.push_back({kOutlineEnd, 0});
}

void CPlanMouse::Start(int command)
{
    // The zoom at a point and the rest indication wait for the release.
    int prompt = 0;
    PlanCursor cursor = PlanCursor::Cross;
    switch (command) {
    case kMouseZoomWindow: prompt = StrId::PromptScaleSecondCorner; break;
    case kMouseSelectWindow: prompt = StrId::PromptCrossingSecondCorner; cursor = PlanCursor::Select; break;
    case kMouseMoveParts: prompt = StrId::PromptMoveParts; cursor = PlanCursor::MoveParts; break;
    case kMouseMoveEdgeX: prompt = StrId::PromptMoveRestEdge; cursor = PlanCursor::MoveX; break;
    case kMouseMoveEdgeY: prompt = StrId::PromptMoveRestEdge; cursor = PlanCursor::MoveY; break;
    default: return;
    }
    m_host.SetPrompt(LoadStr(prompt));
    m_mouse.ButtonDownOn();
    m_host.CaptureMouse(true);
    m_host.SetCursor(cursor);
    if (IsOutlineCommand(command)) BuildOutline(command);
}

// An armed command goes first, then a rest edge near the pointer, then a part, then empty space.
// Pressing a part starts a move, or with Shift just toggles its selection; empty space starts a
// window selection, or nothing with Shift.
void CPlanMouse::ButtonDown(KPoint device, CPlanMouseKeys keys)
{
    const CPlanMouseValues values = m_host.MouseValues();
    int command = m_mouse.GetCommand();
    // The edge flag comes from the last MouseMove without a command; wasteView is asked again
    // because the rests may have been hidden since.
    if (command == kMouseNone && m_bOnRestEdge && values.wasteView) {
        // A drag on a rest's edge moves it; the axis lock does not apply.
        command = m_nRestEdge >= 3 ? kMouseMoveEdgeY : kMouseMoveEdgeX;
        m_mouse.SetCommand(command);
    }
    if (command == kMouseNone) {
        m_geo.ResetRepaintRect();
        const int hit = PartHitByPress(CPlanGeometry::RoundPoint(m_geo.DeviceToPlan({device.x, device.y})));
        if (hit >= 0 && keys.shift) {
            int& number = m_selected[static_cast<size_t>(hit)];
            if (number > 0) {
                const int old = number;
                number = 0;
                // Closes the gap in the picking order: with A, B, C numbered 1, 2, 3, taking B out
                // leaves A at 1 and C at 2.
                for (size_t i = 0; i < m_partRects.size() && i < m_selected.size(); ++i)
                    if (m_selected[i] > old) --m_selected[i];
            } else {
                number = HighestNumber() + 1;
            }
            AddPart(hit);
            InvalidateRepaintRect();
            return;
        }
        if (hit >= 0) {
            // A press on a part already selected keeps the selection as it is, so that a drag
            // moves the whole group.
            if (m_selected[static_cast<size_t>(hit)] <= 0) {
                Deselect(false);
                m_selected[static_cast<size_t>(hit)] = 1;
                AddPart(hit);
                InvalidateRepaintRect();
            }
            command = kMouseMoveParts;
            // The axis lock is handed over for part moves alone; MoveParts reads it back on
            // release.
            m_mouse.SetCommand(command, values.shiftAlongAxes);
        } else if (!keys.shift) {
            // The selection stays during the drag: the window adds to it, and ButtonUp clears it
            // if the pointer hardly moved.
            command = kMouseSelectWindow;
            m_mouse.SetCommand(command);
        } else {
            return;
        }
    }
    if (m_mouse.IsButtonDown()) return;  // a second button's press during a drag
    m_mouse.SetFirstPoint(device);
    Start(command);
}

// ---- pointer move ----

void CPlanMouse::FindRestEdge(CPlanGeometry::PointF p, const CPlanMouseValues& values)
{
    // When nothing is found m_nRest and m_nRestEdge keep their old values, so they count only
    // while this flag is set.
    m_bOnRestEdge = false;
    // Hidden rests have no edges to catch.
    if (!values.wasteView) return;
    const float pixel = m_geo.PlanUnitsPerPixel();
    // Inside a part a press takes the part, unless the point is on the edge
    // itself: rests and parts stand only a kerf apart.
    bool inPart = false;
    for (const CCut& r : m_partRects)
        if (p.x >= r.m_fLeft && p.x <= r.m_fRight && p.y >= r.m_fBottom && p.y <= r.m_fTop) inPart = true;
    // The reach is set in pixels so that it looks the same at any zoom. At 2 plan units per pixel
    // it is 2 units inside a part and 2 times kGrabPixels outside.
    const float t = inPart ? pixel : pixel * static_cast<float>(kGrabPixels);
    // The nearest edge within reach, so that of two neighbouring rests the
    // edge under the pointer is caught.
    float best = t;
    // The distance must be smaller than the best so far, so of two equally near edges the one met
    // first stays.
    auto consider = [&](size_t rest, int edge, float distance) {
        if (distance >= best) return;
        best = distance;
        m_bOnRestEdge = true;
        m_nRest = static_cast<int>(rest);
        m_nRestEdge = edge;
    };
    for (size_t i = 0; i < m_doc.m_rests.size(); ++i) {
        const CCut& r = m_doc.m_rests[i];
        if (p.y > r.m_fBottom && p.y < r.m_fTop) {
            consider(i, 1, std::fabs(r.m_fLeft - p.x));
            consider(i, 2, std::fabs(r.m_fRight - p.x));
        }
        if (p.x > r.m_fLeft && p.x < r.m_fRight) {
            consider(i, 3, std::fabs(r.m_fBottom - p.y));
            consider(i, 4, std::fabs(r.m_fTop - p.y));
        }
    }
}

void CPlanMouse::MouseMove(KPoint device)
{
    const CPlanMouseValues values = m_host.MouseValues();
    const CPlanPoint logical = m_geo.DeviceToLogical({device.x, device.y});
    const CPlanGeometry::PointF plan = m_geo.LogicalToPlan(logical);
    char coords[64];
    std::snprintf(coords, sizeof coords, "%7.2f;%7.2f", static_cast<double>(plan.x), static_cast<double>(plan.y));
    m_host.SetCoordinates(coords);

    const int command = m_mouse.GetCommand();
    if (command == kMouseNone) {
        FindRestEdge(plan, values);
        if (m_bOnRestEdge) m_host.SetCursor(m_nRestEdge >= 3 ? PlanCursor::MoveY : PlanCursor::MoveX);
        else m_host.SetCursor(PlanCursor::Cross);
        m_host.SetPrompt(PartStatusText(PartUnderPointer(plan), values.units));
        return;
    }
    if (!m_mouse.IsButtonDown()) return;
    const bool outline = IsOutlineCommand(command);
    if (!outline && command != kMouseZoomWindow && command != kMouseSelectWindow) return;
    const std::optional<CPlanRect> before = CPlanLayout::FigureBounds(m_mouse.Figure());
    const CGeometryMapping map(m_geo);
    if (outline) m_mouse.MouseDraw(map, {logical.x, logical.y}, m_pOutline);
    else m_mouse.MouseDraw(map, {logical.x, logical.y});
    RepaintFigure(before);
}

// ---- button up ----

bool CPlanMouse::DraggedFarEnough() const
{
    // This y value marks that no figure has been drawn, so there is no last point to measure a
    // drag to.
    if (m_mouse.LastPoint().y == kNoFigureY) return false;
    const KSize d = m_mouse.GetMouseSize();
    return std::abs(d.cx) >= kDragThreshold || std::abs(d.cy) >= kDragThreshold;
}

// The order matters. The button state is read before it is switched off, because it tells whether
// Start took the capture, and the bounds are read before ClearDraw, because RepaintFigure needs
// the area of the figure that vanishes. Callers copy the drag's size or rectangle out of m_mouse
// beforehand.
void CPlanMouse::EndCommand()
{
    m_host.SetPrompt({});
    const bool captured = m_mouse.IsButtonDown();
    m_mouse.ButtonDownOff();
    const std::optional<CPlanRect> before = CPlanLayout::FigureBounds(m_mouse.Figure());
    m_mouse.ClearDraw();
    if (before) RepaintFigure(before);
    m_mouse.ClearCommand();
    if (captured) m_host.CaptureMouse(false);
    m_host.SetCursor(PlanCursor::Cross);
    m_pOutline.clear();
}

void CPlanMouse::Cancel()
{
    if (m_mouse.GetCommand() == kMouseNone && !m_mouse.IsButtonDown()) return;
    EndCommand();
}

void CPlanMouse::ButtonUp(KPoint device, CPlanMouseKeys keys)
{
    const int command = m_mouse.GetCommand();
    if (IsDragCommand(command)) {
        // A release with no press of its own (the command was cancelled, or
        // armed from a menu and never pressed) does nothing.
        if (!m_mouse.IsButtonDown()) return;
        // For part and edge moves a tiny drag is dropped; for the selection window it counts as a
        // plain click and clears the selection.
        if (!DraggedFarEnough()) {
            if (command == kMouseSelectWindow) {
                m_geo.ResetRepaintRect();
                Deselect(true);
            }
            EndCommand();
            return;
        }
    }
    switch (command) {
    case kMouseMoveParts: MoveParts(keys); break;
    case kMouseZoomWindow: {
        if (!m_mouse.IsButtonDown()) return;
        // A release where the press was is a click at that point.
        const KRect r = m_mouse.LastPoint().y == kNoFigureY
                            ? KRect{m_mouse.FirstPoint().x, m_mouse.FirstPoint().y, m_mouse.FirstPoint().x,
                                    m_mouse.FirstPoint().y}
                            : m_mouse.GetMouseRect();
        // The command ends before the host is asked to zoom, so the figure is wiped with the
        // mapping it was drawn in.
        EndCommand();
        m_host.ZoomToWindow(r);
        break;
    }
    case kMouseZoomPoint:
        EndCommand();
        m_host.ZoomAtPoint(device);
        break;
    case kMouseSelectWindow: SelectWindow(); break;
    case kMouseMoveEdgeX:
    case kMouseMoveEdgeY: {
        const KSize d = m_mouse.GetMouseSize();
        const int rest = m_nRest;
        const int edge = m_nRestEdge;
        EndCommand();
        const CPlanGeometry::PointF e = m_geo.DeviceSizeToPlan(d.cx, d.cy);
        // The y amount keeps the device's downward sense, so MoveRestEdge subtracts it for the
        // bottom and top edges.
        MoveRestEdge(rest, edge, command == kMouseMoveEdgeX ? e.x : e.y);
        break;
    }
    case kMouseIndicateRests: {
        EndCommand();
        const CPlanPoint at = CPlanGeometry::TruncPoint(m_geo.DeviceToPlan({device.x, device.y}));
        m_doc.CalcRestsInArea(at.x, at.y);
        break;
    }
    default: break;
    }
}

void CPlanMouse::MoveParts(CPlanMouseKeys keys)
{
    KSize d = m_mouse.GetMouseSize();
    const bool axisLock = m_mouse.AxisLock();
    EndCommand();
    if (axisLock) {
        // A drag of (30, 12) becomes (30, 0). Equal amounts, such as (20, 20), fall to the second
        // branch and keep the vertical one.
        if (std::abs(d.cy) < std::abs(d.cx)) d.cy = 0;
        else d.cx = 0;
    }
    const CPlanGeometry::PointF e = m_geo.DeviceSizeToPlan(d.cx, d.cy);
    const CPlanMouseValues values = m_host.MouseValues();
    std::vector<CPartPlacement> moves;
    for (size_t i = 0; i < m_partRects.size() && i < m_selected.size(); ++i) {
        if (m_selected[i] <= 0) continue;
        const CDtl& p = m_doc.m_plan.m_dtl[i];
        // y is subtracted because the drag is measured downwards and the plan's y grows upwards.
        moves.push_back({static_cast<int>(i), p.m_fX + e.x, p.m_fY - e.y, p.m_fLength, p.m_fWidth});
    }
    CPlanEdit edit = Editor(values);
    ShowResult(edit.Apply(std::move(moves)));
    // The keys held at release decide: Control snaps left and then down, Control with Shift right
    // and then up. The same editor goes on, so the snap starts from the positions that Apply has
    // left.
    if (!keys.control) return;
    // Snap the moved parts to their neighbours or the trims.
    if (keys.shift) {
        ShowResult(edit.ShiftRight());
        ShowResult(edit.ShiftUp());
    } else {
        ShowResult(edit.ShiftLeft());
        ShowResult(edit.ShiftDown());
    }
}

void CPlanMouse::SelectWindow()
{
    const KRect r = m_mouse.GetMouseRect();
    EndCommand();
    const CPlanPoint a = CPlanGeometry::TruncPoint(m_geo.DeviceToPlan({r.left, r.top}));
    const CPlanPoint b = CPlanGeometry::TruncPoint(m_geo.DeviceToPlan({r.right, r.bottom}));
    // Device y runs against plan y, so top and bottom are sorted again after the conversion. The
    // arguments are top, bottom, left, right.
    const CCut window(static_cast<float>(std::max(a.y, b.y)), static_cast<float>(std::min(a.y, b.y)),
                      static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::max(a.x, b.x)));
    int j = HighestNumber();
    m_geo.ResetRepaintRect();
    m_geo.AddPlanRectToRepaintRect(window);
    for (size_t i = 0; i < m_partRects.size() && i < m_selected.size(); ++i) {
        if (m_selected[i] > 0) continue;
        const CCut& p = m_partRects[i];
        // Touching is enough: a window that ends at x = 500 takes a part that begins at 500. The
        // part need not lie inside.
        if (p.m_fTop >= window.m_fBottom && window.m_fTop >= p.m_fBottom && window.m_fRight >= p.m_fLeft &&
            p.m_fRight >= window.m_fLeft) {
            m_selected[i] = ++j;
            AddPart(static_cast<int>(i));
        }
    }
    InvalidateRepaintRect();
}

// ---- right button ----

void CPlanMouse::RightButtonUp(KPoint device, CPlanMouseKeys keys)
{
    const CPlanPoint p = CPlanGeometry::TruncPoint(m_geo.DeviceToPlan({device.x, device.y}));
    const float x = static_cast<float>(p.x);
    const float y = static_cast<float>(p.y);
    for (size_t i = 0; i < m_partRects.size() && i < m_selected.size(); ++i) {
        const CCut& r = m_partRects[i];
        if (x < r.m_fLeft || x > r.m_fRight || y < r.m_fBottom || y > r.m_fTop) continue;
        // A part already selected leaves the selection unchanged. The first part containing the
        // point decides, and later ones are not looked at.
        if (m_selected[i] > 0) return;
        m_geo.ResetRepaintRect();
        if (keys.shift) {
            m_selected[i] = HighestNumber() + 1;
        } else {
            Deselect(false);
            m_selected[i] = 1;
        }
        AddPart(static_cast<int>(i));
        InvalidateRepaintRect();
        return;
    }
}

// ---- rest edges ----

bool CPlanMouse::ConfirmDeleteSmallRest(const CCut& r)
{
    const float w = r.m_fRight - r.m_fLeft;
    const float h = r.m_fTop - r.m_fBottom;
    const float a = std::max(w, h);
    const float b = std::min(w, h);
    const CPlanMouseValues values = m_host.MouseValues();
    // The sides are compared by size, not by direction. With limits 300 and 100, a rest of 250 x
    // 150 is small because 250 < 300, while 350 x 120 is not.
    const bool small = a < std::max(values.lenWaste, values.widWaste) || b < std::min(values.lenWaste, values.widWaste);
    // False therefore means either not small or not confirmed; the caller goes on to move the edge
    // in both cases.
    if (!small) return false;
    const std::string question = LoadStr(StrId::MsgDeleteSmallRest) + " " +
                                 LengthText(a, UnitKind::Size, values.units) + " x " +
                                 LengthText(b, UnitKind::Size, values.units) + " ?";
    return KMessageText(question, MsgIcon::Question, MsgButtons::YesNo) == IDYES;
}

// Moves one edge of a rest as far as trims, parts and other rests allow, and returns whether
// anything changed. The four cases mirror one another: ask about deletion if the rest shrinks,
// refuse one thinner than the kerf, clamp to the trim, stop at obstacles, then store. A rest index
// or edge number out of range returns false.
bool CPlanMouse::MoveRestEdge(int rest, int edge, float delta)
{
    if (rest < 0 || static_cast<size_t>(rest) >= m_doc.m_rests.size() || edge < 1 || edge > 4) return false;
    const CPlanMouseValues values = m_host.MouseValues();
    const CCart& plan = m_doc.m_plan;
    const bool trims = plan.m_bWaste == 0 || values.cutEdgeWaste;
    const float trimLeft = trims ? values.edit.trimLeft : 0;
    const float trimRight = trims ? values.edit.trimRight : 0;
    const float trimBottom = trims ? values.edit.trimBottom : 0;
    const float trimTop = trims ? values.edit.trimTop : 0;
    const float k = values.edit.kerf;
    // Slack for float rounding, so that a neighbour exactly one kerf away does not count as
    // overlapping: with a part top at 100, k = 4 and a rest bottom at 104, the test 103.999 > 104
    // is false.
    constexpr float e = 0.001f;

    // What the edge may not cross: the parts, then the other rests.
    std::vector<CCut> obstacles;
    for (int i = 0; i < plan.m_nAmDtl && i < CCart::kMaxDtl; ++i) obstacles.push_back(RectOf(plan.m_dtl[i]));
    for (size_t i = 0; i < m_doc.m_rests.size(); ++i)
        if (static_cast<int>(i) != rest) obstacles.push_back(m_doc.m_rests[i]);

    CCut& R = m_doc.m_rests[static_cast<size_t>(rest)];
    // Erasing shifts the vector, so R no longer refers to this rest afterwards; each case leaves
    // the switch at once when this returns true.
    auto shrinkDeletes = [&](CCut smaller) {
        if (!ConfirmDeleteSmallRest(smaller)) return false;
        m_doc.m_rests.erase(m_doc.m_rests.begin() + rest);
        return true;
    };
    // Starts as true so that a deletion, which breaks out early, still reaches the route reset
    // below.
    bool changed = true;
    bool removed = false;
    switch (edge) {
    case 1: {
        float N = R.m_fLeft + delta;
        if (R.m_fLeft < N && N <= R.m_fRight) {
            CCut c = R;
            c.m_fLeft = N;
            removed = shrinkDeletes(c);
        }
        if (removed) break;
        if (N > R.m_fRight - k) { changed = false; break; }
        N = std::max(N, trimLeft);
        // A rest from 500 to 900 dragged by -300 gives N = 200. An obstacle ending at 350 in the
        // same height range lies in the way, so with k = 4 N becomes 354.
        for (const CCut& P : obstacles)
            if (P.m_fTop + k - e > R.m_fBottom && P.m_fBottom - k + e < R.m_fTop && P.m_fLeft - k + e < R.m_fRight &&
                P.m_fRight + k - e > N && P.m_fRight > N)
                N = P.m_fRight + k;
        // Obstacles may have pushed the edge too near the far side or back to where it stood; both
        // count as no change.
        if (N <= R.m_fRight - k && N != R.m_fLeft) R.m_fLeft = N;
        else changed = false;
        break;
    }
    case 2: {
        float N = R.m_fRight + delta;
        if (R.m_fLeft <= N && N < R.m_fRight) {
            CCut c = R;
            c.m_fRight = N;
            removed = shrinkDeletes(c);
        }
        if (removed) break;
        if (N < R.m_fLeft + k) { changed = false; break; }
        N = std::min(N, plan.m_fLength - trimRight);
        // The mirror of the left edge: pulled right to 800 past an obstacle that starts at 700,
        // the edge stops at 696 with k = 4.
        for (const CCut& P : obstacles)
            if (P.m_fTop + k - e > R.m_fBottom && P.m_fBottom - k + e < R.m_fTop && P.m_fRight + k - e > R.m_fLeft &&
                P.m_fLeft - k + e < N && P.m_fLeft < N)
                N = P.m_fLeft - k;
        if (N >= R.m_fLeft + k && N != R.m_fRight) R.m_fRight = N;
        else changed = false;
        break;
    }
    case 3: {
        // The delta is in the device's sense: dragging upwards is negative and raises the bottom
        // edge, which makes the rest smaller.
        float N = R.m_fBottom - delta;
        if (R.m_fBottom < N && N <= R.m_fTop) {
            CCut c = R;
            c.m_fBottom = N;
            removed = shrinkDeletes(c);
        }
        if (removed) break;
        if (N > R.m_fTop - k) { changed = false; break; }
        N = std::max(N, trimBottom);
        for (const CCut& P : obstacles)
            if (P.m_fRight + k - e > R.m_fLeft && P.m_fLeft - k + e < R.m_fRight && P.m_fTop + k - e > N &&
                P.m_fBottom - k + e < R.m_fTop && N < P.m_fTop + k)
                N = P.m_fTop + k;
        if (N <= R.m_fTop - k && N != R.m_fBottom) R.m_fBottom = N;
        else changed = false;
        break;
    }
    default: {
        float N = R.m_fTop - delta;
        if (R.m_fBottom <= N && N < R.m_fTop) {
            CCut c = R;
            c.m_fTop = N;
            removed = shrinkDeletes(c);
        }
        if (removed) break;
        if (N < R.m_fBottom + k) { changed = false; break; }
        N = std::min(N, plan.m_fWidth - trimTop);
        for (const CCut& P : obstacles)
            if (P.m_fRight + k - e > R.m_fLeft && P.m_fLeft - k + e < R.m_fRight && P.m_fTop + k - e > R.m_fBottom &&
                P.m_fBottom - k + e < N && N > P.m_fBottom - k)
                N = P.m_fBottom - k;
        if (N >= R.m_fBottom + k && N != R.m_fTop) R.m_fTop = N;
        else changed = false;
        break;
    }
    }
    // An edge that ends where it stood changes nothing, route included.
    if (!changed) return false;
    // The route was cut for the old rests.
    if (!m_doc.m_route.empty()) {
        m_doc.m_route.clear();
        m_doc.m_bRouteChanged = 1;
    }
    m_doc.m_bRestsChanged = 1;
    // The cleared route can have crossed any part of the sheet, so repainting the rest alone would
    // not do.
    m_host.RepaintAll();
    return true;
}
