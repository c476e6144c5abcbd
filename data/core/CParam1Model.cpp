/*
 * Holds one set of cutting values on show and moves it between the parameter block, the working
 * copies of the order's materials and the catalogue. Fill comes first, then BuildMaterialList,
 * which uses the filled values for the "all materials" entry. While the user edits, the entry on
 * show is out of date; SelectMaterial and Apply bring it up to date by copying the shown values
 * in. The advanced options model is separate and checks its three limits against the same material
 * ranges.
 */
#include "CParam1Model.h"

#include "CDataBase.h"
#include "KPlatform.h"
#include "MemberPairs.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

namespace {

// The page's switches; its cutting values move as the material record's do.
constexpr auto kSwitchPairs = std::make_tuple(Pair(&CParam1Model::m_bNestQuick, &CDataBase::m_bNestQuick),
                                              Pair(&CParam1Model::m_bAmountCart, &CDataBase::m_bAmountCart),
                                              Pair(&CParam1Model::m_bCutEdgeWaste, &CDataBase::m_bCutEdgeWaste));
}  // namespace

void ConvertLength(float* value, int fromSystem, int toSystem, int fromUnit, int toUnit)
{
    *value = ConvertUnit(*value, fromSystem, toSystem, fromUnit, toUnit, kKindLength);
}

void CParam1Model::Fill(const CDataBase& db)
{
    CopyCuttingValues(db, *this);
    FillFromPairs(kSwitchPairs, *this, db);
}

// Unlike Apply, this puts the cutting values into the parameter block too, and it writes no file.
void CParam1Model::CopyBack(CDataBase& db) const
{
    CopyCuttingValues(*this, db);
    CopyBackPairs(kSwitchPairs, *this, db);
}

// Wraps the shown values in a record so that the material checks can be used on them. Name and
// price keep the record's defaults.
CMaterial CParam1Model::Shown() const
{
    CMaterial m;
    CopyCuttingValues(*this, m);
    return m;
}

void CParam1Model::Load(const CMaterial& m) { CopyCuttingValues(m, *this); }

void CParam1Model::BuildMaterialList(CDataBase& db)
{
    // Both lists are cleared and filled together, because position `i` in one must describe the
    // same item as position `i` in the other.
    m_arMaterial.clear();
    m_arItem.clear();
    std::vector<uint16_t> used;
    db.GetCurrentOrderData(used);
    for (uint16_t index : used) {
        CMaterial m;
        if (!db.GetData(index, &m)) continue;  // a line naming no catalogue entry offers nothing
        m_arMaterial.push_back(m);
        m_arItem.push_back(index);
    }
    // An order with three materials gives four items, one with a single material gives one, and an
    // order with none gives just the "all materials" item.
    if (m_arMaterial.size() != 1) {
        CMaterial all("", 0, m_fDistBorderTop, m_fDistBorderBottom, m_fDistBorderLeft, m_fDistBorderRight,
                      m_fWidCut, m_fDifMin, m_fWidCutMin, m_nNestDirect, m_bThroughCut, m_bCutMax, m_fCutMax);
        all.m_strName = LoadStr(StrId::AllMaterialsOfOrder);
        m_arMaterial.push_back(all);
        m_arItem.push_back(kAllMaterials);
    }
    m_nMaterialSel = 0;
    // Position 0 is the "all materials" item only when the order offered no material. The values
    // loaded by Fill then stay on show.
    if (!IsAllMaterials(0)) Load(m_arMaterial[0]);
    m_bEqual = TrimsEqual();
}

bool CParam1Model::IsAllMaterials(int pos) const
{
    return pos >= 0 && pos < static_cast<int>(m_arItem.size()) && m_arItem[static_cast<size_t>(pos)] == kAllMaterials;
}

void CParam1Model::SelectMaterial(int pos)
{
    if (pos == m_nMaterialSel || pos < 0 || pos >= static_cast<int>(m_arMaterial.size())) return;
    // The values on show go into the entry being left before Load overwrites them; in the other
    // order the user's edits would be lost.
    if (m_nMaterialSel >= 0 && m_nMaterialSel < static_cast<int>(m_arMaterial.size()))
        CopyCuttingValues(*this, m_arMaterial[static_cast<size_t>(m_nMaterialSel)]);
    Load(m_arMaterial[static_cast<size_t>(pos)]);
    m_nMaterialSel = pos;
    m_bEqual = TrimsEqual();
}

