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
