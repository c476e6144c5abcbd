/*
 * Fills in the behaviour of the value records: setting up parts, turning stored codes and indexes
 * into display text, and building materials and edgings with defaults. Much of it reads the shared
 * database through pDB, which must be set before such a method or constructor runs.
 */
#include "Records.h"

#include "CDataBase.h"
#include "KPlatform.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

// Behaviour of the records; their stored images are in RecordImages.cpp.

void CDtl::InitMember(int id, float length, float width, int rotate, int free)
{
    // Position, stock, plan and rest number are left as they were, so a reused part keeps its old
    // placement.
    m_nId = id;
    m_fLength = length;
    m_fWidth = width;
    m_bRotate = rotate;
    m_bFree = free;
}

int CDtl::GetMember(float* length, float* width, int* rotate) const
{
    if (length) *length = m_fLength;
    if (width) *width = m_fWidth;
    if (rotate) *rotate = m_bRotate;
    return m_nId;
}

std::string COrder::GetFibreStr() const
{
    // The code is unsigned, so one upper check is enough. The four string ids are consecutive:
    // code 2 gives 50101 + 2 = 50103.
    if (m_byFibre > 3) return {};
    return LoadStr(StrId::FibreLengthwise + m_byFibre);
}

bool COrder::IsLoose() const { return IsLooseArticle(m_szManufactured); }

std::string LooseArticleName() { return LoadStr(StrId::NotInArticle); }

// The text is loaded at each call, so a line counts as loose only if it holds exactly what
// LooseArticleName returns now.
bool IsLooseArticle(const std::string& article) { return article == LooseArticleName(); }

std::string COrder::GetMaterialStr() const
{
    // With three materials, indexes 0 to 2 are valid; -1 and 3 give an empty name.
    if (m_nMaterial < 0 || static_cast<size_t>(m_nMaterial) >= pDB->m_arMaterial.size()) return {};
    return pDB->m_arMaterial[static_cast<size_t>(m_nMaterial)].m_strName;
}

std::string CSheet::GetFibreStr() const
{
    // Sheets use other codes than order lines: without fibre is 1 here but 3 in COrder.
    if (m_nFibre == 0) return LoadStr(StrId::WithFiber);
    if (m_nFibre == 1) return LoadStr(StrId::WithoutFiber);
    return {};
}

std::string CSheet::GetMaterialStr() const
{
    if (m_nMaterial < 0 || static_cast<size_t>(m_nMaterial) >= pDB->m_arMaterial.size()) return {};
    return pDB->m_arMaterial[static_cast<size_t>(m_nMaterial)].m_strName;
}

float CSheet::SquareAll() const
{
    // The amount becomes a float first, so the product cannot overflow an integer.
    const float area = static_cast<float>(m_nAmount) * m_fWidth * m_fLength;
    return ConvertUnit(area, pDB->m_nUnits, pDB->m_nUnits, pDB->m_nUnitSize, pDB->m_nUnitSquare, kKindArea);
}

bool operator==(const CSheet& a, const CSheet& b)
{
    // Sizes are compared exactly, without a tolerance.
    return a.m_fLength == b.m_fLength && a.m_fWidth == b.m_fWidth && a.m_fThick == b.m_fThick &&
           a.m_nFibre == b.m_nFibre && a.m_nMaterial == b.m_nMaterial;
}

CMaterial::CMaterial(const char* name) : m_strName(name ? name : ""), m_fCost(0)
{
    CopyCuttingValues(*pDB, *this);
}

// Two flags follow from their values: a difMin of 5 sets m_bDifMin to 1, while 0 or less clears
// it. The cut limit's flag is passed separately.
CMaterial::CMaterial(const char* name, float cost, float top, float bottom, float left, float right,
                     float widCut, float difMin, float widCutMin, int nestDirect, int throughCut,
                     int cutMax, float fCutMax)
    : m_strName(name ? name : ""),
      m_fCost(cost),
      m_fDistBorderTop(top),
      m_fDistBorderBottom(bottom),
      m_fDistBorderLeft(left),
      m_fDistBorderRight(right),
      m_fWidCut(widCut),
      m_bDifMin(difMin > 0 ? 1 : 0),
      m_fDifMin(difMin),
      m_bWidCutMin(widCutMin > 0 ? 1 : 0),
      m_fWidCutMin(widCutMin),
      m_nNestDirect(nestDirect),
      m_bThroughCut(throughCut),
      m_bCutMax(cutMax),
      m_fCutMax(fCutMax)
{
}

// The allowance is copied once, so later changes to the parameter do not reach this edging.
CEdge::CEdge(const char* name, float cost, float reserved)
    : m_strName(name ? name : ""), m_fCost(cost), m_fReserved(reserved),
      m_fAllowance(pDB->m_fEdgeAllowance), m_fLength(0), m_nAmount(0)
{
}
