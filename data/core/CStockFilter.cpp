/*
 * Supplies the starting filter settings and tests a sheet against the switched-on conditions.
 */
#include "CStockFilter.h"

CStockFilter CStockFilter::Defaults()
{
    CStockFilter f;
    f.m_nFibre = 0;
    f.m_fLengthOver = 1500.0f;
    f.m_fWidthOver = 900.0f;
    f.m_fThick = 16.0f;
    return f;
}

bool CStockFilter::Passes(const CSheet& item) const
{
    if (m_bByFibre && item.m_nFibre != m_nFibre) return false;
    // Both bounds are strict: with 1500 and 900, a sheet of 1500 by 1000 fails.
    if (m_bByDimension && !(item.m_fLength > m_fLengthOver && item.m_fWidth > m_fWidthOver)) return false;
    if (m_bByThick && item.m_fThick != m_fThick) return false;
    return true;
}
