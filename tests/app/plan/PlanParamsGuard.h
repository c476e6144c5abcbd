#pragma once
// Sets the cutting values of the parameter block for a test and gives the
// block its old values back afterwards.
#include "CDataBase.h"

struct CPlanParamsGuard {
    CPlanParamsGuard()
        : top(pDB->m_fDistBorderTop), bottom(pDB->m_fDistBorderBottom), left(pDB->m_fDistBorderLeft),
          right(pDB->m_fDistBorderRight), kerf(pDB->m_fWidCut), lenWaste(pDB->m_fLenWaste),
          widWaste(pDB->m_fWidWaste), cutEdge(pDB->m_bCutEdgeWaste), wasteSave(pDB->m_bWasteSave),
          wasteView(pDB->m_bWasteView), marView(pDB->m_bMarView), direct(pDB->m_nNestDirect)
    {
        Set(0, 4, 100, 50);
    }
    ~CPlanParamsGuard()
    {
        pDB->m_fDistBorderTop = top;
        pDB->m_fDistBorderBottom = bottom;
        pDB->m_fDistBorderLeft = left;
        pDB->m_fDistBorderRight = right;
        pDB->m_fWidCut = kerf;
        pDB->m_fLenWaste = lenWaste;
        pDB->m_fWidWaste = widWaste;
        pDB->m_bCutEdgeWaste = cutEdge;
        pDB->m_bWasteSave = wasteSave;
        pDB->m_bWasteView = wasteView;
        pDB->m_bMarView = marView;
        pDB->m_nNestDirect = direct;
    }
    // Equal trims on all four sides, the kerf and the minimum rest sizes.
    static void Set(float trim, float k, float minLength, float minWidth)
    {
        pDB->m_fDistBorderTop = pDB->m_fDistBorderBottom = trim;
        pDB->m_fDistBorderLeft = pDB->m_fDistBorderRight = trim;
        pDB->m_fWidCut = k;
        pDB->m_fLenWaste = minLength;
        pDB->m_fWidWaste = minWidth;
        pDB->m_bCutEdgeWaste = 0;
        pDB->m_bWasteSave = 1;
        pDB->m_nNestDirect = 2;
    }

    float top, bottom, left, right, kerf, lenWaste, widWaste;
    int32_t cutEdge, wasteSave, wasteView, marView, direct;
};
