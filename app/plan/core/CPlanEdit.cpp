/*
 * Computes new placements for the selected parts and writes them into the document's plan. The
 * rotate, align, combine and shift commands read the current positions, build a list of placements
 * and hand it to Apply, which records the undo step, writes the plan, rebuilds the view's
 * rectangles and deletes the route. Placing Control, Undo and Redo go round Apply and refresh the
 * rectangles themselves. The rectangles mirror the plan, so code that writes a placement must call
 * RebuildRect for it.
 */
#include "CPlanEdit.h"
#include "CPlanGeometry.h"

#include <algorithm>
#include <cmath>

#include "CDataBase.h"
#include "CVornakDocData.h"

namespace {

// The shifts search from this far away.
constexpr float kFar = 12000.0f;

} // namespace

int SelectedPartCount(const CCart& plan, std::span<const int> selected)
{
    // The selection array may be longer than the plan has parts; numbers left beyond the plan's
    // count must not be counted.
    const size_t count = std::min(selected.size(), static_cast<size_t>(std::clamp(plan.m_nAmDtl, 0, CCart::kMaxDtl)));
    return static_cast<int>(std::count_if(selected.begin(), selected.begin() + static_cast<std::ptrdiff_t>(count),
                                          [](int n) { return n > 0; }));
}

bool HasTurnableSelection(const CCart& plan, std::span<const int> selected, std::span<const uint8_t> fibre)
{
    const size_t count = std::min({selected.size(), fibre.size(),
                                   static_cast<size_t>(std::clamp(plan.m_nAmDtl, 0, CCart::kMaxDtl))});
    for (size_t i = 0; i < count; ++i)
        if (selected[i] > 0 && fibre[i] > 1) return true;
    return false;
}

CPlanEditValues CPlanEditValues::FromParams(const CCuttingValues& cutting)
{
    CPlanEditValues v;
    v.kerf = cutting.m_fWidCut;
    v.trimTop = cutting.m_fDistBorderTop;
    v.trimBottom = cutting.m_fDistBorderBottom;
    v.trimLeft = cutting.m_fDistBorderLeft;
    v.trimRight = cutting.m_fDistBorderRight;
    return v;
}

// Only the values are copied. The document, the rectangles, both arrays and the history are
// referred to, so they must outlive this object, and a selection changed later is seen here.
CPlanEdit::CPlanEdit(CVornakDocData& doc, std::vector<CCut>& partRects, std::span<const int> selected,
                     std::span<const uint8_t> fibre, CUndoHistory& history, const CPlanEditValues& values)
    : m_doc(doc), m_plan(doc.m_plan), m_partRects(partRects), m_selected(selected), m_fibre(fibre),
      m_history(history), m_values(values)
{
}

int CPlanEdit::PartCount() const { return std::clamp(m_plan.m_nAmDtl, 0, CCart::kMaxDtl); }

bool CPlanEdit::IsSelected(int i) const
{
    return i >= 0 && static_cast<size_t>(i) < m_selected.size() && m_selected[static_cast<size_t>(i)] > 0;
}

std::vector<int> CPlanEdit::Selected() const
{
    std::vector<int> s;
    for (int i = 0; i < PartCount(); ++i)
        if (IsSelected(i)) s.push_back(i);
    return s;
}

std::vector<int> CPlanEdit::BySelectionNumber() const
{
    std::vector<int> s = Selected();
    // The part with the lowest number comes first, and that is the one Combine leaves in place.
    // Equal numbers keep index order.
    std::stable_sort(s.begin(), s.end(), [this](int a, int b) {
        return m_selected[static_cast<size_t>(a)] < m_selected[static_cast<size_t>(b)];
    });
    return s;
}

CPartPlacement CPlanEdit::PlacementOf(int i) const
{
    const CDtl& d = m_plan.m_dtl[static_cast<size_t>(i)];
    return {i, d.m_fX, d.m_fY, d.m_fLength, d.m_fWidth};
}

