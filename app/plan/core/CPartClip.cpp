/*
 * Moves parts between the open plan and the order's clipboard, which holds one order-line index
 * per copy. A part on a plan of several sheets stands for that many copies, so both commands count
 * in whole sets and adjust the lines' remaining quantities to match. Part data, selection, fibre
 * and rectangles lie in parallel arrays under the same index and must be changed together. A
 * command that alters the plan ends in Store, which refreshes the utilisation, drops the route and
 * writes the order.
 */
#include "CPartClip.h"
#include "CPlanGeometry.h"
#include "RcrStringIds.h"

#include <algorithm>
#include <optional>

#include "KCaptionMessage.h"
#include "KPlatform.h"
#include "CVornakDocData.h"

namespace {

// Thickness must match exactly. A plan with m_nFibre 1 takes only lines with m_byFibre 3; other
// plans take only the remaining lines.
bool LineFitsPlan(const COrder& line, const CCart& plan)
{
    if (line.m_fThick != plan.m_fThick) return false;
    if (line.m_nMaterial != plan.m_nMaterial) return false;
    const bool withoutFibre = line.m_byFibre == 3;
    return plan.m_nFibre == 1 ? withoutFibre : !withoutFibre;
}

// Sets list and count together, so that they cannot disagree.
void SetClip(RClip& clip, std::vector<uint16_t> entries)
{
    clip.m_arIndex = std::move(entries);
    clip.m_nCount = static_cast<int>(clip.m_arIndex.size());
}

void TellNotPasted(int count)
{
    std::string text = LoadStr(StrId::NotPasted);
    const size_t at = text.find("%d");
    // A text without the placeholder is shown without the number.
    if (at != std::string::npos) text.replace(at, 2, std::to_string(count));
    const int last = count % 10;
    text += LoadStr(last == 1 ? StrId::NotPastedEnd1 : (last >= 2 && last <= 4) ? StrId::NotPastedEnd2 : StrId::NotPastedEndMany);
    KMessage m;
    m.stringId = StrId::NotPasted;
    m.text = text;
    m.caption = LoadStr(StrId::EditingNestingPlans);
    m.icon = MsgIcon::Information;
    Platform().ShowMessage(m);
}

} // namespace

// Keeps at most as many entries of a line as the order still lacks: with 2 remaining, three
// entries of that line become two. Entries of lines that do not exist go as well.
bool DropStaleClipEntries(RClip& clip, const std::vector<COrder>& lines)
{
    std::vector<int> taken(lines.size(), 0);
    std::vector<uint16_t> kept;
    for (uint16_t index : clip.m_arIndex) {
        if (index >= lines.size()) continue;
        if (taken[index] >= std::max(0, static_cast<int>(lines[index].m_nAmRemain))) continue;
        ++taken[index];
        kept.push_back(index);
    }
    // A stored count that disagreed with the list also reports a change.
    const bool dropped = kept.size() != clip.m_arIndex.size() || clip.m_nCount != static_cast<int>(kept.size());
    SetClip(clip, std::move(kept));
    return dropped;
}

void RecalcPlanUse(CCart& plan, const IPartClipOrder& order)
{
    float area = 0, used = 0;
    plan.CalcSquareDtl(area, used);
    // The area to divide by comes from the order, which may differ from length times width; zero
    // gives a utilisation of 0 instead of a division by zero.
    const float sheet = order.SheetArea(plan.m_fLength * plan.m_fWidth);
    plan.m_fUse = sheet > 0 ? 100.0f * used / sheet : 0.0f;
}

// The spans are views of the caller's arrays, which must outlive this object.
CPartClip::CPartClip(CVornakDocData& doc, std::vector<CCut>& partRects, std::span<int> selected,
                     std::span<uint8_t> fibre, CUndoHistory& history, IPartClipOrder& order)
    : m_doc(doc), m_plan(doc.m_plan), m_partRects(partRects), m_selected(selected), m_fibre(fibre),
      m_history(history), m_order(order)
{
}

// Bounded by the shorter of the two spans, so an index below this count is valid in both.
int CPartClip::PartCount() const
{
    const int n = std::clamp(m_plan.m_nAmDtl, 0, CCart::kMaxDtl);
    return std::min({n, static_cast<int>(m_selected.size()), static_cast<int>(m_fibre.size())});
}

bool CanRemoveParts(const CCart& plan, std::span<const int> selected)
{
    return SelectedPartCount(plan, selected) >= 1;
}

