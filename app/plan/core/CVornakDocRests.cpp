// The rest and cutting-route commands of the plan document.
#include <algorithm>

#include "CDataBase.h"
#include "CPlanRests.h"
#include "CVornakDocData.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

namespace {

constexpr int kHelpPromptBase = 0x30000;

int AskYesNo(int stringId, const std::string& text)
{
    KMessage m;
    m.stringId = stringId;
    m.text = text;
    m.caption = LoadStr(StrId::EditingNestingPlans);
    m.icon = MsgIcon::Question;
    m.buttons = MsgButtons::YesNo;
    return Platform().ShowMessage(m);
}

// Runs `body` with the route display option as it was before.
template <typename F>
void KeepingRouteView(F body)
{
    // Computing a route switches its display on; a route needed only as a step towards the rests
    // should not change what the user sees. Without a database there is nothing to restore.
    const int32_t marView = pDB ? pDB->m_bMarView : 0;
    body();
    if (pDB) pDB->m_bMarView = marView;
}

} // namespace

void CVornakDocData::RepaintViews() const
{
    if (m_pView) m_pView->RepaintAll();
}

// ---- rests ----

bool CVornakDocData::OnUpdateCalculateRests() const
{
    return pDB && pDB->m_bWasteSave && CanChangeRests();
}

// Replaces the whole list. The old rests are cleared first for a second reason too:
// OnCalculateRoute asks about existing rests, and with none left it neither opens the dialog nor
// calls back here.
void CVornakDocData::OnCalculateRests()
{
    // The list the user saw goes, and the stored rests with it on save.
    const bool hadRests = !m_rests.empty();
    m_rests.clear();
    if (hadRests) {
        m_bRestsChanged = 1;
        RepaintViews();
    }
    if (m_plan.m_nAmDtl <= 0 || !pDB) return;
    if (m_route.empty()) KeepingRouteView([this] { OnCalculateRoute(); });
    const CCuttingValues cutting = pDB->LoadCuttingValues(m_plan.m_nMaterial);
    m_rests = CalcRests(m_plan, m_route, CRestValues::FromParams(*pDB, cutting));
    if (m_rests.empty()) return;
    m_bRestsChanged = 1;
    pDB->m_bWasteView = 1;
    RepaintViews();
}

// Adds to the list where OnCalculateRests replaces it. The change flag is set only when a
// rectangle was found, so a click without a result causes no save question.
bool CVornakDocData::CalcRestsInArea(int x, int y)
{
    if (!pDB) return false;
    const std::optional<CCut> rest = CalcRestInArea(m_plan, m_rests, x, y, CRestValues::FromParams(*pDB, pDB->CuttingValuesOf(m_plan.m_nMaterial)));
    if (!rest) return false;
    m_bRestsChanged = 1;
    m_rests.push_back(*rest);
    RepaintViews();
    return true;
}

// The box offers only Yes and No, so any answer other than No counts as consent.
bool CVornakDocData::AskDeleteRests()
{
    return AskYesNo(StrId::MsgDeleteRests,
                    LoadStr(StrId::MsgDeleteRests) + "\n" + LoadStr(StrId::MsgCannotUndo)) != IDNO;
}

// The commands for all windows pass quiet because they have asked already. An empty list returns
// before the flag is set, so nothing needs saving.
void CVornakDocData::DeleteRests(bool quiet)
{
    if (!quiet && !AskDeleteRests()) return;
    if (m_rests.empty()) return;
    m_rests.clear();
    m_bRestsChanged = 1;
    RepaintViews();
}

// ---- cutting route ----

