/*
 * Answers the document's store calls from the database object, turning its result codes into plain
 * values and booleans. It keeps the database pointer without owning it.
 */
#include "CVornakDocDbStore.h"

#include "CDataBase.h"

CVornakDocDbStore::CVornakDocDbStore(CDataBase* db) : m_db(db) {}

std::vector<CSheetWaste> CVornakDocDbStore::GetRestsOfPlan(int i) const
{
    std::vector<CSheetWaste> rests;
    m_db->GetWasteList(i, rests);
    return rests;
}

std::string CVornakDocDbStore::GetOrderName() const { return m_db->m_strOrderName; }

// An empty name means that the material record could not be read.
std::string CVornakDocDbStore::GetMaterialName(int i) const
{
    CMaterial material;
    return m_db->GetData(i, &material) ? material.m_strName : std::string();
}

// Works on copies, so the calculation cannot alter the caller's plan or route.
float CVornakDocDbStore::CalcCutLength(const CCart& plan, const std::vector<CCut>& route) const
{
    CCart copy = plan;
    std::vector<CCut> cuts = route;
    return copy.CalcCutLength(&cuts);
}

bool CVornakDocDbStore::ReplaceRestsOfPlan(int i, const std::vector<CSheetWaste>& rests)
{
    // One change of the rest file as it is now: rests another workstation
    // saved meanwhile stay.
    return m_db->ReplaceRestsOfPlan(i, rests) == 1;
}

bool CVornakDocDbStore::WritePlanRecord(int i, const CCart& plan)
{
    return m_db->WriteCart(plan, i) == 1;
}
