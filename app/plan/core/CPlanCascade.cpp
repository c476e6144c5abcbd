#include "CPlanCascade.h"

#include <algorithm>

CCascadeBox CascadeBox(int index, int count, int step, int areaWidth, int areaHeight)
{
    areaWidth = std::max(0, areaWidth);
    areaHeight = std::max(0, areaHeight);
    step = std::max(1, step);
    // How many offsets fit into half the smaller side of the area.
    const int slots = std::max(1, std::min(areaWidth, areaHeight) / 2 / step);
    const int used = std::clamp(count, 1, slots);
    const int offset = (std::max(0, index) % slots) * step;
    CCascadeBox box;
    box.x = offset;
    box.y = offset;
    box.width = std::max(areaWidth / 2, areaWidth - (used - 1) * step);
    box.height = std::max(areaHeight / 2, areaHeight - (used - 1) * step);
    // A window whose offset starts again never reaches past the area.
    box.width = std::min(box.width, areaWidth - box.x);
    box.height = std::min(box.height, areaHeight - box.y);
    return box;
}