void CPlanEdit::RebuildRect(int i)
{
    // The rectangles can lag behind the plan's part count, so they grow before index i is written.
    if (static_cast<int>(m_partRects.size()) < PartCount()) m_partRects.resize(static_cast<size_t>(PartCount()));
    m_partRects[static_cast<size_t>(i)] = RectOf(m_plan.m_dtl[static_cast<size_t>(i)]);
}

CPlanEditResult CPlanEdit::Apply(std::vector<CPartPlacement> moves)
{
    CPlanEditResult result;
    // Bad indices go before the undo group opens, so a command that has nothing to move leaves the
    // history, the route and the changed flags alone.
    std::erase_if(moves, [this](const CPartPlacement& m) { return m.part < 0 || m.part >= PartCount(); });
    if (moves.empty()) return result;
    // A stable sort keeps two moves of the same part in the order given, so the later one decides
    // where it ends up.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const CPartPlacement& a, const CPartPlacement& b) { return a.part < b.part; });
    m_history.BeginUndoGroup();
    for (const CPartPlacement& m : moves) {
        CDtl& d = m_plan.m_dtl[static_cast<size_t>(m.part)];
        // The old rectangle and the undo record must both be taken before the four fields are
        // overwritten. The second Unite below adds the new place, so the repaint area covers where
        // the part was and where it is.
        Unite(result.repaint, RectOf(d));
        m_history.SaveUndo(m_plan, m.part);
        d.m_fX = m.x;
        d.m_fY = m.y;
        d.m_fLength = m.length;
        d.m_fWidth = m.width;
        RebuildRect(m.part);
        Unite(result.repaint, RectOf(d));
    }
    // A route belongs to the placement it was cut for.
    if (!m_doc.m_route.empty()) {
        m_doc.m_route.clear();
        m_doc.m_bRouteChanged = 1;
        // A route can run outside the moved parts' rectangles, so the united area is not enough to
        // wipe it from the view.
        result.repaintAll = true;
    }
    m_doc.m_bPartsChanged = 1;
    result.changed = true;
    return result;
}

CPlanEditResult CPlanEdit::Rotate()
{
    std::vector<int> turn;
    for (int i : Selected())
        if (static_cast<size_t>(i) < m_fibre.size() && m_fibre[static_cast<size_t>(i)] > 1) turn.push_back(i);
    // Starting values beyond the expected positions; when no part may turn they are not used,
    // because the list of moves stays empty and Apply changes nothing.
    float minX = 32000, minY = 32000, maxX = -32000;
    for (int i : turn) {
        const CDtl& d = m_plan.m_dtl[static_cast<size_t>(i)];
        minX = std::min(minX, d.m_fX);
        minY = std::min(minY, d.m_fY);
        maxX = std::max(maxX, d.m_fX + d.m_fLength);
    }
    // Clockwise about the group: its lower-left corner stays.
    std::vector<CPartPlacement> moves;
    for (int i : turn) {
        const CDtl& d = m_plan.m_dtl[static_cast<size_t>(i)];
        // The distance from the group's bottom becomes the distance from its left, the distance
        // from its right becomes the one from its bottom, and length and width swap. Parts of 100
        // x 40 at (0, 0) and 50 x 20 at (100, 0) have maxX 150 and become 40 x 100 at (0, 50) and
        // 20 x 50 at (0, 0).
        moves.push_back({i, minX + (d.m_fY - minY), minY + (maxX - (d.m_fX + d.m_fLength)), d.m_fWidth, d.m_fLength});
    }
    return Apply(std::move(moves));
}

CPlanEditResult CPlanEdit::AlignBottom()
{
    // The lowest bottom edge is taken as it is, with its fraction, unlike the edges for the top
    // and right aligns.
    float m = 32000.0f;
    for (int i : Selected()) m = std::min(m, m_plan.m_dtl[static_cast<size_t>(i)].m_fY);
    std::vector<CPartPlacement> moves;
    for (int i : Selected()) {
        CPartPlacement p = PlacementOf(i);
        p.y = m;
        moves.push_back(p);
    }
    return Apply(std::move(moves));
}

