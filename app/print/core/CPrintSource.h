#pragma once
// What a print job reads of the current order: its plans, routes, lines and
// rests through the plan document's store, and the few things beyond it.
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "CCuttingValues.h"
#include "CInvoice.h"
#include "CMaterialsReport.h"
#include "CVornakDocStore.h"

// The edging an order uses (lengths in the cut unit).
struct CEdgeUse {
    std::string name;
    float length = 0;
    int64_t pieces = 0;
};

// A part line with its total quantity (line x article x order multiplicity).
struct CPrintLine {
    COrder line;
    int64_t quantity = 0;
};

struct CPrintSource {
    IVornakDocStore* store = nullptr;
    int planCount = 0;
    std::string orderInfo;                       // the order's additional information
    std::function<std::string(int)> edgingName;  // by edging-material index, empty when unknown
    std::function<CCuttingValues(int)> cuttingValues;  // of a material, by index
    std::function<std::vector<CEdgeUse>()> edgeUse;  // edging of the order, in catalogue order
    std::function<std::vector<CPrintLine>()> lines;  // the order's part lines
    // The stock of the materials chosen for the list of materials available.
    std::function<std::vector<CMaterialsGroup>()> materialsAvailable;
    std::string currency;
    // The figures of a cost estimate, for its invoice.
    std::function<CInvoiceData()> invoice;

    const CCart* Plan(int i) const { return store && i >= 0 && i < planCount ? store->GetPlan(i) : nullptr; }
};
