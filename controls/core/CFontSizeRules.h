#pragma once
// The rules of the "Font Size" dialog, free of any window: by unit system
// (0 millimetres, any other inches) the arrow range and steps, the text
// format and the sizes accepted on OK.
#include <array>
#include <cstddef>

struct CFontSizeRules {
    int spinMin;
    int spinMax;
    float steps;  // arrow positions per unit
    const char* format;
    float low;    // accepted on OK, both ends included
    float high;

    static CFontSizeRules ForUnit(int unit);
    bool Accepts(float size) const { return size >= low && size <= high; }
    // The first size outside the range, in the order the edits are checked
    // (part number, part dimensions, header, document header, table header,
    // text); -1 when all are accepted. `sizes` are in that order too.
    int FirstRefused(const std::array<float, 6>& sizes) const;
};
