#pragma once
// What a plan document needs of the current order and the database: the
// plan, its route and its stored rests to open it with, and the writes of a
// save. The program's store works on the application object and pDB; tests
// give the document a store of their own (e.g. one whose writes fail).
#include <string>
#include <vector>

#include "Records.h"

class IVornakDocStore {
public:
    virtual ~IVornakDocStore() = default;

    // Plan i of the current order; nullptr when the order has no such plan.
    virtual const CCart* GetPlan(int i) const = 0;
    // The cutting route of plan i (empty when none was computed).
    virtual std::vector<CCut> GetRoute(int i) const = 0;
    // The stored rests that plan i of the current order produced.
    virtual std::vector<CSheetWaste> GetRestsOfPlan(int i) const = 0;
    // Order line i of the current order; nullptr beyond the lines.
    virtual const COrder* GetOrderLine(int i) const = 0;
    virtual std::string GetOrderName() const = 0;
    // Name of material i of the catalogue; empty outside it.
    virtual std::string GetMaterialName(int i) const = 0;

    // The plan's total cut length with its route; an empty route is
    // computed for the sum only.
    virtual float CalcCutLength(const CCart& plan, const std::vector<CCut>& route) const = 0;

    // The writes of a save. Each returns false when it failed; the store
    // has then told the user why.
    virtual bool WriteOrder() = 0;
    // Plan i of the order becomes `plan`, in memory and in the plan file.
    virtual bool WritePlan(int i, const CCart& plan) = 0;
    // Routes live in memory only.
    virtual void StoreRoute(int i, const std::vector<CCut>& route) = 0;
    // The stored rests of plan i are replaced by `rests` and the rest file
    // is written.
    virtual bool ReplaceRestsOfPlan(int i, const std::vector<CSheetWaste>& rests) = 0;
};
