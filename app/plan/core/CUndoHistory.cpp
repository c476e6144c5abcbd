/*
 * Stores part placements and order changes as records in one array, with mark records separating
 * the groups. m_nUndo counts the records and m_nUndoPos is the index of the last one not undone,
 * so the records after it can be redone. Undo and Redo move the position and swap placements with
 * the plan, while saving discards the redo tail and, when the block is full, the oldest group.
 * Call BeginUndoGroup first, then SaveUndo for each part before that part is changed.
 */
#include "CUndoHistory.h"

#include <algorithm>
#include <utility>

CUndoHistory::CUndoHistory() : m_pUndo(std::make_unique<CUndoChange[]>(kRecords)) {}

void CUndoHistory::DropOldestGroup()
{
    if (m_nUndo < kRecords) return;
    // Record 0 belongs to the oldest group, so the search for the next mark starts after it. With
    // that mark at 3, records 3 to 499 move to 0 to 496 and position 499 becomes 496.
    int i = 1;
    while (i < m_nUndo && !m_pUndo[static_cast<size_t>(i)].IsGroupMark()) ++i;
    std::move(m_pUndo.get() + i, m_pUndo.get() + m_nUndo, m_pUndo.get());
    m_nUndo -= i;
    m_nUndoPos = std::max(-1, m_nUndoPos - i);
}

void CUndoHistory::DropRedoTail()
{
    // An order change held there would be kept alive for nothing.
    for (int i = m_nUndoPos + 1; i < m_nUndo; ++i) m_pUndo[static_cast<size_t>(i)].m_pOrder.reset();
    m_nUndo = m_nUndoPos + 1;
}

void CUndoHistory::BeginUndoGroup()
{
    // The redo tail goes first: dropping a group before it would move the
    // position below the records that are kept.
    DropRedoTail();
    DropOldestGroup();
    ++m_nUndoPos;
    m_pUndo[static_cast<size_t>(m_nUndoPos)] = CUndoChange();
    m_nUndo = m_nUndoPos + 1;
}

void CUndoHistory::SaveUndo(const CCart& plan, int part)
{
    if (part < 0 || part >= CCart::kMaxDtl) return;
    DropRedoTail();
    DropOldestGroup();
    const CDtl& d = plan.m_dtl[static_cast<size_t>(part)];
    CUndoChange& r = m_pUndo[static_cast<size_t>(m_nUndo)];
    r.m_nDtl = part;
    r.m_fX = d.m_fX;
    r.m_fY = d.m_fY;
    r.m_fLength = d.m_fLength;
    r.m_fWidth = d.m_fWidth;
    ++m_nUndoPos;
    ++m_nUndo;
}

void CUndoHistory::SaveOrderChange(std::shared_ptr<CUndoOrderChange> change)
{
    BeginUndoGroup();
    // The mark just written may have filled slot 499; without a second check the record would land
    // past the array.
    DropOldestGroup();
    CUndoChange& r = m_pUndo[static_cast<size_t>(m_nUndo)];
    r = CUndoChange();
    r.m_nDtl = CUndoChange::kOrderChange;
    r.m_pOrder = std::move(change);
    ++m_nUndoPos;
    ++m_nUndo;
}

CUndoOrderChange* CUndoHistory::NextUndoOrderChange() const
{
    if (m_nUndoPos < 1) return nullptr;
    const CUndoChange& r = m_pUndo[static_cast<size_t>(m_nUndoPos)];
    return r.IsOrderChange() && m_pUndo[static_cast<size_t>(m_nUndoPos - 1)].IsGroupMark() ? r.m_pOrder.get() : nullptr;
}

CUndoOrderChange* CUndoHistory::NextRedoOrderChange() const
{
    // The group's mark sits at m_nUndoPos + 1 and its change at m_nUndoPos + 2, so both have to
    // lie below m_nUndo.
    if (m_nUndoPos + 2 >= m_nUndo) return nullptr;
    const CUndoChange& r = m_pUndo[static_cast<size_t>(m_nUndoPos + 2)];
    return r.IsOrderChange() && m_pUndo[static_cast<size_t>(m_nUndoPos + 1)].IsGroupMark() ? r.m_pOrder.get() : nullptr;
}

void CUndoHistory::Erase(int from, int count)
{
    std::move(m_pUndo.get() + from + count, m_pUndo.get() + m_nUndo, m_pUndo.get() + from);
    // Vacated slots are reset so that a leftover pointer doesn't keep an order change alive.
    for (int i = m_nUndo - count; i < m_nUndo; ++i) m_pUndo[static_cast<size_t>(i)] = CUndoChange();
    m_nUndo -= count;
    if (m_nUndoPos >= from + count) m_nUndoPos -= count;
    else if (m_nUndoPos >= from) m_nUndoPos = from - 1;
}

