#pragma once
// An independent check of a nesting result, written apart from the engine and
// sharing none of its code: every part lies inside its sheet and trims, no two
// parts of a plan come closer than one kerf, each line is placed as often as
// it should be, fibre and turning rules hold, and every plan can be cut by
// guillotine cuts (straight cuts through the whole piece, kerf wide).
#include <map>
#include <string>
#include <vector>

namespace nestcheck {

struct Sheet {
    double length = 0, width = 0;
    double top = 0, bottom = 0, left = 0, right = 0;  // margins no part may enter
};

struct Line {
    double length = 0, width = 0;
    int fibre = 0;     // 0 lengthwise, 1 widthwise, 2 any direction, 3 without fibre
    int quantity = 0;  // pieces expected
};

struct Placed {
    int line = 0;
    int plan = 0;
    double x = 0, y = 0, length = 0, width = 0;
};

struct Layout {
    double kerf = 0;
    std::vector<Line> lines;
    std::map<int, Sheet> plans;  // plan number -> its sheet
    std::vector<Placed> parts;   // placed parts only
    bool requireAll = true;      // every piece must be placed
};

// The faults found, one text each; empty when the layout is sound.
std::vector<std::string> Validate(const Layout& layout);

}  // namespace nestcheck
