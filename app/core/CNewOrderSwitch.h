#pragma once
// The New Order command's work after OK, on the database and on the current
// order that the application object holds in memory.
#include <string>
#include <vector>

#include "CDataBase.h"
#include "CNewOrderModel.h"

// The application object's members that hold the current order.
struct CCurrentOrderRefs {
    std::string& name;
    std::string& info;
    CInfo& header;
    std::vector<COrder>& lines;
    std::vector<CManufactured>& articles;
    std::vector<CCart>& plans;
    CRouteList& routes;
};

class CNewOrderSwitch : public INewOrderHost {
public:
    explicit CNewOrderSwitch(CCurrentOrderRefs order) : m_order(order) {}

    void MarkClosed(const std::string& name) override;
    void DeleteOrder(const std::string& name) override;
    void ClearCurrentOrder() override;
    bool OpenOrder(const std::string& name, const std::string& info) override;

    // ApplyNewOrderChoice with the dialog's choice and this workstation's
    // current order as the previous one.
    NewOrderResult Apply(const CNewOrderModel& choice);

private:
    void EmptyOrder();
    CCurrentOrderRefs m_order;
};
