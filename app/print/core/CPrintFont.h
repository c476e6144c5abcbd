#pragma once
// The two figures of the print font that printed pages are laid out by,
// measured once from Liberation Mono (the bundled fixed-pitch font with
// Cyrillic glyphs that the pages are painted in): 2048 units to the em,
// every advance 1229, ascent 1705 and descent 615, no line gap. A positive
// height is the whole cell, as the pages ask for their fonts; a negative
// one the em.
#include "KDrawList.h"

class CPrintFontMetrics : public KTextMetrics {
public:
    static constexpr int kUnitsPerEm = 2048;
    static constexpr int kAdvance = 1229;
    static constexpr int kCell = 1705 + 615;

    int CharAdvance(int height) const override;
    int LineHeight(int height) const override;
    // The one instance the program lays its pages out with.
    static const CPrintFontMetrics& Instance();
};
