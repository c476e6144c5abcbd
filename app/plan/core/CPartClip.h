#pragma once
// The part clipboard commands of a plan view without the window: Remove
// Part(s) (also Cut and Delete) takes the selected parts off the plan into
// the application's clipboard, Paste lays clipboard copies onto the plan.
// The remaining quantities of the order lines are the record of what still
// needs a place; both commands keep them in step and write the order and all
// plans at once (neither can be undone).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "CPlanEdit.h"
#include "CUndoHistory.h"
#include "RClip.h"
#include "Records.h"

class CVornakDocData;

// The current order as the clipboard commands see it: its lines, its plans
// (the stored copies, one per plan index), the clipboard and the writes.
class IPartClipOrder {
public:
    virtual ~IPartClipOrder() = default;
    virtual std::vector<COrder>& Lines() = 0;
    virtual std::vector<CCart>& Plans() = 0;
    virtual RClip& Clip() = 0;
    // The order's multiplicity and the quantity of an article (1 when the
    // order has no such article).
    virtual int OrderMultiplicity() const = 0;
    virtual int ArticleQuantity(const std::string& article) const = 0;
    // The sheet's area (length x width in length units) in the area unit.
    virtual float SheetArea(float lengthTimesWidth) const = 0;
    // The order and every plan written; false when a write failed (the
    // user has been told).
    virtual bool WriteOrderAndPlans() = 0;
};

// Clipboard entries that name no line of the current order, or more copies
// of a line than it has remaining, are dropped (order kept); true when any
// was. Used before the clipboard is read, so a stale index never is.
bool DropStaleClipEntries(RClip& clip, const std::vector<COrder>& lines);

// Enabling rules of Remove Part(s) and Paste (beside the plan being editable).
bool CanRemoveParts(const CCart& plan, std::span<const int> selected);
bool CanPasteParts(const CCart& plan, const RClip& clip);

// Plan utilisation in percent after its parts changed.
void RecalcPlanUse(CCart& plan, const IPartClipOrder& order);

class CPartClip {
public:
    CPartClip(CVornakDocData& doc, std::vector<CCut>& partRects, std::span<int> selected,
              std::span<uint8_t> fibre, CUndoHistory& history, IPartClipOrder& order);

    // Enabling rules.
    bool CanRemove() const;
    bool CanPaste() const;

    // Asks, then removes the selected parts. `changed` false when the user
    // said No or nothing was selected.
    CPlanEditResult RemoveParts();
    // Lays what fits; tells the user what did not.
    CPlanEditResult Paste();

private:
    int PartCount() const;
    void MovePart(int from, int to);
    void Store(CPlanEditResult& result);

    CVornakDocData& m_doc;
    CCart& m_plan;
    std::vector<CCut>& m_partRects;
    std::span<int> m_selected;
    std::span<uint8_t> m_fibre;
    CUndoHistory& m_history;
    IPartClipOrder& m_order;
};