CPlanEditResult CPlanEdit::AlignLeft()
{
    float m = 32000.0f;
    for (int i : Selected()) m = std::min(m, m_plan.m_dtl[static_cast<size_t>(i)].m_fX);
    std::vector<CPartPlacement> moves;
    for (int i : Selected()) {
        CPartPlacement p = PlacementOf(i);
        p.x = m;
        moves.push_back(p);
    }
    return Apply(std::move(moves));
}

CPlanEditResult CPlanEdit::AlignTop()
{
    // Top and right edges meet on a whole unit.
    float m = -32000;
    for (int i : Selected()) {
        const CDtl& d = m_plan.m_dtl[static_cast<size_t>(i)];
        // Tops at 100.7 and 80.2 give 100, so even the highest part moves, here down by 0.7.
        m = std::max(m, std::trunc(d.m_fY + d.m_fWidth));
    }
    std::vector<CPartPlacement> moves;
    for (int i : Selected()) {
        CPartPlacement p = PlacementOf(i);
        p.y = m - p.width;
        moves.push_back(p);
    }
    return Apply(std::move(moves));
}

CPlanEditResult CPlanEdit::AlignRight()
{
    float m = -32000;
    for (int i : Selected()) {
        const CDtl& d = m_plan.m_dtl[static_cast<size_t>(i)];
        m = std::max(m, std::trunc(d.m_fX + d.m_fLength));
    }
    std::vector<CPartPlacement> moves;
    for (int i : Selected()) {
        CPartPlacement p = PlacementOf(i);
        // x is the left edge, so against an edge at 200 parts of length 30 and 50 start at 170 and
        // 150.
        p.x = m - p.length;
        moves.push_back(p);
    }
    return Apply(std::move(moves));
}

CPlanEditResult CPlanEdit::Combine(bool horizontal)
{
    const std::vector<int> order = BySelectionNumber();
    if (order.empty()) return {};
    const float k = m_values.kerf;
    const CPartPlacement first = PlacementOf(order.front());
    // The first part stays and the others line up behind it, keeping their position across the
    // line. With kerf 4 and a first part from 0 to 100 the second starts at 104; if it is 50 long,
    // the third starts at 158.
    float next = horizontal ? first.x + first.length + k : first.y + first.width + k;
    std::vector<CPartPlacement> moves;
    for (size_t n = 1; n < order.size(); ++n) {
        CPartPlacement p = PlacementOf(order[n]);
        if (horizontal) {
            p.x = next;
            next = p.x + p.length + k;
        } else {
            p.y = next;
            next = p.y + p.width + k;
        }
        moves.push_back(p);
    }
    return Apply(std::move(moves));
}

CPlanEditResult CPlanEdit::CombineHorizontally() { return Combine(true); }
CPlanEditResult CPlanEdit::CombineVertically() { return Combine(false); }

