#include "CNestSettings.h"

#include "CDataBase.h"

namespace {
template <class Block>
CNestSettings SettingsOf(const Block& db)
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
}  // namespace

CNestSettings CNestSettings::FromDataBase(const CDataBase& db)
{
    return SettingsOf(db);
}

CNestSettings CNestSettings::FromBlock(const CNestBlock& block)
{
    return SettingsOf(block);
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
