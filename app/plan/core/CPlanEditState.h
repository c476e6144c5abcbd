#pragma once
// What a plan document edits beside its plan, free of any window: the
// parts' rectangles and fibre codes that mirror the plan, the selection
// numbers, and the undo history of part placements and Part Properties
// changes. The plan window draws it and forwards the user's input to the
// edit commands and the mouse editing made over it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "CUndoHistory.h"
#include "Records.h"

class CMouseInterface;
class CPartClip;
class CPlanEdit;
class CPlanGeometry;
class CPlanMouse;
class CVornakDocData;
class IPartClipOrder;
class IPlanMouseHost;
class IVornakDocStore;
struct CPlanEditValues;
struct CPlanWindowParts;

class CPlanEditState {
public:
    std::vector<CCut> m_partRects;                   // plan units, one per placed part
    std::array<int, CCart::kMaxDtl> m_bySelected{};  // 0 not selected, else 1, 2, 3 ... in order
    std::array<uint8_t, CCart::kMaxDtl> m_byFibre{}; // the fibre codes of the parts' lines
    CUndoHistory m_undo;  // part placements and Part Properties changes, lost when the plan is closed

    // The rectangles and fibre codes again from the plan and its order lines.
    void SyncParts(const CCart& plan, const IVornakDocStore& store);

    int GetSelected(int part) const;
    void SetSelected(int part, int number);
    void ClearSelection() { m_bySelected.fill(0); }
    int SelectedCount(const CCart& plan) const;
    // The one selected part; -1 unless exactly one is selected.
    int SingleSelected(const CCart& plan) const;

    // Whether an edit command of the parts may run now: the turns, aligns,
    // combines and shifts by the selection, Undo and Redo by the history,
    // Remove Part(s) and Part Properties by the selection (the two need an
    // order as well, which the caller knows). False for any other command.
    bool IsEnabled(int commandId, const CCart& plan) const;

    // The edit commands, the part clipboard, the mouse editing and a Part
    // Properties change over this state and document `doc`.
    CPlanEdit Editor(CVornakDocData& doc, const CPlanEditValues& values);
    CPartClip Clipboard(CVornakDocData& doc, IPartClipOrder& order);
    std::unique_ptr<CPlanMouse> Mouse(CVornakDocData& doc, CPlanGeometry& geo, CMouseInterface& mouse,
                                      IPlanMouseHost& host);
    CPlanWindowParts Parts(CVornakDocData& doc);
};
