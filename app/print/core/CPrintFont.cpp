/*
 * Scales a font height to an advance and a line by fixed proportions: 40, a cell height, gives 21
 * and 40, while -40, an em height, gives 24 and 45.
 */
#include "CPrintFont.h"

#include <cmath>
#include <cstdlib>

int CPrintFontMetrics::CharAdvance(int height) const
{
    const double h = std::abs(height);
    const double em = height > 0 ? h * kUnitsPerEm / kCell : h;
    return static_cast<int>(std::lround(em * kAdvance / kUnitsPerEm));
}

int CPrintFontMetrics::LineHeight(int height) const
{
    const double h = std::abs(height);
    return height > 0 ? std::abs(height) : static_cast<int>(std::lround(h * kCell / kUnitsPerEm));
}

const CPrintFontMetrics& CPrintFontMetrics::Instance()
{
    static const CPrintFontMetrics metrics;
    return metrics;
}
