/*
 * Serves plans, routes and order lines by zero-based index from the lists the app holds in memory.
 * An index outside a list gives null, an empty route or false. The pointers lead into the app's
 * vectors, so they hold only until those are resized.
 */
#include "CVornakDocAppStore.h"

#include "CVornakApp.h"

namespace {

template <class T>
bool InRange(const std::vector<T>& v, int i)
{
    return i >= 0 && i < static_cast<int>(v.size());
}

} // namespace

CVornakDocAppStore::CVornakDocAppStore(CVornakApp* app, CDataBase* db) : CVornakDocDbStore(db), m_app(app) {}

const CCart* CVornakDocAppStore::GetPlan(int i) const
{
    return InRange(m_app->m_plans, i) ? &m_app->m_plans[i] : nullptr;
}

std::vector<CCut> CVornakDocAppStore::GetRoute(int i) const
{
    return InRange(m_app->m_routes, i) ? m_app->m_routes[i] : std::vector<CCut>{};
}

const COrder* CVornakDocAppStore::GetOrderLine(int i) const
{
    return InRange(m_app->m_orderParts, i) ? &m_app->m_orderParts[i] : nullptr;
}

bool CVornakDocAppStore::WriteOrder() { return m_app->WriteOrder(); }

bool CVornakDocAppStore::WritePlan(int i, const CCart& plan)
{
    if (!InRange(m_app->m_plans, i)) return false;
    m_app->m_plans[i] = plan;
    return WritePlanRecord(i, plan);
}

void CVornakDocAppStore::StoreRoute(int i, const std::vector<CCut>& route)
{
    if (i < 0) return;
    // Storing route 4 when 2 exist grows the list to 5 and leaves routes 2 and 3 empty.
    if (static_cast<int>(m_app->m_routes.size()) <= i) m_app->m_routes.resize(i + 1);
    m_app->m_routes[i] = route;
}
