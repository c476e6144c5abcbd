// Measures and texts of a nesting plan.
#include <algorithm>

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "Records.h"
#include "korvbzf.h"

namespace {
// The stored count is forced into 0 to kMaxDtl, so a negative or oversized one cannot lead the
// loops and iterators below past m_dtl.
int PartCount(const CCart& cart) { return std::clamp(cart.m_nAmDtl, 0, CCart::kMaxDtl); }
}  // namespace

float CCart::CalcCutLength(std::vector<CCut>* route)
{
    // Only a route still to be computed takes up the plan's material.
    const bool computes = m_nAmDtl > 0 && (!route || route->empty());
    return CalcCutLength(computes ? pDB->LoadCuttingValues(m_nMaterial) : CCuttingValues{}, route);
}

float CCart::CalcCutLength(const CCuttingValues& cutting, std::vector<CCut>* route)
{
    // Reset before the early return, so a plan without parts does not keep an earlier length.
    m_fCutLength = 0;
    if (m_nAmDtl < 1) return 0.0f;
    std::vector<CCut> own;
    std::vector<CCut>& cuts = route ? *route : own;
    // An empty route passed in serves only as workspace: it is filled here and emptied again
    // below, so the caller gets the length but not the cuts. A filled route is measured as it
    // stands.
    const bool computed = cuts.empty();
    if (computed) CalcMar(cutting, &cuts);

    // Summed in double: a route has hundreds of cuts of thousands of units.
    double sum = 0;
    // For a cut parallel to an edge one difference is 0 and the other is its length: top and
    // bottom 992, left 0, right 2000 adds 2000.
    for (const CCut& c : cuts) sum += (c.m_fTop - c.m_fBottom) + (c.m_fRight - c.m_fLeft);
    m_fCutLength = ConvertUnit(static_cast<float>(sum), pDB->m_nUnits, pDB->m_nUnits, pDB->m_nUnitSize,
                               pDB->m_nUnitCut, kKindLength);
    if (computed) std::vector<CCut>().swap(cuts);
    return m_fCutLength;
}

// Const for the plan only: LoadCuttingValues also copies the material's values into the parameter
// block of pDB.
void CCart::CalcSquareDtl(float& area, float& used) const
{
    CalcSquareDtl(pDB->LoadCuttingValues(m_nMaterial), area, used);
}

void CCart::CalcSquareDtl(const CCuttingValues& cutting, float& area, float& used) const
{
    const float k = cutting.m_fWidCut;
    double parts = 0;
    double kerfStrips = 0;
    for (int i = 0; i < PartCount(*this); ++i) {
        const CDtl& p = m_dtl[static_cast<size_t>(i)];
        parts += static_cast<double>(p.m_fWidth) * p.m_fLength;
        // One kerf along the length and one along the width per part: 600 by 400 with a kerf of 4
        // adds 4000 to the 240000 of the part itself.
        kerfStrips += (static_cast<double>(p.m_fWidth) + p.m_fLength) * k;
    }
    double border = 0;
    if (cutting.Trims(m_bWaste != 0)) {
        const double t = cutting.m_fDistBorderTop, b = cutting.m_fDistBorderBottom;
        const double l = cutting.m_fDistBorderLeft, r = cutting.m_fDistBorderRight;
        // The top and bottom strips less the kerf already counted along the
        // length; never below nothing, so an untrimmed sheet adds no
        // negative border.
        const double acrossStrips = std::max(0.0, (b + t - k) * m_fLength);
        // The side strips stop at the top and bottom strips, so corners count once. Length 2000,
        // width 1000, trims of 10 and kerf 4 give 980 * 20 + 16 * 2000 = 51600.
        border = (m_fWidth - t - b) * (r + l) + acrossStrips;
    }
    const double total = kerfStrips + border + parts;
    area = ConvertUnit(static_cast<float>(parts), pDB->m_nUnits, pDB->m_nUnits, pDB->m_nUnitSize,
                       pDB->m_nUnitSquare, kKindArea);
    used = ConvertUnit(static_cast<float>(total), pDB->m_nUnits, pDB->m_nUnits, pDB->m_nUnitSize,
                       pDB->m_nUnitSquare, kKindArea);
}

int CCart::GetAmDtl(int id) const
{
    const int n = PartCount(*this);
    return static_cast<int>(std::count_if(m_dtl.begin(), m_dtl.begin() + n,
                                          [id](const CDtl& p) { return p.m_nId == id; }));
}

std::string CCart::GetFibreStr() const
{
    if (m_nFibre == 0) return LoadStr(StrId::WithFiber);
    if (m_nFibre == 1) return LoadStr(StrId::WithoutFiber);
    return {};
}

std::string CCart::GetMaterialStr() const
{
    // An index outside the catalogue gives an empty text instead of a read past the array.
    if (m_nMaterial < 0 || static_cast<size_t>(m_nMaterial) >= pDB->m_arMaterial.size()) return {};
    return pDB->m_arMaterial[static_cast<size_t>(m_nMaterial)].m_strName;
}