bool CanPasteParts(const CCart& plan, const RClip& clip)
{
    return !clip.m_arIndex.empty() && plan.m_nAmDtl < CCart::kMaxDtl;
}

bool CPartClip::CanRemove() const { return m_doc.CanEdit() && CanRemoveParts(m_plan, m_selected); }

bool CPartClip::CanPaste() const { return m_doc.CanEdit() && CanPasteParts(m_plan, m_order.Clip()); }

// Overwrites slot `to`. The selection flag moves along, so RemoveParts can still judge the part in
// its new place.
void CPartClip::MovePart(int from, int to)
{
    const size_t f = static_cast<size_t>(from), t = static_cast<size_t>(to);
    m_selected[t] = m_selected[f];
    m_fibre[t] = m_fibre[f];
    if (f < m_partRects.size() && t < m_partRects.size()) m_partRects[t] = m_partRects[f];
    m_plan.m_dtl[t] = m_plan.m_dtl[f];
    m_selected[f] = 0;
}

// The caller must have set the new part count already. The utilisation is worked out before the
// plan is copied into the order's list, so that the written plan carries it.
void CPartClip::Store(CPlanEditResult& result)
{
    m_doc.m_bPartsCountChanged = 1;
    RecalcPlanUse(m_plan, m_order);
    // The route was made for the former set of parts and no longer fits it.
    if (!m_doc.m_route.empty()) {
        m_doc.m_route.clear();
        m_doc.m_bRouteChanged = 1;
        result.repaintAll = true;
    }
    std::vector<CCart>& plans = m_order.Plans();
    if (m_doc.m_nPlan >= 0 && m_doc.m_nPlan < static_cast<int>(plans.size())) plans[static_cast<size_t>(m_doc.m_nPlan)] = m_plan;
    m_order.WriteOrderAndPlans();
    result.changed = true;
}

CPlanEditResult CPartClip::RemoveParts()
{
    CPlanEditResult result;
    if (!CanRemove()) return result;
    if (KMessageBoxCaption(StrId::RemoveQuestion, StrId::EditingNestingPlans, MsgIcon::Question, MsgButtons::YesNo, 0,
                           "\n" + LoadStr(StrId::MsgCannotUndo)) != IDYES)
        return result;

    RClip& clip = m_order.Clip();
    // The former clipboard is lost, but only once the user has said Yes.
    clip.ClearClip();
    std::vector<COrder>& lines = m_order.Lines();
    // On a plan of 3 sheets each removed part gives 3 copies back to its line and 3 entries to the
    // clipboard.
    const int k = std::max(0, static_cast<int>(m_plan.m_nAmount));
    int n = PartCount();
    // The last part fills each gap and i stays, so the part moved in is tested too. Of A B C D
    // with A and D selected, D moves to the front, is removed in turn, and C takes its place: C B
    // remain.
    for (int i = 0; i < n;) {
        if (m_selected[static_cast<size_t>(i)] <= 0) {
            ++i;
            continue;
        }
        const int line = m_plan.m_dtl[static_cast<size_t>(i)].m_nId;
        // A part of no line of this order leaves the plan without a copy in
        // the clipboard: nothing could lay it again.
        if (line >= 0 && line < static_cast<int>(lines.size()) && line <= 0xFFFF) {
            lines[static_cast<size_t>(line)].m_nAmRemain += k;
            clip.m_arIndex.insert(clip.m_arIndex.end(), static_cast<size_t>(k), static_cast<uint16_t>(line));
        }
        // Undo steps that name the removed part have lost their object, so the whole history goes.
        // Otherwise RenamePart below lets the steps follow the part that changes its index.
        if (m_history.NamesPart(i)) m_history.Clear();
        --n;
        if (i < n) {
            MovePart(n, i);
            m_history.RenamePart(n, i);
        } else {
            m_selected[static_cast<size_t>(i)] = 0;
        }
    }
    clip.m_nCount = static_cast<int>(clip.m_arIndex.size());
    // Only ever shortened, as the caller's list may hold fewer rectangles than there are parts.
    if (m_partRects.size() > static_cast<size_t>(n)) m_partRects.resize(static_cast<size_t>(n));
    m_plan.m_nAmDtl = n;
    std::fill(m_selected.begin(), m_selected.end(), 0);
    result.repaintAll = true;
    Store(result);
    return result;
}

