/*
 * Copies nesting parameters by value from the database block into a CNestBlock and from there into
 * CNestSettings, so a later change to the source reaches neither copy; only the fast-nesting flag
 * travels back.
 */
#include "CNestSettings.h"

#include "CDataBase.h"

// The group material's cutting values and the run's options, as the block holds them.
CNestSettings CNestSettings::FromBlock(const CNestBlock& b)
{
    CNestSettings s;
    s.fWidCut = b.m_fWidCut;
    s.nNestDirect = b.m_nNestDirect;
    // Block flags are integers: any nonzero value, 2 or -1 as well as 1, turns the option on.
    s.bDifMin = b.m_bDifMin != 0;
    s.fDifMin = b.m_fDifMin;
    s.bCutMax = b.m_bCutMax != 0;
    s.fCutMax = b.m_fCutMax;
    s.bWidCutMin = b.m_bWidCutMin != 0;
    s.fWidCutMin = b.m_fWidCutMin;
    s.fDistBorderTop = b.m_fDistBorderTop;
    s.fDistBorderBottom = b.m_fDistBorderBottom;
    s.fDistBorderLeft = b.m_fDistBorderLeft;
    s.fDistBorderRight = b.m_fDistBorderRight;
    s.bCutEdgeWaste = b.m_bCutEdgeWaste != 0;
    s.bThroughCut = b.m_bThroughCut != 0;
    s.bNestQuick = b.m_bNestQuick != 0;
    s.bWasteNest = b.m_bWasteNest != 0;
    s.bWasteNestPrior = b.m_bWasteNestPrior != 0;
    s.nUnits = b.m_nUnits;
    s.nUnitSize = b.m_nUnitSize;
    return s;
}

CNestBlock CNestBlock::FromDataBase(const CDataBase& db)
{
    CNestBlock b;
    CopyCuttingValues(db, b);
    b.m_bCutEdgeWaste = db.m_bCutEdgeWaste;
    b.m_bNestQuick = db.m_bNestQuick;
    b.m_bAmountCart = db.m_bAmountCart;
    b.m_bWasteNest = db.m_bWasteNest;
    b.m_bWasteNestPrior = db.m_bWasteNestPrior;
    b.m_nUnits = db.m_nUnits;
    b.m_nUnitSize = db.m_nUnitSize;
    b.m_nUnitSquare = db.m_nUnitSquare;
    return b;
}

void CNestSettings::StoreFastNesting(CDataBase* db) const
{
    // A null db stores nothing. The flag is written as 1 or 0, so one read as 2 returns as 1; a
    // CNestBlock taken earlier keeps its old value.
    if (db) db->m_bNestQuick = bNestQuick ? 1 : 0;
}
