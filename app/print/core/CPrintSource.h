#pragma once
// What a print job reads of the current order: its plans, routes, lines and
// rests through the plan document's store, and the few things beyond it.
#include <functional>
#include <string>

#include "CVornakDocStore.h"

struct CPrintSource {
    IVornakDocStore* store = nullptr;
    int planCount = 0;
    std::string orderInfo;                       // the order's additional information
    std::function<std::string(int)> edgingName;  // by edging-material index, empty when unknown
    std::function<float(int)> kerf;              // saw kerf of a material

    const CCart* Plan(int i) const { return store && i >= 0 && i < planCount ? store->GetPlan(i) : nullptr; }
};
