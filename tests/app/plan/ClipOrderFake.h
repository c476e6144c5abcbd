#pragma once
// The order of the part clipboard and Part Properties over a document store
// in memory: multiplicities 1, sheet areas unconverted, writes counted.
#include <string>
#include <vector>

#include "CPartClip.h"
#include "PlanDocFakes.h"

class CFakeClipOrder : public IPartClipOrder {
public:
    explicit CFakeClipOrder(CFakeDocStore& store) : m_store(store) {}
    std::vector<COrder>& Lines() override { return m_store.lines; }
    std::vector<CCart>& Plans() override { return m_store.plans; }
    RClip& Clip() override { return clip; }
    int OrderMultiplicity() const override { return 1; }
    int ArticleQuantity(const std::string&) const override { return 1; }
    float SheetArea(float lengthTimesWidth) const override { return lengthTimesWidth; }
    bool WriteOrderAndPlans() override
    {
        ++writes;
        return true;
    }
    RClip clip;
    int writes = 0;

private:
    CFakeDocStore& m_store;
};
