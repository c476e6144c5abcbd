#pragma once
// The part of the plan document's store that the database object answers:
// the stored rests of a plan and their replacement, the order's name, the
// material names, the cut length and the single-plan write of the plan file.
// What the application object holds (plans, routes, lines, the order write)
// is left to the store that derives from this one.
#include "CVornakDocStore.h"

class CDataBase;

class CVornakDocDbStore : public IVornakDocStore {
public:
    explicit CVornakDocDbStore(CDataBase* db);

    std::vector<CSheetWaste> GetRestsOfPlan(int i) const override;
    std::string GetOrderName() const override;
    std::string GetMaterialName(int i) const override;
    float CalcCutLength(const CCart& plan, const std::vector<CCut>& route) const override;
    // The plan's old rests leave the stock, the new ones are numbered and
    // added, and the rest file is written once.
    bool ReplaceRestsOfPlan(int i, const std::vector<CSheetWaste>& rests) override;

protected:
    // Overwrites record i of the plan file.
    bool WritePlanRecord(int i, const CCart& plan);
    CDataBase* m_db;
};