CPlanEditResult CPartClip::Paste()
{
    CPlanEditResult result;
    if (!CanPaste()) return result;
    RClip& clip = m_order.Clip();
    std::vector<COrder>& lines = m_order.Lines();
    // Counted before stale entries go, so that these too are reported as not pasted.
    const int asked = static_cast<int>(clip.m_arIndex.size());
    // Only copies that the order still lacks can be laid.
    DropStaleClipEntries(clip, lines);
    const std::vector<uint16_t>& entries = clip.m_arIndex;

    const int b = std::max(1, static_cast<int>(m_plan.m_nAmount));
    int a = std::clamp(m_plan.m_nAmDtl, 0, CCart::kMaxDtl);
    // A twentieth of the shorter side: 50 on a sheet of 2000 x 1000.
    const float step = std::min(m_plan.m_fWidth, m_plan.m_fLength) / 20.0f;
    float y = 0;

    // One candidate per b copies of a line; the copies short of b stay.
    std::vector<uint16_t> candidates;
    std::vector<uint16_t> work;
    if (b == 1) {
        candidates = entries;
    } else {
        // For b = 2 and entries 5 7 5 5, the first two 5s make one candidate, while 7 and the last
        // 5 go to work, the clipboard to be.
        std::vector<bool> used(entries.size(), false);
        for (size_t i = 0; i < entries.size(); ++i) {
            if (used[i]) continue;
            std::vector<size_t> same;
            for (size_t j = i; j < entries.size() && static_cast<int>(same.size()) < b; ++j)
                if (!used[j] && entries[j] == entries[i]) same.push_back(j);
            if (static_cast<int>(same.size()) < b) continue;
            for (size_t j : same) used[j] = true;
            candidates.push_back(entries[i]);
        }
        for (size_t i = 0; i < entries.size(); ++i)
            if (!used[i]) work.push_back(entries[i]);
    }

    // A candidate that is not laid returns all of its b copies.
    auto keep = [&](uint16_t line) { work.insert(work.end(), static_cast<size_t>(b), line); };
    int laid = 0;
    int number = 0;
    bool full = false;
    for (uint16_t index : candidates) {
        COrder& line = lines[index];
        // The remaining quantity is tested anew each time, because earlier candidates of the same
        // line have lowered it.
        if (!LineFitsPlan(line, m_plan) || line.m_nAmRemain < b || full) {
            keep(index);
            continue;
        }
        // Tested after the fit, so the message appears only when a part that would fit finds no
        // room; the flag keeps it to one message.
        if (a >= CCart::kMaxDtl) {
            KMessageBoxCaption(StrId::PlanFull, StrId::EditingNestingPlans, MsgIcon::Information);
            full = true;
            keep(index);
            continue;
        }
        CDtl& d = m_plan.m_dtl[static_cast<size_t>(a)];
        d = CDtl();
        // New parts start one step left of the sheet's edge, each a step higher than the last: at
        // y 0, 50, 100 for a step of 50.
        d.m_fX = -step;
        d.m_fY = y;
        d.m_nId = index;
        d.m_nStock = m_plan.m_nStock;
        // With m_byFibre 1 the sides are swapped: a line of 800 x 300 lies as 300 x 800.
        const bool across = line.m_byFibre == 1;
        d.m_fLength = across ? line.m_fWidth : line.m_fLength;
        d.m_fWidth = across ? line.m_fLength : line.m_fWidth;
        d.m_bRotate = line.m_byFibre >= 2 ? 1 : 0;
        const CCut rect = RectOf(d);
        if (m_partRects.size() < static_cast<size_t>(a + 1)) m_partRects.resize(static_cast<size_t>(a + 1));
        m_partRects[static_cast<size_t>(a)] = rect;
        ++number;
        // The numbers follow the order of laying; RemoveParts takes any value above 0 as selected.
        m_selected[static_cast<size_t>(a)] = number;
        m_fibre[static_cast<size_t>(a)] = line.m_byFibre;
        line.m_nAmRemain -= b;
        Unite(result.repaint, rect);
        ++a;
        ++laid;
        y += step;
    }

    // With b = 2, 5 entries and one part laid, 3 copies are reported.
    const int notPasted = asked - b * laid;
    if (notPasted > 0) TellNotPasted(notPasted);
    if (laid == 0) {
        // Nothing laid: the clipboard stays as it was, less what no longer
        // names a copy the order lacks.
        return result;
    }
    m_plan.m_nAmDtl = a;
    // The laid copies leave the clipboard here. `entries` refers to the list being replaced and
    // must not be read after this.
    SetClip(clip, std::move(work));
    Store(result);
    return result;
}
