/*
 * Deletes the plans selected in the list from the order in memory. DoAction walks the rows and
 * asks CanDeletePlan about each selected one; DeletePlan then undoes the plan's effects on rests,
 * order lines, stock and routes. Plans, routes and rests are tied together by the plan index,
 * which shifts with every deletion, so the steps must keep their order and the list row must go
 * right after its plan.
 */
#include "CDeleteNestingPlans.h"
#include "RcrStringIds.h"

#include <algorithm>

#include "CDataBase.h"
#include "CVornakApp.h"
#include "KCaptionMessage.h"
#include "KPlatform.h"


// The first rest with a reservation decides, whichever order's name it carries.
bool CDeleteNestingPlans::CanDeletePlan(int plan, std::string* user) const
{
    std::vector<CSheetWaste> rests;
    pDB->GetWasteList(plan, rests);
    for (const CSheetWaste& rest : rests) {
        if (rest.m_szOrderUse.empty()) continue;
        if (user) *user = rest.m_szOrderUse;
        return false;
    }
    return true;
}

void CDeleteNestingPlans::DeletePlanRests(int plan)
{
    std::vector<CSheetWaste> rests;
    pDB->GetWasteList(plan, rests);
    // The loop runs over a local list, not over the catalogue it deletes from.
    for (const CSheetWaste& rest : rests) pDB->DeleteData(rest, true, false);
}

void CDeleteNestingPlans::ReturnPlanToStock(int plan)
{
    if (plan < 0 || plan >= static_cast<int>(m_app.m_plans.size())) return;
    const CCart& cart = m_app.m_plans[static_cast<size_t>(plan)];
    const int parts = std::clamp(cart.m_nAmDtl, 0, CCart::kMaxDtl);
    for (int d = 0; d < parts; ++d) {
        const int line = cart.m_dtl[static_cast<size_t>(d)].m_nId;
        // Each placed part stands for one copy per sheet: two parts of a line on a plan of 3
        // sheets give 6 back.
        if (line >= 0 && line < m_app.GetOrderPartCount())
            m_app.m_orderParts[static_cast<size_t>(line)].m_nAmRemain += cart.m_nAmount;
    }
    const CSheet board(cart.m_fLength, cart.m_fWidth, cart.m_fThick, cart.m_nFibre, cart.m_nMaterial,
                       cart.m_nAmount);
    if (cart.m_bWaste) {
        // The rest this order reserved for the plan becomes free again.
        for (const CSheetWaste& entry : pDB->m_arWaste) {
            if (entry.m_szOrderUse != m_app.m_strOrderName || !(static_cast<const CSheet&>(entry) == board)) continue;
            CSheetWaste rest = entry;
            rest.m_szOrderUse.clear();
            pDB->AddData(rest, false);
            // One plan frees one rest, even when the order reserved several alike.
            break;
        }
    } else {
        pDB->AddData(board, false);
    }
    --m_app.m_orderInfo.m_nAmCart;
    // The erase comes last because cart refers into this vector.
    m_app.m_plans.erase(m_app.m_plans.begin() + plan);
}

void CDeleteNestingPlans::DeletePlan(int plan)
{
    // Rests are looked up by plan index, so they go first, while the index still means this plan.
    DeletePlanRests(plan);
    pDB->MoveIndexCartInWaste(plan);
    ReturnPlanToStock(plan);
    // Routes have their own range check, as there may be fewer of them than plans.
    if (plan >= 0 && plan < static_cast<int>(m_app.m_routes.size()))
        m_app.m_routes.erase(m_app.m_routes.begin() + plan);
}

int CDeleteNestingPlans::DoAction(CNestingPlanList& rows, std::vector<bool>& selected)
{
    m_bConfirmed = KMessageBoxCaption(StrId::AskDelete, StrId::DeleteNestingPlanCaption, MsgIcon::Question, MsgButtons::YesNo) == IDYES;
    if (!m_bConfirmed) return -1;
    // Each deletion lowers this count by one, so it has to start from the real number of plans.
    m_app.m_orderInfo.m_nAmCart = static_cast<int32_t>(m_app.m_plans.size());
    selected.resize(static_cast<size_t>(rows.RowCount()), false);
    bool lastRefused = false;
    int lastDeletedRow = -1;
    // After a deletion i stays put, because the next row has moved into its place.
    for (int i = 0; i < rows.RowCount();) {
        if (!selected[static_cast<size_t>(i)]) {
            ++i;
            continue;
        }
        const int plan = rows.PlanOfRow(i);
        std::string user;
        if (!CanDeletePlan(plan, &user)) {
            // Refusals in a row give one message; only a deletion in between lets the next refusal
            // speak again.
            if (!lastRefused) {
                const std::string text = LoadStr(StrId::RestsUsed) + user + LoadStr(StrId::CannotDelete);
                KMessage message{StrId::RestsUsed, text, LoadStr(StrId::DeleteNestingPlanCaption), MsgIcon::Exclamation, MsgButtons::Ok, 0};
                Platform().ShowMessage(message);
            }
            lastRefused = true;
            ++i;
            continue;
        }
        lastRefused = false;
        DeletePlan(plan);
        rows.RemoveRowOfDeletedPlan(i);
        selected.erase(selected.begin() + i);
        lastDeletedRow = i;
        ++m_nDeleted;
    }
    if (rows.RowCount() == 0) return -1;
    if (lastDeletedRow < 0) return 0;
    // The row above the last deleted one: 3 after row 4, and 0 after row 0.
    return std::max(0, lastDeletedRow - 1);
}
