#pragma once
// What the recalculate-route dialog shows and returns: the plan number, and
// the choice 0 (compute the route and the rests again) or 1 (delete the
// rests and compute the route).
#include <string>

#include "KPlatform.h"

struct CRecalcRoute {
    std::string m_strPlanNo;      // one-based plan number, set by the caller
    int m_nChoice = -1;           // -1 until the caller or the user chooses
    std::string m_strPlanNoText;  // the number as the dialog shows it

    void OnInitDialog() { m_strPlanNoText = m_strPlanNo; }
    static std::string Caption() { return LoadStr(59051); }
};