bool CVornakDocData::OnCalculateRoute()
{
    std::string problems;
    if (CheckPlan(problems)) {
        KMessage m;
        m.stringId = StrId::MsgNoCuttingRoute;
        m.text = problems + LoadStr(StrId::MsgNoCuttingRoute);
        m.icon = MsgIcon::Information;
        m.helpId = kHelpPromptBase + StrId::MsgNoCuttingRoute;
        Platform().ShowMessage(m);
        return false;
    }
    // 1 means the route alone; only the dialog can change it to 0, which also computes the rests.
    int choice = 1;
    if (!m_rests.empty()) {
        // The dialog takes the place of the question.
        if (!m_pChooser || !m_pChooser->ChooseRecalcRoute(std::to_string(PlanNumber()), choice)) return false;
        // Both choices drop the old rests. They stay dropped even if no route comes out below, and
        // the flag carries that to the save.
        m_rests.clear();
        m_bRestsChanged = 1;
    } else if (!m_route.empty()) {
        const std::string question = LoadStr(StrId::CuttingPlanFor) + " " + std::to_string(PlanNumber()) + LoadStr(StrId::MsgRecalculate);
        if (AskYesNo(StrId::CuttingPlanFor, question) == IDNO) return false;
    }
    // Remembered before the clearing, to tell a lost route from one that never existed.
    const bool hadRoute = !m_route.empty();
    m_route.clear();
    // Without parts or a database the route stays empty, and the branches below deal with that.
    if (m_plan.m_nAmDtl > 0 && pDB) m_plan.CalcMar(pDB->LoadCuttingValues(m_plan.m_nMaterial), &m_route);
    if (!m_route.empty()) {
        m_bRouteChanged = 1;
        if (pDB) pDB->m_bMarView = 1;
        RepaintViews();
        // The rests are empty and the route is filled by now, so this call goes straight to the
        // calculation and does not return here.
        if (choice == 0) OnCalculateRests();
    } else if (hadRoute) {
        // The old route is gone: the save must say so.
        m_bRouteChanged = 1;
        RepaintViews();
    } else if (m_bRestsChanged) {
        // No route before or after, but the rests may have just been cleared and must vanish from
        // the screen.
        RepaintViews();
    }
    return true;
}

bool CVornakDocData::AskDeleteRoute()
{
    return AskYesNo(StrId::MsgDeleteCuttingPlan, LoadStr(StrId::MsgDeleteCuttingPlan)) != IDNO;
}

// Follows the same pattern as DeleteRests: an empty route leaves the flag alone.
void CVornakDocData::DeleteRoute(bool quiet)
{
    if (!quiet && !AskDeleteRoute()) return;
    if (m_route.empty()) return;
    m_route.clear();
    RepaintViews();
    m_bRouteChanged = 1;
}

// ---- all plan windows ----

void CVornakDocData::OnCalculateRestsAll(const std::vector<CVornakDocData*>& docs)
{
    // The test is made per document, since a plan with taken rests may stand among others that are
    // free.
    for (CVornakDocData* d : docs)
        if (d->OnUpdateCalculateRests()) d->OnCalculateRests();
}

// One question covers all plans, hence the quiet deletion; plans whose rests are taken are
// skipped.
void CVornakDocData::OnDeleteRestsAll(const std::vector<CVornakDocData*>& docs)
{
    if (docs.empty() || !AskDeleteRests()) return;
    for (CVornakDocData* d : docs)
        if (d->CanChangeRests()) d->DeleteRests(true);
}

// Each plan runs its own check and its own questions here, and a refusal in one does not stop the
// rest.
void CVornakDocData::OnCalculateRouteAll(const std::vector<CVornakDocData*>& docs)
{
    for (CVornakDocData* d : docs)
        if (d->OnUpdateCalculateRoute()) d->OnCalculateRoute();
}

// Taken rests protect the route as well, so the same test decides here as for deleting rests.
void CVornakDocData::OnDeleteRouteAll(const std::vector<CVornakDocData*>& docs)
{
    if (docs.empty() || !AskDeleteRoute()) return;
    for (CVornakDocData* d : docs)
        if (d->CanChangeRests()) d->DeleteRoute(true);
}

bool CVornakDocData::AnyRests(const std::vector<CVornakDocData*>& docs)
{
    return std::any_of(docs.begin(), docs.end(), [](const CVornakDocData* d) { return !d->m_rests.empty(); });
}

bool CVornakDocData::AnyRoute(const std::vector<CVornakDocData*>& docs)
{
    return std::any_of(docs.begin(), docs.end(), [](const CVornakDocData* d) { return !d->m_route.empty(); });
}
