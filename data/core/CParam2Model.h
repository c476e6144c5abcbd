#pragma once
// The "Rests" page of the options: whether free rests are nested, and first,
// and whether offcuts over a minimum length and width are saved as rests.
// Metric sizes are whole numbers, imperial ones have two decimals.
#include <cstdint>

class CDataBase;

class CParam2Model {
public:
    float m_fLenWaste = 0;
    int32_t m_bWasteSave = 0;
    float m_fWidWaste = 0;
    int32_t m_bWasteNest = 0;
    int32_t m_bWasteNestPrior = 0;

    // Format, arrow scale and characters of the two sizes by system of units.
    static const char* Format(int system);
    static float Scale(int system);
    static int MaxChars(int system);
    static constexpr int kSpinMaxUnits = 12000;

    void Fill(const CDataBase& db);
    void CopyBack(CDataBase& db) const;
    bool Apply(CDataBase& db) const;
};

// The "View" page: six display switches of the plan windows. "Fit to
// window" and "Unified scale" exclude each other.
class CParam3Model {
public:
    int32_t m_bWasteView = 0;
    int32_t m_bScaleFit = 0;
    int32_t m_bScaleCommon = 0;
    int32_t m_bSizeView = 0;
    int32_t m_bEdgeView = 0;
    int32_t m_bMarView = 0;

    // One of the two was clicked to its new state: ticking it unticks the other.
    void FitClicked(bool ticked);
    void CommonClicked(bool ticked);

    void Fill(const CDataBase& db);
    void CopyBack(CDataBase& db) const;
    bool Apply(CDataBase& db) const;
};
