/*
 * Carries out the order dialog's choice on the global database and the application object, keeping
 * the current order's name and information the same in both. ApplyNewOrderChoice sets the
 * sequence: close the previous order, delete the marked ones, then clear or open.
 */
#include "CNewOrderSwitch.h"

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

void CNewOrderSwitch::MarkClosed(const std::string& name)
{
    if (m_app.m_strOrderName == name) m_app.MarkOrderClosed();
}

void CNewOrderSwitch::DeleteOrder(const std::string& name) { pDB->DeleteOrderData(name, CDataBase::kModeOrder); }

void CNewOrderSwitch::ClearCurrentOrder()
{
    m_app.m_strOrderName = LoadStr(StrId::NoOrder);
    m_app.m_strOrderInfo.clear();
    m_app.EmptyOrder();
    m_app.m_orderInfo = CInfo();
    pDB->SetCurrentOrderStatus(m_app.m_strOrderName, {});
}

bool CNewOrderSwitch::OpenOrder(const std::string& name, const std::string& info)
{
    pDB->SetCurrentOrderStatus(name, info);
    m_app.m_strOrderName = name;
    m_app.m_strOrderInfo = info;
    if (!pDB->ReadOrderData(name, CDataBase::kModeOrder)) {
        m_app.EmptyOrder();
        m_app.m_orderInfo = CInfo();
        return false;
    }
    m_app.LoadOrder();
    // After a successful read the database's name and information replace the ones passed in.
    m_app.m_strOrderName = pDB->m_strOrderName;
    m_app.m_strOrderInfo = pDB->m_strOrderInfo;
    return true;
}

NewOrderResult CNewOrderSwitch::Apply(const CNewOrderModel& choice)
{
    // The previous name is passed as a reference to the very string that clearing or opening
    // overwrites, so it must be used before either.
    return ApplyNewOrderChoice(*this, m_app.m_strOrderName, choice.m_strName, choice.m_strInfo, choice.m_arDelete);
}
