#pragma once
// The Order Specification: the figures of the current order's nesting
// result (per plan, per material and in total) and its pages: the general
// part, the edging used, the table of materials, then per material the
// table of its plans, continued over as many pages as it needs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CPrintStyle.h"
#include "CPrintSource.h"
#include "CPrintTexts.h"
#include "KDrawList.h"

// One plan's figures; areas in the area unit, the cut length of one sheet.
struct COrderSpecPlan {
    int material = 0;
    int rest = 0;  // the rest's number, 0 on a whole sheet
    float length = 0, width = 0, thick = 0;
    int64_t parts = 0;
    int64_t amount = 0;
    float sheetArea = 0, partsArea = 0, usedArea = 0, restsArea = 0;
    float cutLength = 0;
    float Utilisation() const { return sheetArea > 0 ? usedArea / sheetArea * 100 : 0; }
};

struct COrderSpecMaterial {
    int material = 0;
    std::string name;
    int64_t plans = 0, sheets = 0, parts = 0;
    double partsArea = 0, sheetArea = 0, restsArea = 0, usedArea = 0;
    double WithWaste() const { return sheetArea > 0 ? usedArea / sheetArea * 100 : 0; }
    double WithRests() const { return sheetArea > 0 ? (usedArea + restsArea) / sheetArea * 100 : 0; }
};

struct COrderSpecData {
    std::string orderName, orderInfo;
    std::vector<COrderSpecPlan> plans;
    std::vector<CEdgeUse> edges;  // in catalogue order
    // Materials in the order of their first plan, with their sums.
    std::vector<COrderSpecMaterial> materials;
    int64_t sheets = 0, parts = 0;
    double cutLength = 0;
    bool onRest = false;

    // The sums of `plans`; `name` gives a material's name.
    void Sum(const std::function<std::string(int)>& name);
};

// The figures of the order the source holds.
COrderSpecData GatherOrderSpec(const CPrintSource& source, const CPrintStyle& s);
std::vector<KDrawList> LayoutOrderSpec(const COrderSpecData& data, const CPrintStyle& s,
                                       const KTextMetrics& metrics, const CPageFrame& frame);