// Moves the selection along one axis by one common distance: until its front
// (the selected parts furthest that way) is one kerf from the nearest
// unselected part in the front's band, or else at the trim.
CPlanEditResult CPlanEdit::Shift(bool alongX, bool forward)
{
    const float k = m_values.kerf;
    const std::vector<int> selected = Selected();
    // Position along the axis of a part's leading side, and its span across.
    auto lead = [&](const CDtl& d) {
        if (alongX) return forward ? d.m_fX + d.m_fLength : d.m_fX;
        return forward ? d.m_fY + d.m_fWidth : d.m_fY;
    };
    auto trail = [&](const CDtl& d) {
        if (alongX) return forward ? d.m_fX : d.m_fX + d.m_fLength;
        return forward ? d.m_fY : d.m_fY + d.m_fWidth;
    };
    auto lo = [&](const CDtl& d) { return alongX ? d.m_fY : d.m_fX; };
    auto hi = [&](const CDtl& d) { return alongX ? d.m_fY + d.m_fWidth : d.m_fX + d.m_fLength; };
    auto dtl = [&](int i) -> const CDtl& { return m_plan.m_dtl[static_cast<size_t>(i)]; };

    float front = forward ? -kFar : kFar;
    for (int i : selected) front = forward ? std::max(front, lead(dtl(i))) : std::min(front, lead(dtl(i)));
    // No selected part within the search: no front, nothing moves.
    float b0 = 0, b1 = 0;
    bool any = false;
    for (int i : selected) {
        // The exact comparison works because front was taken from these same values. Parts set
        // back from the front do not widen the band b0 to b1, though they move by the same
        // distance.
        if (lead(dtl(i)) != front) continue;
        b0 = any ? std::min(b0, lo(dtl(i))) : lo(dtl(i));
        b1 = any ? std::max(b1, hi(dtl(i))) : hi(dtl(i));
        any = true;
    }
    if (!any) return {};

    float d = kFar;
    for (int j = 0; j < PartCount(); ++j) {
        if (IsSelected(j)) continue;
        const CDtl& p = dtl(j);
        // The band is one kerf wider on both sides, less one unit of tolerance. For a band from 0
        // to 100 and kerf 4, a part starting at 103 counts and one starting at 104 does not.
        if (!(lo(p) + 1 <= b1 + k && hi(p) - 1 >= b0 - k)) continue;
        // The free way that leaves one kerf between the parts: a front at 200, a part beginning at
        // 250 and kerf 4 give 46. Parts with a negative value do not limit the move.
        const float g = forward ? trail(p) - k - front : front - (trail(p) + k);
        if (g >= 0) d = std::min(d, g);
    }
    // Nothing lies ahead, so the trimmed sheet edge is the goal. The distance may be negative:
    // with length 3000, right trim 10 and a front at 3005 it is -15 and the selection comes back.
    if (d == kFar) {
        if (alongX) d = forward ? m_plan.m_fLength - m_values.trimRight - front : front - m_values.trimLeft;
        else d = forward ? m_plan.m_fWidth - m_values.trimTop - front : front - m_values.trimBottom;
    }
    const float step = forward ? d : -d;
    std::vector<CPartPlacement> moves;
    for (int i : selected) {
        CPartPlacement p = PlacementOf(i);
        (alongX ? p.x : p.y) += step;
        moves.push_back(p);
    }
    return Apply(std::move(moves));
}

CPlanEditResult CPlanEdit::ShiftUp() { return Shift(false, true); }
CPlanEditResult CPlanEdit::ShiftDown() { return Shift(false, false); }
CPlanEditResult CPlanEdit::ShiftLeft() { return Shift(true, false); }
CPlanEditResult CPlanEdit::ShiftRight() { return Shift(true, true); }

CPlanEditResult CPlanEdit::PlacingControl()
{
    // Parts wholly beyond the sheet come back to its border; no undo record,
    // and the route stays.
    const float L = m_plan.m_fLength, W = m_plan.m_fWidth;
    for (int i = 0; i < PartCount(); ++i) {
        CDtl& d = m_plan.m_dtl[static_cast<size_t>(i)];
        const CDtl before = d;
        if (d.m_fX > L) d.m_fX = L;
        // A part 300 long at x -500 ends at -200; it goes to -300, so its right edge lies on the
        // sheet's left border.
        if (d.m_fX + d.m_fLength < 0) d.m_fX = -d.m_fLength;
        if (d.m_fY > W) d.m_fY = W;
        if (d.m_fY + d.m_fWidth < 0) d.m_fY = -d.m_fWidth;
        if (d.m_fX != before.m_fX || d.m_fY != before.m_fY) RebuildRect(i);
    }
    // Set, and reported as a change, even when no part had to move.
    m_doc.m_bPartsChanged = 1;
    CPlanEditResult r;
    r.changed = true;
    r.repaintAll = true;
    return r;
}

CPlanEditResult CPlanEdit::Restored(const std::vector<int>& parts)
{
    // The placements are taken from the plan as the history left it; only the rectangles of the
    // parts it names need to follow.
    for (int i : parts) RebuildRect(i);
    m_doc.m_bPartsChanged = 1;
    CPlanEditResult r;
    r.changed = true;
    r.repaintAll = true;
    return r;
}

CPlanEditResult CPlanEdit::Undo()
{
    if (!m_history.CanUndo()) return {};
    return Restored(m_history.Undo(m_plan));
}

CPlanEditResult CPlanEdit::Redo()
{
    if (!m_history.CanRedo()) return {};
    return Restored(m_history.Redo(m_plan));
}
