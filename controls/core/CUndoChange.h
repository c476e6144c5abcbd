#pragma once
// One entry of a plan view's undo history: the placement of one part before
// a change, or the mark that begins a group of such entries. The view keeps
// a fixed block of them and fills the members itself.

class CUndoChange {
public:
    CUndoChange() = default;
    CUndoChange(const CUndoChange&) = default;
    CUndoChange& operator=(const CUndoChange&) = default;
    virtual ~CUndoChange() = default;

    bool IsGroupMark() const { return m_nDtl == -1; }

    int m_nDtl = -1;        // index of the part on the plan; -1 marks a group
    // Placement before the change. Zero until filled, so that a record read
    // before it is filled gives defined values.
    float m_fX = 0;
    float m_fY = 0;
    float m_fLength = 0;
    float m_fWidth = 0;
};
