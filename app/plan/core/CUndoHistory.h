#pragma once
// The undo history of one plan view: a fixed block of 500 records of part
// placements, grouped so that one user action is undone in one step. A group
// is a mark record followed by one record per changed part with its
// placement before the change. After every operation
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
    bool CanRedo() const { return m_nUndoPos < m_nUndo - 1; }

    // Forgets everything.
    void Clear();
    // Forgets the records of the given parts (whose sizes changed elsewhere,
    // so that an older record must not bring the old size back); groups
    // left empty go too.
    void DropPartRecords(const std::vector<int>& parts);

    int Count() const { return m_nUndo; }
    int Position() const { return m_nUndoPos; }
    const CUndoChange& Record(int i) const { return m_pUndo[static_cast<size_t>(i)]; }

private:
    void DropOldestGroup();
    // Exchanges record `s` with the part it names; false when the plan has
    // no such part.
    bool Exchange(int s, CCart& plan);

    std::unique_ptr<CUndoChange[]> m_pUndo;
    int m_nUndo = 0;
    int m_nUndoPos = -1;
};
