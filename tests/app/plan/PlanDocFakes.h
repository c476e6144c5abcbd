/*
 * Lets a plan document run with neither database nor window. A test fills the store's public
 * vectors, hands the store to a document, and afterwards reads the same vectors and write counters
 * to see what was saved. The three writes that return a result count the call first and then look
 * at their failure flag, so a refused write is counted but leaves the vectors as they were. The
 * view holds the selection numbers that the plan check sets.
 */
#pragma once
// A store of one order in memory for plan document tests: plans, routes,
// lines, the rest stock, and writes that can be made to fail.
#include <string>
#include <vector>

#include "CVornakDocStore.h"
#include "CVornakDocView.h"

class CFakeDocStore : public IVornakDocStore {
public:
    std::vector<CCart> plans;
    std::vector<std::vector<CCut>> routes;
    std::vector<COrder> lines;
    std::vector<CSheetWaste> rests;  // the whole rest stock
    std::vector<std::string> materials{"Chipboard"};
    std::string orderName = "Kitchen";
    bool failOrder = false;
    bool failPlan = false;
    bool failRests = false;
    int orderWrites = 0;
    int planWrites = 0;
    int restWrites = 0;

    const CCart* GetPlan(int i) const override
    {
        // The pointer leads into the vector, so it dies when a test resizes the plans.
        return i >= 0 && i < static_cast<int>(plans.size()) ? &plans[i] : nullptr;
    }
    std::vector<CCut> GetRoute(int i) const override
    {
        return i >= 0 && i < static_cast<int>(routes.size()) ? routes[i] : std::vector<CCut>{};
    }
    std::vector<CSheetWaste> GetRestsOfPlan(int i) const override
    {
        std::vector<CSheetWaste> r;
        // Plan index and order name decide together, so plan 0 of another order keeps its rests
        // apart. Rests in use by another order are returned too.
        for (const auto& w : rests)
            if (w.m_nCart == i && w.m_szOrder == orderName) r.push_back(w);
        return r;
    }
    const COrder* GetOrderLine(int i) const override
    {
        return i >= 0 && i < static_cast<int>(lines.size()) ? &lines[i] : nullptr;
    }
    std::string GetOrderName() const override { return orderName; }
    std::string GetMaterialName(int i) const override
    {
        return i >= 0 && i < static_cast<int>(materials.size()) ? materials[i] : std::string();
    }
    float CalcCutLength(const CCart& plan, const std::vector<CCut>&) const override
    {
        return plan.m_fLength + plan.m_fWidth;
    }
    bool WriteOrder() override
    {
        ++orderWrites;
        return !failOrder;
    }
    bool WritePlan(int i, const CCart& plan) override
    {
        ++planWrites;
        if (failPlan) return false;
        // The plan must exist already; unlike routes, the vector does not grow here.
        plans[i] = plan;
        return true;
    }
    void StoreRoute(int i, const std::vector<CCut>& route) override
    {
        if (static_cast<int>(routes.size()) <= i) routes.resize(i + 1);
        routes[i] = route;
    }
    bool ReplaceRestsOfPlan(int i, const std::vector<CSheetWaste>& newRests) override
    {
        ++restWrites;
        if (failRests) return false;
        // Removes just what GetRestsOfPlan would return. The new rests go to the end, so those of
        // other orders move to the front.
        std::erase_if(rests, [&](const CSheetWaste& w) { return w.m_nCart == i && w.m_szOrder == orderName; });
        rests.insert(rests.end(), newRests.begin(), newRests.end());
        return true;
    }
};

class CFakeDocView : public IVornakDocView {
public:
    std::vector<int> selected = std::vector<int>(300, 0);
    int repaints = 0;
    int GetSelected(int part) const override { return selected[part]; }
    void SetSelected(int part, int number) override { selected[part] = number; }
    void ClearSelection() override { std::fill(selected.begin(), selected.end(), 0); }
    void RepaintAll() override { ++repaints; }
};

// x and y are the lower left corner: the part reaches to x + length and y + width.
inline CDtl MakePart(int line, float x, float y, float length, float width)
{
    CDtl d;
    d.m_nId = line;
    d.m_fX = x;
    d.m_fY = y;
    d.m_fLength = length;
    d.m_fWidth = width;
    return d;
}

inline CCart MakePlan(float length, float width, std::vector<CDtl> parts, int amount = 1)
{
    CCart c;
    c.m_fLength = length;
    c.m_fWidth = width;
    c.m_fThick = 16;
    c.m_nAmount = amount;
    c.m_nAmDtl = static_cast<int>(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) c.m_dtl[i] = parts[i];
    return c;
}

// Each rest gets number 1, so a test that needs distinct numbers sets them itself.
inline CSheetWaste MakeRest(int plan, const std::string& order, float x, float y, float length,
                            float width, const std::string& orderUse = {})
{
    CSheetWaste w;
    w.m_fLength = length;
    w.m_fWidth = width;
    w.m_nAmount = 1;
    w.m_nNumber = 1;
    w.m_nCart = plan;
    w.m_szOrder = order;
    w.m_szOrderUse = orderUse;
    w.m_fX = x;
    w.m_fY = y;
    return w;
}
