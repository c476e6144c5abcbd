#pragma once
// The "View" page: six display switches of the plan windows. "Fit to
// window" and "Unified scale" exclude each other.
#include <cstdint>

class CDataBase;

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