void CUndoHistory::DropNextUndo()
{
    if (NextUndoOrderChange()) Erase(m_nUndoPos - 1, 2);
}

void CUndoHistory::DropNextRedo()
{
    if (NextRedoOrderChange()) Erase(m_nUndoPos + 1, 2);
}

bool CUndoHistory::Exchange(int s, CCart& plan)
{
    CUndoChange& r = m_pUndo[static_cast<size_t>(s)];
    if (r.m_nDtl < 0 || r.m_nDtl >= std::clamp(plan.m_nAmDtl, 0, CCart::kMaxDtl)) return false;
    CDtl& d = plan.m_dtl[static_cast<size_t>(r.m_nDtl)];
    // Swapping leaves the replaced placement in the record, which is why the same call serves both
    // Undo and Redo.
    std::swap(r.m_fX, d.m_fX);
    std::swap(r.m_fY, d.m_fY);
    std::swap(r.m_fLength, d.m_fLength);
    std::swap(r.m_fWidth, d.m_fWidth);
    return true;
}

std::vector<int> CUndoHistory::Undo(CCart& plan)
{
    std::vector<int> parts;
    // Goes backwards so that a part recorded twice in a group ends at its oldest placement. For
    // mark, A, B at 0 to 2 the position goes from 2 to -1, while m_nUndo stays, ready for Redo.
    for (int s = m_nUndoPos; s >= 0; --s) {
        --m_nUndoPos;
        if (m_pUndo[static_cast<size_t>(s)].IsGroupMark()) break;
        if (Exchange(s, plan)) parts.push_back(m_pUndo[static_cast<size_t>(s)].m_nDtl);
    }
    return parts;
}

std::vector<int> CUndoHistory::Redo(CCart& plan)
{
    std::vector<int> parts;
    if (!CanRedo()) return parts;
    // Steps onto the group's mark; the loop then runs forward to the next mark, the reverse of
    // Undo's order.
    ++m_nUndoPos;
    for (int s = m_nUndoPos + 1; s < m_nUndo; ++s) {
        if (m_pUndo[static_cast<size_t>(s)].IsGroupMark()) break;
        ++m_nUndoPos;
        if (Exchange(s, plan)) parts.push_back(m_pUndo[static_cast<size_t>(s)].m_nDtl);
    }
    return parts;
}

void CUndoHistory::Clear()
{
    // The changes of the order the records hold go with them.
    for (int i = 0; i < m_nUndo; ++i) m_pUndo[static_cast<size_t>(i)].m_pOrder.reset();
    m_nUndo = 0;
    m_nUndoPos = -1;
}

void CUndoHistory::DropPartRecords(const std::vector<int>& parts)
{
    auto named = [&](const CUndoChange& r) {
        return !r.IsGroupMark() && std::find(parts.begin(), parts.end(), r.m_nDtl) != parts.end();
    };
    int kept = 0;
    int pos = -1;
    // Compacts in place: kept never passes i, so no unread record is overwritten, and pos ends on
    // the last kept record at or before the old position.
    for (int i = 0; i < m_nUndo; ++i) {
        const CUndoChange& r = m_pUndo[static_cast<size_t>(i)];
        if (named(r)) continue;
        m_pUndo[static_cast<size_t>(kept)] = r;
        if (i <= m_nUndoPos) pos = kept;
        ++kept;
    }
    m_nUndo = kept;
    m_nUndoPos = pos;
    // A mark with no record after it is a group left empty: undoing it would
    // do nothing.
    kept = 0;
    pos = -1;
    // Dropping A from mark, A, mark, B at position 3 leaves mark, mark, B at position 2; this pass
    // removes the first mark, giving mark, B at position 1.
    for (int i = 0; i < m_nUndo; ++i) {
        const CUndoChange& r = m_pUndo[static_cast<size_t>(i)];
        const bool empty = r.IsGroupMark() && (i + 1 == m_nUndo || m_pUndo[static_cast<size_t>(i + 1)].IsGroupMark());
        if (empty) continue;
        m_pUndo[static_cast<size_t>(kept)] = r;
        if (i <= m_nUndoPos) pos = kept;
        ++kept;
    }
    m_nUndo = kept;
    m_nUndoPos = pos;
}

bool CUndoHistory::NamesPart(int part) const
{
    for (int i = 0; i < m_nUndo; ++i) {
        const CUndoChange& r = m_pUndo[static_cast<size_t>(i)];
        if (!r.IsGroupMark() && r.m_nDtl == part) return true;
    }
    return false;
}

void CUndoHistory::RenamePart(int from, int to)
{
    // Covers the records waiting for Redo as well, which would otherwise be applied to the part's
    // old slot.
    for (int i = 0; i < m_nUndo; ++i) {
        CUndoChange& r = m_pUndo[static_cast<size_t>(i)];
        if (!r.IsGroupMark() && r.m_nDtl == from) r.m_nDtl = to;
    }
}
