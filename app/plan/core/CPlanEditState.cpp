/*
 * Holds the editing state of one plan and lends it to the objects that work on it. SyncParts
 * derives the rectangles and fibre codes from the plan and its order lines, and has to run again
 * when either changes without going through those objects. Editor, Clipboard, Mouse and Parts all
 * pass on the same rectangles, selection, fibre codes and undo history, so they act on one shared
 * state.
 */
#include "CPlanEditState.h"

#include <algorithm>

#include "CPartClip.h"
#include "CPartProperties.h"
#include "CPlanEdit.h"
#include "CPlanMouse.h"
#include "CVornakDocStore.h"
#include "CommandTable.h"

void CPlanEditState::SyncParts(const CCart& plan, const IVornakDocStore& store)
{
    const int count = std::clamp(static_cast<int>(plan.m_nAmDtl), 0, CCart::kMaxDtl);
    m_partRects.clear();
    for (int i = 0; i < count; ++i) {
        const CDtl& d = plan.m_dtl[static_cast<size_t>(i)];
        // CCut takes top, bottom, left and right in that order.
        m_partRects.emplace_back(d.m_fY + d.m_fWidth, d.m_fY, d.m_fX, d.m_fX + d.m_fLength);
        const COrder* line = store.GetOrderLine(d.m_nId);
        // Without an order line the code is 0, which HasTurnableSelection does not accept, so the
        // part cannot be rotated. Codes beyond the plan's count keep old values, and the enabling
        // rules stop at that count.
        m_byFibre[static_cast<size_t>(i)] = line ? line->m_byFibre : 0;
    }
}

int CPlanEditState::GetSelected(int part) const
{
    return part >= 0 && part < CCart::kMaxDtl ? m_bySelected[static_cast<size_t>(part)] : 0;
}

void CPlanEditState::SetSelected(int part, int number)
{
    if (part >= 0 && part < CCart::kMaxDtl) m_bySelected[static_cast<size_t>(part)] = number;
}

int CPlanEditState::SelectedCount(const CCart& plan) const { return SelectedPartCount(plan, m_bySelected); }

int CPlanEditState::SingleSelected(const CCart& plan) const
{
    if (SelectedCount(plan) != 1) return -1;
    const int count = std::clamp(static_cast<int>(plan.m_nAmDtl), 0, CCart::kMaxDtl);
    // SelectedCount looked at the same range, so exactly one entry is above 0 here.
    for (int i = 0; i < count; ++i)
        if (m_bySelected[static_cast<size_t>(i)] > 0) return i;
    return -1;
}

bool CPlanEditState::IsEnabled(int id, const CCart& plan) const
{
    namespace C = CommandId;
    switch (id) {
    case C::Rotate: return HasTurnableSelection(plan, m_bySelected, m_byFibre);
    case C::AlignTop: case C::AlignBottom: case C::AlignLeft: case C::AlignRight:
    case C::CombineVertically: case C::CombineHorizontally:
        return SelectedCount(plan) >= 2;
    case C::ShiftUp: case C::ShiftDown: case C::ShiftLeft: case C::ShiftRight: return SelectedCount(plan) >= 1;
    case C::EditUndo: return m_undo.CanUndo();
    case C::EditRedo: return m_undo.CanRedo();
    case C::RemoveParts: return CanRemoveParts(plan, m_bySelected);
    case C::PartProperties: return SelectedCount(plan) == 1;
    default: return false;
    }
}

CPlanEdit CPlanEditState::Editor(CVornakDocData& doc, const CPlanEditValues& values)
{
    // The editor refers to this object's members and must not outlive it.
    return CPlanEdit(doc, m_partRects, m_bySelected, m_byFibre, m_undo, values);
}

CPartClip CPlanEditState::Clipboard(CVornakDocData& doc, IPartClipOrder& order)
{
    return CPartClip(doc, m_partRects, m_bySelected, m_byFibre, m_undo, order);
}

std::unique_ptr<CPlanMouse> CPlanEditState::Mouse(CVornakDocData& doc, CPlanGeometry& geo, CMouseInterface& mouse,
                                                  IPlanMouseHost& host)
{
    return std::make_unique<CPlanMouse>(doc, geo, mouse, m_partRects, m_bySelected, m_byFibre, m_undo, host);
}

CPlanWindowParts CPlanEditState::Parts(CVornakDocData& doc) { return {&doc, &m_partRects, m_byFibre, &m_undo}; }
