/*
 * Converts font figures from device pixels to logical units: a height is multiplied by the pixels
 * per unit to find the font, and the measured result is divided by the same factor and rounded.
 */
#include "CPlanDrawText.h"

#include <QString>
#include <cmath>
#include <cstdlib>

CPlanDrawText::CPlanDrawText(QPainter&, const CPlanGeometry&, float pixelsPerUnit, KDrawFonts* fonts)
    : m_fonts(fonts ? fonts : &m_ownFonts), m_ppu(pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f)
{
}

const KDrawFonts::Font& CPlanDrawText::Get(int height) const
{
    // The same device height as the layout gives the text it writes.
    return m_fonts->Get(static_cast<float>(std::abs(height)) * m_ppu, height > 0);
}

// The width of a space serves as the advance: 6 pixels at 0.5 pixels per unit give 12 units.
int CPlanDrawText::CharAdvance(int height) const
{
    return static_cast<int>(std::lround(Get(height).metrics.horizontalAdvance(QLatin1Char(' ')) / m_ppu));
}

int CPlanDrawText::LineHeight(int height) const
{
    const QFontMetricsF& fm = Get(height).metrics;
    return static_cast<int>(std::lround((fm.height() + fm.leading()) / m_ppu));
}

QFont CPlanDrawText::Font(int height) const { return Get(height).font; }
