/*
 * Opens one plan of the order as private copies of its parts, rests and route, and writes them
 * back to the store when saved. Editing sets one change flag per kind of data; the save question,
 * the save itself and the closing dialogue read those flags to decide what to ask and what to
 * write. The plan check marks misplaced parts in the view and supplies the text that goes before
 * the question. If an order has taken one of the plan's rests, the document is view-only for its
 * whole life.
 */
#include "CVornakDocData.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "KPlatform.h"

namespace {

// Help context of a message box: the prompt base plus the string id.
constexpr int kHelpPromptBase = 0x30000;

// Exact comparison is enough for copies made from the same stored values; rectangles that differ
// in the last digit count as two rests.
bool SameRect(const CCut& a, const CCut& b)
{
    return a.m_fTop == b.m_fTop && a.m_fBottom == b.m_fBottom && a.m_fLeft == b.m_fLeft &&
           a.m_fRight == b.m_fRight;
}

// Asks string `id` after `text`, with Yes and No, a Help button and `icon`.
int AskAfter(const std::string& text, int id, MsgIcon icon, MsgButtons buttons = MsgButtons::YesNo)
{
    KMessage m;
    m.stringId = id;
    m.text = text + LoadStr(id);
    m.icon = icon;
    m.buttons = buttons;
    m.helpId = kHelpPromptBase + id;
    return Platform().ShowMessage(m);
}

} // namespace

// When the store has no such plan, m_plan keeps its default state. The view-only flag is worked
// out once here, so a rest taken later does not freeze a document that is already open.
CVornakDocData::CVornakDocData(IVornakDocStore& store, int plan) : m_nPlan(plan), m_store(store)
{
    if (const CCart* p = store.GetPlan(plan)) m_plan = *p;
    OpenRests();
    m_route = store.GetRoute(plan);
    m_bViewOnly = !CanChangeRests();
}

void CVornakDocData::OpenRests()
{
    // A save stores every rest once per sheet cut with the plan; the
    // copies collapse into one rectangle here.
    m_rests.clear();
    for (const CSheetWaste& w : m_store.GetRestsOfPlan(m_nPlan)) {
        // A rest is stored as corner and size but held as edges: Y 100, width 300, X 50 and length
        // 600 become top 400, bottom 100, left 50, right 650. SaveRests does the reverse.
        const CCut r(w.m_fY + w.m_fWidth, w.m_fY, w.m_fX, w.m_fX + w.m_fLength);
        if (std::none_of(m_rests.begin(), m_rests.end(), [&](const CCut& c) { return SameRect(c, r); }))
            m_rests.push_back(r);
    }
}

int CVornakDocData::QuerySaveChanges()
{
    // A changed parts count is saved without asking, so callers never get No or Cancel in that
    // case. The -1 below equals none of the button ids and passes through their tests as "nothing
    // to save".
    if (m_bPartsCountChanged) return IDYES;
    if (!HasEdits()) return -1;
    return KMessageBox(59015, MsgIcon::Question, MsgButtons::YesNoCancel, 0,
                       std::to_string(PlanNumber()) + LoadStr(206));
}

bool CVornakDocData::CheckPlan(std::string& message)
{
    const CPlanCheckResult r = CheckPlanParts(m_plan, m_rests);
    // Without a view (a closing window's document) nothing is reported: the
    // window has checked the plan before it closed.
    if (!m_pView) return false;
    m_pView->ClearSelection();
    // Entry i of the check result belongs to part i; zero means the part has no problem and stays
    // unselected.
    for (size_t i = 0; i < r.numbers.size(); ++i)
        if (r.numbers[i]) m_pView->SetSelected(static_cast<int>(i), r.numbers[i]);
    if (!r.Problems()) return false;
    // The text is appended, so callers start with an empty string and put their own question after
    // it.
    message += r.Message();
    m_pView->RepaintAll();
    return true;
}

bool CVornakDocData::OnSaveNestingPlan()
{
    // m_bChecked is set once the user has accepted the warning on closing, which spares a second
    // one here.
    if (!m_bChecked) {
        std::string text;
        if (CheckPlan(text) && AskAfter(text, 295, MsgIcon::Question) != IDYES) return false;
    }
    return SavePlan();
}

bool CVornakDocData::SaveBeforePrint(bool offerCancel)
{
    const int answer = QuerySaveChanges();
    if (answer == IDCANCEL) return false;
    if (answer != IDYES) return true;
    std::string text;
    if (CheckPlan(text)) {
        // Cancel stops the printing, while No prints without saving.
        const int go = AskAfter(text, 295, MsgIcon::Question, offerCancel ? MsgButtons::YesNoCancel : MsgButtons::YesNo);
        if (go == IDCANCEL) return false;
        if (go != IDYES) return true;
    }
    SavePlan();
    return true;
}

bool CVornakDocData::SavePlan()
{
    // A view-only plan is never written: its rests belong to another order.
    if (m_bViewOnly) return true;
    bool ok = true;
    // SaveParts stands before "&& ok", and SaveRests likewise below, so a failed write does not
    // keep the later ones from being tried.
    if (m_bPartsChanged || m_bPartsCountChanged) ok = SaveParts() && ok;
    if (m_bRouteChanged) {
        m_store.StoreRoute(m_nPlan, m_route);
        m_bRouteChanged = 0;
    }
    if (m_bRestsChanged) ok = SaveRests() && ok;
    if (!ok) KMessageBox(59300, MsgIcon::Exclamation);
    return ok;
}

