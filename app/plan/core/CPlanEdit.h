#pragma once
// The edit commands of a plan view without the window: Rotate, the aligns,
// combines and shifts of the selected parts, Placing Control, and Undo and
// Redo of part placements. They work on the document's plan and route and
// on the view's per-part state (rectangles, selection numbers, fibre codes,
// undo history), and say what must be repainted. The mouse editing calls
// the same functions.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "CUndoHistory.h"
#include "Records.h"

class CDataBase;
class CVornakDocData;

// The parameter block's values that the edit commands use (plan units).
struct CPlanEditValues {
    float kerf = 0;
    float trimTop = 0;
    float trimBottom = 0;
    float trimLeft = 0;
    float trimRight = 0;

    // Kerf and trims of the plan's material.
    static CPlanEditValues FromParams(const CCuttingValues& cutting);
};

// A part's new placement.
struct CPartPlacement {
    int part = 0;
    float x = 0;
    float y = 0;
    float length = 0;
    float width = 0;
};

// What a command asks of the window.
struct CPlanEditResult {
    bool changed = false;
    bool repaintAll = false;
    std::optional<CCut> repaint;  // plan units: where the changed parts were and are
};

// Enabling rules over a plan and a view's selection numbers and fibre codes.
int SelectedPartCount(const CCart& plan, std::span<const int> selected);
// A selected part may turn (fibre code "Any direction" or "Without fiber").
bool HasTurnableSelection(const CCart& plan, std::span<const int> selected, std::span<const uint8_t> fibre);

class CPlanEdit {
public:
    // `selected` holds the selection numbers (0 not selected, 1, 2, 3 ... in
    // the order of selection), `fibre` the fibre codes of the parts' lines.
    CPlanEdit(CVornakDocData& doc, std::vector<CCut>& partRects, std::span<const int> selected,
              std::span<const uint8_t> fibre, CUndoHistory& history, const CPlanEditValues& values);

    // Enabling rules.
    bool CanRotate() const { return HasTurnableSelection(m_plan, m_selected, m_fibre); }
    bool CanAlign() const { return SelectedPartCount(m_plan, m_selected) >= 2; }
    bool CanShift() const { return SelectedPartCount(m_plan, m_selected) >= 1; }
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }

    CPlanEditResult Rotate();
    CPlanEditResult AlignTop();
    CPlanEditResult AlignBottom();
    CPlanEditResult AlignLeft();
    CPlanEditResult AlignRight();
    CPlanEditResult CombineHorizontally();
    CPlanEditResult CombineVertically();
    CPlanEditResult ShiftUp();
    CPlanEditResult ShiftDown();
    CPlanEditResult ShiftLeft();
    CPlanEditResult ShiftRight();
    CPlanEditResult PlacingControl();
    CPlanEditResult Undo();
    CPlanEditResult Redo();

    // The frame every placing command shares: one undo group, each part
    // recorded and moved in index order, its rectangle rebuilt, the route
    // deleted, the parts marked changed.
    CPlanEditResult Apply(std::vector<CPartPlacement> moves);

private:
    int PartCount() const;
    bool IsSelected(int i) const;
    std::vector<int> Selected() const;
    std::vector<int> BySelectionNumber() const;
    CPartPlacement PlacementOf(int i) const;
    void RebuildRect(int i);
    CPlanEditResult Restored(const std::vector<int>& parts);
    CPlanEditResult Combine(bool horizontal);
    CPlanEditResult Shift(bool alongX, bool forward);

    CVornakDocData& m_doc;
    CCart& m_plan;
    std::vector<CCut>& m_partRects;
    std::span<const int> m_selected;
    std::span<const uint8_t> m_fibre;
    CUndoHistory& m_history;
    CPlanEditValues m_values;
};
