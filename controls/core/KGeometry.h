#pragma once
// Integer points, sizes and rectangles of the window-free code (device or
// logical units, as the user of each value says).

struct KPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const KPoint&, const KPoint&) = default;
    friend KPoint operator+(KPoint a, KPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend KPoint operator-(KPoint a, KPoint b) { return {a.x - b.x, a.y - b.y}; }
};

struct KSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const KSize&, const KSize&) = default;
};

// A rectangle by its four sides. Whether top is the smaller or the greater y
// depends on the units: device y grows downwards, the plan view's logical y
// upwards.
struct KRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const KRect&, const KRect&) = default;
};
