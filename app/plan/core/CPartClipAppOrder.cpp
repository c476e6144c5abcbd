/*
 * Gives the clipboard commands references to the application's own lines, plans and clipboard, so
 * edits take effect there before WriteOrderAndPlans stores them.
 */
#include "CPartClipAppOrder.h"

#include "CDataBase.h"
#include "CVornakApp.h"
#include "korvbzf.h"

std::vector<COrder>& CPartClipAppOrder::Lines() { return m_app->m_orderParts; }
std::vector<CCart>& CPartClipAppOrder::Plans() { return m_app->m_plans; }
RClip& CPartClipAppOrder::Clip() { return m_app->m_clip; }

// An amount of 0 or less counts as 1.
int CPartClipAppOrder::OrderMultiplicity() const { return std::max(1, static_cast<int>(m_app->m_orderInfo.m_nAmount)); }

int CPartClipAppOrder::ArticleQuantity(const std::string& article) const
{
    // The first match wins; its amount is returned unclamped, even 0.
    for (const CManufactured& a : m_app->m_articles)
        if (a.m_szName == article) return a.m_nAmount;
    return 1;
}

float CPartClipAppOrder::SheetArea(float lengthTimesWidth) const
{
    return ConvertUnit(lengthTimesWidth, m_db->m_nUnits, m_db->m_nUnits, m_db->m_nUnitSize, m_db->m_nUnitSquare,
                       kKindArea);
}

bool CPartClipAppOrder::WriteOrderAndPlans()
{
    // Both writes run before the results combine, so a failed order write does not skip the plans.
    const bool order = m_app->WriteOrder();
    const bool plans = m_db->WriteCart(m_app->m_plans) != 0;
    return order && plans;
}
