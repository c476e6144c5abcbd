#pragma once
// The check of a nesting plan before it is saved, printed or closed: parts
// that overlap, parts on the plan's rests and parts outside the sheet. The
// found parts are numbered as the view's selection numbers, so the view can
// show them selected; the message tells the user what was found.
#include <span>
#include <string>
#include <vector>

#include "Records.h"

struct CPlanCheckResult {
    bool bOverlap = false;
    bool bOnRests = false;
    bool bOutside = false;
    int nFound = 0;             // numbers given out; 0 when the plan is clean
    std::vector<int> numbers;   // per part: 0 or its selection number

    bool Problems() const { return nFound > 0; }
    // The message from the string table's pieces, ending in ".\n"; empty for
    // a clean plan.
    std::string Message() const;
};

// Every rectangle is taken with each value truncated to an integer, so parts
// closer than one unit only touch and do not overlap.
CPlanCheckResult CheckPlanParts(const CCart& plan, std::span<const CCut> rests);
