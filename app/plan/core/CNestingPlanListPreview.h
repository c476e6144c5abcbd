#pragma once
// The small drawing of a plan beside the plan list, as device rectangles: the
// sheet first, then one rectangle per placed part. The sheet fills the area
// less a margin of 5 pixels, its lower-left corner at the area's lower-left
// corner; model y runs upwards.
#include <vector>

#include "Records.h"

class CNestingPlanListPreview {
public:
    struct Rect {
        int left, top, right, bottom;
    };
    // `width` and `height`: the client size of the drawing area. Empty when
    // the plan has no extent to scale (nothing sensible to draw).
    static std::vector<Rect> Layout(const CCart& plan, int width, int height);
};