bool CVornakDocData::SaveParts()
{
    const bool orderWritten = m_store.WriteOrder();
    // The cut length is part of the plan record and depends on the route, so it is worked out from
    // the current route before the plan is written.
    m_plan.m_fCutLength = m_store.CalcCutLength(m_plan, m_route);
    const bool planWritten = m_store.WritePlan(m_nPlan, m_plan);
    // Both writes are tried even if the first fails. The flags then stay set, and the next save
    // repeats both.
    if (!orderWritten || !planWritten) return false;
    m_bPartsChanged = m_bPartsCountChanged = 0;
    return true;
}

bool CVornakDocData::SaveRests()
{
    std::vector<CSheetWaste> stored;
    const std::string order = m_store.GetOrderName();
    // Each sheet cut yields its own set of rests: 3 sheets with 2 rectangles give 6 records of
    // amount 1. An empty m_rests gives an empty list, which removes the plan's stored rests.
    for (int sheet = 0; sheet < m_plan.m_nAmount; ++sheet)
        for (const CCut& r : m_rests) {
            CSheetWaste w;
            w.m_fLength = r.m_fRight - r.m_fLeft;
            w.m_fWidth = r.m_fTop - r.m_fBottom;
            w.m_fThick = m_plan.m_fThick;
            w.m_nFibre = m_plan.m_nFibre;
            w.m_nMaterial = m_plan.m_nMaterial;
            w.m_nAmount = 1;
            w.m_nNumber = 0;  // the database gives the next free number
            w.m_nCart = m_nPlan;
            w.m_szOrder = order;
            w.m_fY = r.m_fBottom;
            w.m_fX = r.m_fLeft;
            stored.push_back(w);
        }
    if (!m_store.ReplaceRestsOfPlan(m_nPlan, stored)) return false;
    m_bRestsChanged = 0;
    return true;
}

bool CVornakDocData::CanChangeRests() const
{
    return RestsTakenBy().empty();
}

std::string CVornakDocData::RestsTakenBy() const
{
    for (const CSheetWaste& w : m_store.GetRestsOfPlan(m_nPlan))
        if (!w.m_szOrderUse.empty()) return w.m_szOrderUse;
    return {};
}

// An id that is not listed counts as harmless, as the save command 32790 does, so a new editing
// command has to be added here.
bool CVornakDocData::ChangesPlan(int commandId)
{
    static constexpr std::array kChanging = {
        32833, 32898, 32859, 32912, 32911,                // rests
        32906, 32908, 32909, 32910,                       // cutting route
        32799, 32813, 32814, 32817, 32818, 32821, 32822,  // rotate, align, combine
        32842, 32846, 32847, 32845,                       // shifts
        32865, 32807,                                     // part properties, remove
        0xE125, 0xE12B, 0xE12C,                           // paste, undo, redo
    };
    return std::find(kChanging.begin(), kChanging.end(), commandId) != kChanging.end();
}

std::string CVornakDocData::OpenedPlansText() const
{
    return OpenedPlansText(m_nPlan);
}

std::string CVornakDocData::OpenedPlansText(int plan)
{
    char number[16];
    // Plan index 4 gives a space and then "  5"; the fixed width keeps numbers up to 999 aligned.
    std::snprintf(number, sizeof number, " %3d", plan + 1);
    return LoadStr(59015) + number;
}

bool CVornakDocData::AskCloseDespiteProblems()
{
    std::string text;
    if (!CheckPlan(text)) return true;
    if (AskAfter(text, 296, MsgIcon::Information) != IDYES) return false;
    m_bChecked = 1;
    return true;
}

bool CVornakDocData::AskCloseEmpty() const
{
    if (m_plan.m_nAmDtl >= 1) return true;
    KMessage m;
    m.stringId = 207;
    m.text = LoadStr(59015) + " " + std::to_string(PlanNumber()) + " " + LoadStr(207);
    m.caption = LoadStr(59051);
    m.icon = MsgIcon::Question;
    m.buttons = MsgButtons::YesNo;
    return Platform().ShowMessage(m) == IDYES;
}

// Calls the check directly and not through CheckPlan, so the selection stays untouched and a
// missing view does not hide problems.
bool CVornakDocData::ClosesQuietly() const
{
    return !m_bPartsCountChanged && !HasEdits() && m_plan.m_nAmDtl >= 1 &&
           !CheckPlanParts(m_plan, m_rests).Problems();
}

bool CVornakDocData::QueryClose()
{
    const uint8_t checkedBefore = m_bChecked;
    // An abandoned close leaves the document as it found it: the edits and
    // the need to check the plan on the next save.
    auto keepOpen = [&] {
        m_bChecked = checkedBefore;
        return false;
    };
    if (!AskCloseDespiteProblems()) return keepOpen();
    const int answer = QuerySaveChanges();
    if (answer == IDCANCEL) return keepOpen();
    if (!AskCloseEmpty()) return keepOpen();
    // Edits are dropped only after the last question, because a No there must still find them in
    // place. The parts count flag needs no reset: when it is set, the answer above is Yes.
    if (answer == IDNO) DiscardEdits();
    if (HasChanges() && !SavePlan()) return keepOpen();
    return true;
}
