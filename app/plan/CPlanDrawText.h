#pragma once
// The plan's texts on a device: the figures the plan layout measures its
// labels by (logical units, 0.1 mm), taken from the fonts the painter writes
// them in, and those fonts by their height in logical units.
#include <QFont>

#include "KDrawList.h"
#include "KDrawPainter.h"

class CPlanGeometry;
class QPainter;

class CPlanDrawText : public KTextMetrics {
public:
    // `pixelsPerUnit`: device pixels per logical unit of the painter's
    // device; the figures depend on nothing else of the painter or the
    // geometry. `fonts`: the set the painter writes with (or one of its own).
    CPlanDrawText(QPainter& painter, const CPlanGeometry& geometry, float pixelsPerUnit,
                  KDrawFonts* fonts = nullptr);

    // A positive height is the cell height, a negative one the character height.
    int CharAdvance(int height) const override;
    int LineHeight(int height) const override;

    // The font of a height in logical units on this device.
    QFont Font(int height) const;

private:
    const KDrawFonts::Font& Get(int height) const;

    mutable KDrawFonts m_ownFonts;
    KDrawFonts* m_fonts;
    float m_ppu;
};
