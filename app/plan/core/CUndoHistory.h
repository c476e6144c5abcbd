#pragma once
// The undo history of one plan view: a fixed block of 500 records of part
// placements, grouped so that one user action is undone in one step. A group
// is a mark record followed by one record per changed part with its
// placement before the change, or by one record of a change of the order
// (Part Properties), which its owner takes back and brings again: the history
// only keeps it in its place among the moves. After every operation
// 0 <= m_nUndo <= 500 and -1 <= m_nUndoPos <= m_nUndo - 1.
#include <memory>
#include <vector>

#include "CUndoChange.h"
#include "Records.h"

class CUndoHistory {
public:
    static constexpr int kRecords = 500;

    CUndoHistory();

    // Starts a group; whatever could have been redone is discarded.
    void BeginUndoGroup();
    // Records the present placement of part `part` of `plan`.
    void SaveUndo(const CCart& plan, int part);
    // The last group back, and forward again; the parts changed, in the
    // order they were restored.
    std::vector<int> Undo(CCart& plan);
    std::vector<int> Redo(CCart& plan);
    bool CanUndo() const { return m_nUndoPos >= 0; }
    // Starts a group that holds change `change` of the order alone.
    void SaveOrderChange(std::shared_ptr<CUndoOrderChange> change);
    // The change of the order that Undo would take back next, or Redo bring
    // again next; null when that step is one of placements (or none).
    CUndoOrderChange* NextUndoOrderChange() const;
    CUndoOrderChange* NextRedoOrderChange() const;
    // Forgets the change of the order that Undo (Redo) would take next, one
    // that can no longer be taken back, keeping the other groups in their
    // order; nothing when that step is one of placements.
    void DropNextUndo();
    void DropNextRedo();
    bool CanRedo() const { return m_nUndoPos < m_nUndo - 1; }

    // Forgets everything.
    void Clear();
    // Forgets the records of the given parts (whose sizes changed elsewhere,
    // so that an older record must not bring the old size back); groups
    // left empty go too.
    void DropPartRecords(const std::vector<int>& parts);
    // Whether a record names part `part`; and its records renamed to `to`
    // (the part moved to another slot of the plan).
    bool NamesPart(int part) const;
    void RenamePart(int from, int to);

    int Count() const { return m_nUndo; }
    int Position() const { return m_nUndoPos; }
    const CUndoChange& Record(int i) const { return m_pUndo[static_cast<size_t>(i)]; }

private:
    void DropOldestGroup();
    // Whatever could have been redone goes.
    void DropRedoTail();
    // Removes records [from, from + count), keeping the position on the
    // record it stood on, or just before the removed ones.
    void Erase(int from, int count);
    // Exchanges record `s` with the part it names; false when the plan has
    // no such part.
    bool Exchange(int s, CCart& plan);

    std::unique_ptr<CUndoChange[]> m_pUndo;
    int m_nUndo = 0;
    int m_nUndoPos = -1;
};
