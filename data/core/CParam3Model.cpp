/*
 * Carries the display switches between the page and the parameter block, using one pair table for
 * both directions. The two click handlers keep the scale switches from both being on, while Fill
 * takes the stored values as they are.
 */
#include "CParam3Model.h"

#include "CDataBase.h"
#include "MemberPairs.h"

namespace {
constexpr auto kPairs = std::make_tuple(Pair(&CParam3Model::m_bWasteView, &CDataBase::m_bWasteView),
                                        Pair(&CParam3Model::m_bScaleFit, &CDataBase::m_bScaleFit),
                                        Pair(&CParam3Model::m_bScaleCommon, &CDataBase::m_bScaleCommon),
                                        Pair(&CParam3Model::m_bSizeView, &CDataBase::m_bSizeView),
                                        Pair(&CParam3Model::m_bEdgeView, &CDataBase::m_bEdgeView),
                                        Pair(&CParam3Model::m_bMarView, &CDataBase::m_bMarView));
}  // namespace

// Unticking leaves the other switch alone, so both may be off at once.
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

void CParam3Model::Fill(const CDataBase& db) { FillFromPairs(kPairs, *this, db); }

void CParam3Model::CopyBack(CDataBase& db) const { CopyBackPairs(kPairs, *this, db); }

bool CParam3Model::Apply(CDataBase& db) const
{
    // The block is updated before the write and keeps the new values even if the write fails.
    CopyBack(db);
    return db.WriteParam() == 1;
}
