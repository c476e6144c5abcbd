#pragma once
// What the order editor edits: the current order's part lines, its nesting
// plans (and the plan copies of open plan windows, whose placed parts refer
// to the lines by position) and the part clipboard. The application object
// provides it; COrderEditVectors holds the same over plain vectors.
#include <vector>

#include "RClip.h"
#include "Records.h"

class IOrderEditHost {
public:
    virtual ~IOrderEditHost() = default;
    virtual std::vector<COrder>& OrderParts() = 0;
    // Index -1 appends the line, any other index replaces the line there.
    virtual void SetOrderPart(int index, const COrder& line) = 0;
    virtual void RemoveOrderPart(int index) = 0;
    virtual std::vector<CCart>& Plans() = 0;
    // The working plan copies of the open plan windows.
    virtual std::vector<CCart*> OpenPlanCopies() = 0;
    virtual RClip& Clip() = 0;
};

class COrderEditVectors : public IOrderEditHost {
public:
    std::vector<COrder>& OrderParts() override { return m_orderParts; }
    void SetOrderPart(int index, const COrder& line) override
    {
        if (index < 0 || index >= static_cast<int>(m_orderParts.size()))
            m_orderParts.push_back(line);
        else
            m_orderParts[static_cast<size_t>(index)] = line;
    }
    void RemoveOrderPart(int index) override
    {
        if (index >= 0 && index < static_cast<int>(m_orderParts.size()))
            m_orderParts.erase(m_orderParts.begin() + index);
    }
    std::vector<CCart>& Plans() override { return m_plans; }
    std::vector<CCart*> OpenPlanCopies() override { return m_openPlans; }
    RClip& Clip() override { return m_clip; }

    std::vector<COrder> m_orderParts;
    std::vector<CCart> m_plans;
    std::vector<CCart*> m_openPlans;  // not owned
    RClip m_clip;
};
