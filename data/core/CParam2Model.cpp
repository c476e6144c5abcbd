/*
 * Moves the rest settings between the page and the parameter block through one table of member
 * pairs, so that Fill and CopyBack cover the same fields.
 */
#include "CParam2Model.h"

#include "CDataBase.h"
#include "MemberPairs.h"
#include "korvbzf.h"

namespace {
constexpr auto kPairs = std::make_tuple(Pair(&CParam2Model::m_fLenWaste, &CDataBase::m_fLenWaste),
                                        Pair(&CParam2Model::m_fWidWaste, &CDataBase::m_fWidWaste),
                                        Pair(&CParam2Model::m_bWasteSave, &CDataBase::m_bWasteSave),
                                        Pair(&CParam2Model::m_bWasteNest, &CDataBase::m_bWasteNest),
                                        Pair(&CParam2Model::m_bWasteNestPrior, &CDataBase::m_bWasteNestPrior));
}  // namespace

const char* CParam2Model::Format(int system) { return system == kUnitsInch ? "%2.2f" : "%2.0f"; }

// A scale of 100 makes one arrow step 0.01 inch; metric steps are whole units.
float CParam2Model::Scale(int system) { return system == kUnitsInch ? 100.0f : 1.0f; }

// Enough for the largest arrow value in each form: "12000.00" has 8 characters and "12000" has 5.
int CParam2Model::MaxChars(int system) { return system == kUnitsInch ? 8 : 5; }

void CParam2Model::Fill(const CDataBase& db) { FillFromPairs(kPairs, *this, db); }

void CParam2Model::CopyBack(CDataBase& db) const { CopyBackPairs(kPairs, *this, db); }

bool CParam2Model::Apply(CDataBase& db) const
{
    // WriteParam saves the parameter block, so the page's values must be in it first.
    CopyBack(db);
    return db.WriteParam() == 1;
}
