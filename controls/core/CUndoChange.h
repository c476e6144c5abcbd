#pragma once
// One entry of a plan view's undo history: the placement of one part before
// a change, the mark that begins a group of such entries, or a change of the
// order beside the placements (which its owner takes back and brings again
// itself). The view keeps a fixed block of them and fills the members itself.
#include <memory>

// What a change of the order keeps to be taken back and brought again; the
// plan core derives its own from it.
class CUndoOrderChange {
public:
    virtual ~CUndoOrderChange() = default;
};

class CUndoChange {
public:
    static constexpr int kGroupMark = -1;
    static constexpr int kOrderChange = -2;

    CUndoChange() = default;
    CUndoChange(const CUndoChange&) = default;
    CUndoChange& operator=(const CUndoChange&) = default;
    virtual ~CUndoChange() = default;

    bool IsGroupMark() const { return m_nDtl == kGroupMark; }
    bool IsOrderChange() const { return m_nDtl == kOrderChange; }

    int m_nDtl = kGroupMark;  // index of the part on the plan; -1 marks a group, -2 an order change
    // Placement before the change. Zero until filled, so that a record read
    // before it is filled gives defined values.
    float m_fX = 0;
    float m_fY = 0;
    float m_fLength = 0;
    float m_fWidth = 0;
    std::shared_ptr<CUndoOrderChange> m_pOrder;  // set on an order change only
};