bool CParam1Model::TrimsEqual() const
{
    return m_fDistBorderTop == m_fDistBorderBottom && m_fDistBorderTop == m_fDistBorderLeft &&
           m_fDistBorderTop == m_fDistBorderRight;
}

void CParam1Model::EquateDistBorder(float left)
{
    m_fDistBorderTop = m_fDistBorderBottom = m_fDistBorderLeft = m_fDistBorderRight = left;
}

CMaterialPropsModel::Field CParam1Model::Check(int* messageId) const
{
    // Ends after the cut width, because the remaining limits are checked by CParam1AddModel.
    return CMaterialPropsModel::CheckRanges(Shown(), messageId, CMaterialPropsModel::kWidCut);
}

float CParam1Model::Value(CMaterialPropsModel::Field field) const { return CMaterialPropsModel::Value(Shown(), field); }

bool CParam1Model::Apply(CDataBase& db)
{
    bool written = true;
    if (m_nMaterialSel >= 0 && m_nMaterialSel < static_cast<int>(m_arMaterial.size())) {
        // The selected entry still holds its values from before the edits, so it is refreshed
        // before the loop reads the list.
        CopyCuttingValues(*this, m_arMaterial[static_cast<size_t>(m_nMaterialSel)]);
        const bool all = IsAllMaterials(m_nMaterialSel);
        bool put = false;
        for (size_t i = 0; i < m_arMaterial.size(); ++i) {
            // This item is no catalogue material, and storing it would add an entry under its
            // display name.
            if (m_arItem[i] == kAllMaterials) continue;
            CMaterial m = m_arMaterial[i];
            // "All materials of order" gives every material its values; each keeps its name and cost.
            if (all) CopyCuttingValues(m_arMaterial[static_cast<size_t>(m_nMaterialSel)], m);
            db.AddData(m, false);
            put = true;
        }
        // With no material stored, the catalogue file is left alone and `written` stays true.
        if (put) written = db.WriteMaterial() == 1;
    }
    // Only the switches go into the parameter block here; the cutting values belong to the
    // materials.
    CopyBackPairs(kSwitchPairs, *this, db);
    // WriteParam stands first in the condition so that the parameter file is written even when the
    // material file failed.
    return db.WriteParam() == 1 && written;
}

void CParam1Model::ConvertUnits(int fromSystem, int toSystem, int fromUnit, int toUnit)
{
    // The shown values are converted in place of the selected entry, which the loop below skips.
    ConvertCuttingLengths(*this, fromSystem, toSystem, fromUnit, toUnit);
    // The entry on show holds the values before the page's edits; it takes
    // the shown ones when the user leaves it, so it is not converted twice.
    for (size_t i = 0; i < m_arMaterial.size(); ++i)
        if (static_cast<int>(i) != m_nMaterialSel)
            ConvertCuttingLengths(m_arMaterial[i], fromSystem, toSystem, fromUnit, toUnit);
}

void CParam1AddModel::SetDirection(int direction)
{
    m_nNestDirect = direction;
    if (!WidCutMinAvailable(direction)) m_bWidCutMin = 0;
}

// Only these three fields are filled, and the others keep the record's defaults, so Check must
// skip the ranges before kCutMax.
CMaterial CParam1AddModel::Limits() const
{
    CMaterial m;
    m.m_fCutMax = m_fCutMax;
    m.m_fWidCutMin = m_fWidCutMin;
    m.m_fDifMin = m_fDifMin;
    return m;
}

float CParam1AddModel::Value(CMaterialPropsModel::Field field) const
{
    return CMaterialPropsModel::Value(Limits(), field);
}

CMaterialPropsModel::Field CParam1AddModel::Check(int* messageId)
{
    const CMaterial m = Limits();
    for (const auto& r : CMaterialPropsModel::kRanges) {
        if (r.field < CMaterialPropsModel::kCutMax) continue;
        if (!r.range.Holds(CMaterialPropsModel::Value(m, r.field))) {
            if (messageId) *messageId = r.range.messageId;
            return r.field;
        }
    }
    // Reached only when all three limits passed, so a failed check leaves the values as typed. A
    // distance of 12.4 becomes 12.
    m_fWidCutMin = Round(m_fWidCutMin, 0);
    return CMaterialPropsModel::kNone;
}
