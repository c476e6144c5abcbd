#pragma once
// The New Order command's work after OK, on the database and on the current
// order that the application object holds.
#include <string>

#include "CNewOrderModel.h"
#include "CVornakApp.h"

class CNewOrderSwitch : public INewOrderHost {
public:
    explicit CNewOrderSwitch(CVornakApp& app) : m_app(app) {}

    void MarkClosed(const std::string& name) override;
    void DeleteOrder(const std::string& name) override;
    void ClearCurrentOrder() override;
    bool OpenOrder(const std::string& name, const std::string& info) override;

    // ApplyNewOrderChoice with the dialog's choice and the application's
    // current order as the previous one.
    NewOrderResult Apply(const CNewOrderModel& choice);

private:
    CVornakApp& m_app;
};
