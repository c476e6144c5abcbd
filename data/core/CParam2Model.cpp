#include "CParam2Model.h"

#include "CDataBase.h"
#include "korvbzf.h"

const char* CParam2Model::Format(int system) { return system == kUnitsInch ? "%2.2f" : "%2.0f"; }

float CParam2Model::Scale(int system) { return system == kUnitsInch ? 100.0f : 1.0f; }

int CParam2Model::MaxChars(int system) { return system == kUnitsInch ? 8 : 5; }

void CParam2Model::Fill(const CDataBase& db)
{
    m_fLenWaste = db.m_fLenWaste;
    m_fWidWaste = db.m_fWidWaste;
    m_bWasteSave = db.m_bWasteSave;
    m_bWasteNest = db.m_bWasteNest;
    m_bWasteNestPrior = db.m_bWasteNestPrior;
}

void CParam2Model::CopyBack(CDataBase& db) const
{
    db.m_fLenWaste = m_fLenWaste;
    db.m_fWidWaste = m_fWidWaste;
    db.m_bWasteSave = m_bWasteSave;
    db.m_bWasteNest = m_bWasteNest;
    db.m_bWasteNestPrior = m_bWasteNestPrior;
}

bool CParam2Model::Apply(CDataBase& db) const
{
    CopyBack(db);
    return db.WriteParam() == 1;
}

void CParam3Model::FitClicked(bool ticked)
{
    m_bScaleFit = ticked;
    if (ticked) m_bScaleCommon = 0;
}

void CParam3Model::CommonClicked(bool ticked)
{
    m_bScaleCommon = ticked;
    if (ticked) m_bScaleFit = 0;
}

void CParam3Model::Fill(const CDataBase& db)
{
    m_bWasteView = db.m_bWasteView;
    m_bScaleFit = db.m_bScaleFit;
    m_bScaleCommon = db.m_bScaleCommon;
    m_bSizeView = db.m_bSizeView;
    m_bEdgeView = db.m_bEdgeView;
    m_bMarView = db.m_bMarView;
}

void CParam3Model::CopyBack(CDataBase& db) const
{
    db.m_bWasteView = m_bWasteView;
    db.m_bScaleFit = m_bScaleFit;
    db.m_bScaleCommon = m_bScaleCommon;
    db.m_bSizeView = m_bSizeView;
    db.m_bEdgeView = m_bEdgeView;
    db.m_bMarView = m_bMarView;
}

bool CParam3Model::Apply(CDataBase& db) const
{
    CopyBack(db);
    return db.WriteParam() == 1;
}
