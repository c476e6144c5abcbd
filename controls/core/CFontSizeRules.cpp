/*
 * Picks limits, arrow steps and text format by unit system, and finds the first size outside the
 * limits.
 */
#include "CFontSizeRules.h"

CFontSizeRules CFontSizeRules::ForUnit(int unit)
{
    // Arrow position divided by steps gives the size: 30 / 10 = 3.0 and 200 / 10 = 20.0, the two
    // accepted ends.
    if (unit == 0) return {30, 200, 10.0f, "%2.1f", 3.0f, 20.0f};
    return {0, 100, 100.0f, "%2.2f", 0.01f, 1.0f};
}

int CFontSizeRules::FirstRefused(const std::array<float, 6>& sizes) const
{
    for (int i = 0; i < 6; ++i)
        if (!Accepts(sizes[static_cast<std::size_t>(i)])) return i;
    return -1;
}
