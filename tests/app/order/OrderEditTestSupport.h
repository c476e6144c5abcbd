#pragma once
// A small order for the order editor's tests: a catalogue of two materials
// and two edging materials, lines in two articles and loose lines, and plans
// whose placed parts name lines by position.
#include <string>
#include <vector>

#include "CDataBase.h"
#include "COrderEditHost.h"
#include "COrderEditModel.h"
#include "KPlatform.h"

inline void SetUpOrderCatalogue()
{
    pDB->m_arMaterial = {CMaterial("Chipboard"), CMaterial("MDF")};
    pDB->m_arEdge = {CEdge("PVC 2", 0, 0), CEdge("", 0, 0), CEdge("ABS 1", 0, 0)};
    pDB->m_arNameDtl = {"Side", "", "Shelf"};
    pDB->m_nDigitSize = 1;
    pDB->m_nDigitThick = 1;
}

inline COrder Line(const std::string& article, const std::string& number, int quantity = 1)
{
    COrder line;
    line.m_szManufactured = article;
    line.m_szNumber = number;
    line.m_fLength = 600;
    line.m_fWidth = 300;
    line.m_fThick = 16;
    line.m_nAmount = static_cast<int16_t>(quantity);
    line.m_nAmRemain = quantity;
    line.m_nAmAll = quantity;
    return line;
}

inline CCart PlanOf(const std::vector<int>& lineRefs, int sheets = 1)
{
    CCart plan;
    plan.m_nAmount = sheets;
    plan.m_nAmDtl = static_cast<int32_t>(lineRefs.size());
    for (size_t i = 0; i < lineRefs.size(); ++i) {
        plan.m_dtl[i].m_nId = lineRefs[i];
        plan.m_dtl[i].m_fLength = 100;  // a part of no size marks a damaged plan file
        plan.m_dtl[i].m_fWidth = 100;
    }
    return plan;
}

inline std::vector<int> PlanRefs(const CCart& plan)
{
    std::vector<int> refs;
    for (int i = 0; i < plan.m_nAmDtl; ++i) refs.push_back(plan.m_dtl[static_cast<size_t>(i)].m_nId);
    return refs;
}

inline COrderEditFields Fields(const std::string& number)
{
    COrderEditFields f;
    f.number = number;
    f.length = 500;
    f.width = 400;
    f.thick = 18;
    f.quantity = 2;
    f.material = "MDF";
    return f;
}
