#include "CNestSettings.h"

#include "CDataBase.h"

namespace {
// The material's cutting values of `cutting`, the system's options of `db`.
template <class Block>
CNestSettings SettingsOf(const Block& db, const CCuttingValues& cutting)
{
    CNestSettings s;
    s.fWidCut = cutting.m_fWidCut;
    s.nNestDirect = cutting.m_nNestDirect;
    s.bDifMin = cutting.m_bDifMin != 0;
    s.fDifMin = cutting.m_fDifMin;
    s.bCutMax = cutting.m_bCutMax != 0;
    s.fCutMax = cutting.m_fCutMax;
    s.bWidCutMin = cutting.m_bWidCutMin != 0;
    s.fWidCutMin = cutting.m_fWidCutMin;
    s.fDistBorderTop = cutting.m_fDistBorderTop;
    s.fDistBorderBottom = cutting.m_fDistBorderBottom;
    s.fDistBorderLeft = cutting.m_fDistBorderLeft;
    s.fDistBorderRight = cutting.m_fDistBorderRight;
    s.bCutEdgeWaste = cutting.m_bCutEdgeWaste != 0;
    s.bThroughCut = cutting.m_bThroughCut != 0;
    s.bNestQuick = db.m_bNestQuick != 0;
    s.bWasteNest = db.m_bWasteNest != 0;
    s.bWasteNestPrior = db.m_bWasteNestPrior != 0;
    s.nUnits = db.m_nUnits;
    s.nUnitSize = db.m_nUnitSize;
    return s;
}
}  // namespace

CNestSettings CNestSettings::FromDataBase(const CDataBase& db)
{
    CCuttingValues cutting;
    CopyCuttingValues(db, cutting);
    cutting.m_bCutEdgeWaste = db.m_bCutEdgeWaste;
    return SettingsOf(db, cutting);
}

CNestSettings CNestSettings::FromBlock(const CNestBlock& block)
{
    return SettingsOf(block, block);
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
    if (db) db->m_bNestQuick = bNestQuick ? 1 : 0;
}
