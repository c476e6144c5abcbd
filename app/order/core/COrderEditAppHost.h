#pragma once
// The order editor's host over the application object: its lines (through
// SetOrderPart and RemoveOrderPart), plans and clipboard. The plan copies of
// open plan windows come from whoever keeps those windows.
#include <functional>
#include <utility>

#include "COrderEditHost.h"
#include "CVornakApp.h"

class COrderEditAppHost : public IOrderEditHost {
public:
    explicit COrderEditAppHost(CVornakApp& app, std::function<std::vector<CCart*>()> openPlans = {})
        : m_app(app), m_openPlans(std::move(openPlans))
    {
    }
    std::vector<COrder>& OrderParts() override { return m_app.m_orderParts; }
    void SetOrderPart(int index, const COrder& line) override { m_app.SetOrderPart(index, line); }
    void RemoveOrderPart(int index) override { m_app.RemoveOrderPart(index); }
    std::vector<CCart>& Plans() override { return m_app.m_plans; }
    std::vector<CCart*> OpenPlanCopies() override { return m_openPlans ? m_openPlans() : std::vector<CCart*>{}; }
    RClip& Clip() override { return m_app.m_clip; }

private:
    CVornakApp& m_app;
    std::function<std::vector<CCart*>()> m_openPlans;
};
