#pragma once
// The stock filter of the Sheets and Rests dialogs: three optional
// conditions on fibre, dimensions and thickness. Numbers are compared as
// stored, in the units of the stock records.
#include "Records.h"

class CStockFilter {
public:
    int m_bByFibre = 0;
    int m_nFibre = 0;          // 0 with fibre, 1 without, -1 no entry chosen
    int m_bByDimension = 0;
    float m_fLengthOver = 0;   // lower bounds, not included
    float m_fWidthOver = 0;
    int m_bByThick = 0;
    float m_fThick = 0;        // thickness must equal it exactly

    // The settings a stock dialog starts with: every condition off, with
    // fibre, length over 1500, width over 900, thickness 16.
    static CStockFilter Defaults();

    // True when every condition that is on holds for the item.
    bool Passes(const CSheet& item) const;
    // True while at least one condition is on (the list is then shown in blue).
    bool AnyOn() const { return m_bByFibre || m_bByDimension || m_bByThick; }
};
