#pragma once
// Pens and brushes of the plan windows and the printed pages, described
// without a window system: the application object holds one set for the
// whole run, and whoever paints turns a description into its own objects.
#include <cstdint>

struct KColour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const KColour&, const KColour&) = default;
};

constexpr KColour KRgb(int r, int g, int b)
{
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };

// Width 0 is the thinnest line the device draws (one pixel on screen).
struct KPen {
    PenStyle style = PenStyle::Null;
    int width = 0;
    KColour colour{255, 255, 255};
    friend bool operator==(const KPen&, const KPen&) = default;
};

// Hatches are drawn in the brush colour on a white ground; a pattern
// brush takes its 8 x 8 picture from the resource library's bitmap `bitmap`.
enum class BrushKind { None, Solid, Horizontal, Vertical, DiagCross, Pattern };

struct KBrush {
    BrushKind kind = BrushKind::None;
    KColour colour{};
    int bitmap = 0;
    friend bool operator==(const KBrush&, const KBrush&) = default;
};
