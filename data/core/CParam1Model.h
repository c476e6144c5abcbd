#pragma once
// The "General" page of the options and its "Advanced Options" dialog, free
// of any window: the cutting values of each material of the current order
// (or of all of them at once), the three switches of the nesting run, the
// range checks, and what Apply writes into the catalogue and the parameter
// block.
#include <cstdint>
#include <vector>

#include "CMaterialPropsModel.h"
#include "Records.h"

class CDataBase;

class CParam1Model {
public:
    // Value of the "All materials of order" entry in the material box.
    static constexpr int kAllMaterials = 32000;

    // The thirteen cutting values (named as in the parameter block).
    float m_fDistBorderTop = 0;
    float m_fDistBorderBottom = 0;
    float m_fDistBorderLeft = 0;
    float m_fDistBorderRight = 0;
    float m_fWidCut = 0;
    int32_t m_bDifMin = 0;
    float m_fDifMin = 0;
    int32_t m_bWidCutMin = 0;
    float m_fWidCutMin = 0;
    int32_t m_nNestDirect = 0;
    int32_t m_bThroughCut = 0;
    int32_t m_bCutMax = 0;
    float m_fCutMax = 0;
    // The switches of the nesting run.
    int32_t m_bNestQuick = 0;
    int32_t m_bAmountCart = 0;
    int32_t m_bCutEdgeWaste = 0;

    int32_t m_bEqual = 0;
    // Working copies of the materials of the material box, in its order, and
    // the value of each item (catalogue index, or kAllMaterials).
    std::vector<CMaterial> m_arMaterial;
    std::vector<int> m_arItem;
    int m_nMaterialSel = 0;

    // The values from the parameter block and back (the options' opening and OK).
    void Fill(const CDataBase& db);
    void CopyBack(CDataBase& db) const;

    // First showing: the materials of the current order in the order of
    // their first use, then "All materials of order" unless there is exactly
    // one; the first item selected and, when it is a material, its values loaded.
    void BuildMaterialList(CDataBase& db);
    bool IsAllMaterials(int pos) const;

    // Another item chosen: the shown values go into the entry left, the
    // chosen entry's values are loaded. Nothing when pos is the one shown.
    void SelectMaterial(int pos);

    bool TrimsEqual() const;
    // "Equal" ticked and the left trim changed: all four take it.
    void EquateDistBorder(float left);

    // Apply's checks: the trims against 0 to 30, then the cut width against
    // 0 to 15; the failing field (kNone when all pass) and its message.
    CMaterialPropsModel::Field Check(int* messageId = nullptr) const;
    // The shown value of a field the checks name.
    float Value(CMaterialPropsModel::Field field) const;
    // Apply: the shown values into their entry, the order's materials into
    // the catalogue (material file written once), the three switches into the
    // parameter block (file written). False when a file could not be written.
    bool Apply(CDataBase& db);

    // The lengths the page holds, converted between units: the shown values
    // and every other entry of the material list.
    void ConvertUnits(int fromSystem, int toSystem, int fromUnit, int toUnit);

private:
    CMaterial Shown() const;
    void Load(const CMaterial& m);
};

// "Advanced Options": the three limits and the initial cut direction.
class CParam1AddModel {
public:
    int32_t m_nNestDirect = 0;
    int32_t m_bCutMax = 0;
    float m_fCutMax = 0;
    int32_t m_bWidCutMin = 0;
    float m_fWidCutMin = 0;
    int32_t m_bDifMin = 0;
    float m_fDifMin = 0;

    // "Combined" switches the minimum distance between saws off.
    void SetDirection(int direction);
    static bool WidCutMinAvailable(int direction) { return direction != 2; }
    // OK's checks, each value whether its switch is on or off: maximum length
    // of cut 0 to 12000, minimum distance 0 to 12000, minimum difference 0 to
    // 15. The failing field (kNone when all pass) and its message. Passing
    // rounds the minimum distance to a whole number.
    CMaterialPropsModel::Field Check(int* messageId = nullptr);
    // The value of a field the checks name.
    float Value(CMaterialPropsModel::Field field) const;

private:
    // The three limits as a material's, for the material ranges.
    CMaterial Limits() const;
};

// Converts a length with ConvertUnit (kind length) in place.
void ConvertLength(float* value, int fromSystem, int toSystem, int fromUnit, int toUnit);

// Converts the eight lengths among the cutting values (four trims, cut
// width, maximum length of cut, minimum distance between saws, minimum
// difference) of a material, the parameter block or the General page.
template <typename T>
void ConvertCuttingLengths(T& v, int fromSystem, int toSystem, int fromUnit, int toUnit)
{
    for (float* f : {&v.m_fDistBorderTop, &v.m_fDistBorderBottom, &v.m_fDistBorderLeft, &v.m_fDistBorderRight,
                     &v.m_fWidCut, &v.m_fCutMax, &v.m_fWidCutMin, &v.m_fDifMin})
        ConvertLength(f, fromSystem, toSystem, fromUnit, toUnit);
}
