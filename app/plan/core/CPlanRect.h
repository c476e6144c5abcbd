#pragma once
// Integer rectangle of the plan view, in plan, logical or device units. In
// plan and logical units y runs upwards, so top >= bottom; in device units
// (pixels) y runs downwards, so top <= bottom.

struct CPlanRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const CPlanRect&) const = default;
    int Width() const { return right - left; }
    // Height with y upwards (plan and logical units).
    int Height() const { return top - bottom; }
};
