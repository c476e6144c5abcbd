#include "CNestSettings.h"

#include "CDataBase.h"

CNestSettings CNestSettings::FromDataBase(const CDataBase& db)
{
    CNestSettings s;
    s.fWidCut = db.m_fWidCut;
    s.nNestDirect = db.m_nNestDirect;
    s.bDifMin = db.m_bDifMin != 0;
    s.fDifMin = db.m_fDifMin;
    s.bCutMax = db.m_bCutMax != 0;
    s.fCutMax = db.m_fCutMax;
    s.bWidCutMin = db.m_bWidCutMin != 0;
    s.fWidCutMin = db.m_fWidCutMin;
    s.fDistBorderTop = db.m_fDistBorderTop;
    s.fDistBorderBottom = db.m_fDistBorderBottom;
    s.fDistBorderLeft = db.m_fDistBorderLeft;
    s.fDistBorderRight = db.m_fDistBorderRight;
    s.bCutEdgeWaste = db.m_bCutEdgeWaste != 0;
    s.bThroughCut = db.m_bThroughCut != 0;
    s.bNestQuick = db.m_bNestQuick != 0;
    s.bWasteNest = db.m_bWasteNest != 0;
    s.bWasteNestPrior = db.m_bWasteNestPrior != 0;
    s.nUnits = db.m_nUnits;
    s.nUnitSize = db.m_nUnitSize;
    return s;
}

void CNestSettings::StoreFastNesting(CDataBase* db) const
{
    if (db) db->m_bNestQuick = bNestQuick ? 1 : 0;
}
