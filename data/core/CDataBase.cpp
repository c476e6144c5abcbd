#include "CDataBase.h"

#include "KPlatform.h"
#include "korvbzf.h"

namespace {
CDataBase& theDataBase()
{
    static CDataBase db;
    return db;
}
}  // namespace

// Constant-initialised to the object, which is built while the library loads,
// before any code of the program runs.
CDataBase* pDB = &theDataBase();

CDataBase::CDataBase()
{
    pDB = this;
    // Resource texts name units through placeholders; their replacements
    // follow the unit settings of the block.
    SetPlaceholderProvider([this] {
        std::vector<std::pair<std::string, std::string>> table = {
            {"str_size_unit", GetUnitStr(m_nUnits, m_nUnitSize, kDataSize)},
            {"str_size_prec", "%" + std::to_string(0) + "." + std::to_string(m_nDigitSize) + "f"},
            {"str_thick_prec", "%" + std::to_string(2) + "." + std::to_string(m_nDigitThick) + "f"},
            {"str_size", GetUnitStr(m_nUnits, m_nUnitSize, kDataSize)},
            {"str_sq", GetUnitStr(m_nUnits, m_nUnitSquare, kDataSquare)},
            {"str_cut", GetUnitStr(m_nUnits, m_nUnitCut, kDataCut)},
        };
        return table;
    });
}

CDataBase::~CDataBase() = default;

bool CDataBase::GetMaterialParam(int i)
{
    if (i < 0 || i >= static_cast<int>(m_arMaterial.size())) return false;
    const CMaterial& m = m_arMaterial[static_cast<size_t>(i)];
    m_fDistBorderTop = m.m_fDistBorderTop;
    m_fDistBorderBottom = m.m_fDistBorderBottom;
    m_fDistBorderLeft = m.m_fDistBorderLeft;
    m_fDistBorderRight = m.m_fDistBorderRight;
    m_fWidCut = m.m_fWidCut;
    m_bDifMin = m.m_bDifMin;
    m_fDifMin = m.m_fDifMin;
    m_bWidCutMin = m.m_bWidCutMin;
    m_fWidCutMin = m.m_fWidCutMin;
    m_nNestDirect = m.m_nNestDirect;
    m_bThroughCut = m.m_bThroughCut;
    m_bCutMax = m.m_bCutMax;
    m_fCutMax = m.m_fCutMax;
    return true;
}
