#pragma once
// The plan document's store in the program: the plans, routes and lines of
// the application object's current order, and the database for the rests,
// the plan file and the order file.
#include "CVornakDocDbStore.h"

class CVornakApp;

class CVornakDocAppStore : public CVornakDocDbStore {
public:
    CVornakDocAppStore(CVornakApp* app, CDataBase* db);

    const CCart* GetPlan(int i) const override;
    std::vector<CCut> GetRoute(int i) const override;
    const COrder* GetOrderLine(int i) const override;
    bool WriteOrder() override;
    bool WritePlan(int i, const CCart& plan) override;
    void StoreRoute(int i, const std::vector<CCut>& route) override;

private:
    CVornakApp* m_app;
};
