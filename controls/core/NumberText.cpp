/*
 * Prints a number with snprintf, holding width to 0..40 and cutting the result to 63 characters.
 */
#include "NumberText.h"

#include <algorithm>
#include <cstdio>

std::string FixedText(double value, int width, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%*.*f", std::clamp(width, 0, 40), std::clamp(digits, 0, 9), value);
    return buffer;
}
