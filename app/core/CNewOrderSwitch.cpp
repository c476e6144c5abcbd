/*
 * Passes itself as the host to ApplyNewOrderChoice, which works through these operations. Clearing
 * and opening change both the database's current order and the one in memory, which is held by
 * reference, so the application object sees the new values directly.
 */
#include "CNewOrderSwitch.h"

#include "KPlatform.h"

void CNewOrderSwitch::MarkClosed(const std::string& name)
{
    // The marks are written for the database's current order, which is the
    // previous one until the chosen one is made current.
    if (pDB->m_strOrderName == name) pDB->SetCurrentOrderStatus(1);
}

void CNewOrderSwitch::DeleteOrder(const std::string& name) { pDB->DeleteOrderData(name, CDataBase::kModeOrder); }

// Leaves name, info and header alone; the callers set those.
void CNewOrderSwitch::EmptyOrder()
{
    m_order.lines.clear();
    m_order.articles.clear();
    m_order.plans.clear();
    m_order.routes.clear();
}

void CNewOrderSwitch::ClearCurrentOrder()
{
    m_order.name = LoadStr(51000);
    m_order.info.clear();
    m_order.header = CInfo();
    EmptyOrder();
    pDB->SetCurrentOrderStatus(m_order.name, {});
}

bool CNewOrderSwitch::OpenOrder(const std::string& name, const std::string& info)
{
    // Made current before the read. If the read fails, the new name and info stay, while header
    // and lists are emptied so that nothing of the previous order shows under them.
    pDB->SetCurrentOrderStatus(name, info);
    m_order.name = name;
    m_order.info = info;
    if (!pDB->ReadOrderData(name, CDataBase::kModeOrder)) {
        m_order.header = CInfo();
        EmptyOrder();
        return false;
    }
    pDB->SetCurrentOrderStatus(0);
    pDB->GetOrderData(m_order.lines);
    m_order.header = pDB->m_infoOrder;  // with the marks just written
    pDB->GetOrderData(m_order.articles);
    pDB->ReadCart(m_order.plans);
    pDB->ReadMar(m_order.routes);
    m_order.name = pDB->m_strOrderName;
    m_order.info = pDB->m_strOrderInfo;
    return true;
}

NewOrderResult CNewOrderSwitch::Apply(const CNewOrderModel& choice)
{
    return ApplyNewOrderChoice(*this, m_order.name, choice.m_strName, choice.m_strInfo, choice.m_arDelete);
}
