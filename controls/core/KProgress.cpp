/*
 * Builds a percent text, showing NaN and infinity as 0 percent.
 */
#include "KProgress.h"

#include <cmath>
#include <cstdio>

std::string PercentText(double percent)
{
    if (!std::isfinite(percent)) percent = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%3.0f%1s", percent, " %");
    return text;
}
