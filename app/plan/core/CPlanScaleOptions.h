#pragma once
// The scale settings of the parameter block that the plan windows follow:
// "fit to window" on resizing, and one common scale for all plan windows.
#include "CDataBase.h"

struct CPlanScaleOptions {
    bool m_bScaleFit = false;
    bool m_bScaleCommon = false;
    // The common scale; -1 until the first plan window is drawn with it.
    float m_fScaleCommon = -1.0f;

    static CPlanScaleOptions FromParams(const CDataBase& db)
    {
        return {db.m_bScaleFit != 0, db.m_bScaleCommon != 0, db.m_fScaleCommon};
    }
    // Only the common scale changes while the windows work.
    void StoreTo(CDataBase* db) const { db->m_fScaleCommon = m_fScaleCommon; }
};
