#pragma once
// A drawing laid out as data: an ordered list of primitives (rectangles,
// lines, polylines, texts) that one painter back-end paints on the screen, a
// printer or a print file. The units are the list's own: y grows downwards
// from the top-left corner, in whole units (device pixels of a plan window,
// or 0.1 mm on a printed page; only text heights may be fractional); whoever
// paints a list maps its units onto its device. Pens and brushes are the
// window-free descriptions of KDrawStyle.h.
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "KDrawStyle.h"
#include "KGeometry.h"

// A rectangle: its fill covers [left, right) x [top, bottom); a pen draws its
// outline on the four sides, the right and bottom ones at x = right and
// y = bottom. A radius rounds its corners (0: square).
struct KDrawRect {
    KRect rect;
    KPen pen;
    KBrush brush;
    int radius = 0;
    friend bool operator==(const KDrawRect&, const KDrawRect&) = default;
};

struct KDrawLine {
    KPoint from;
    KPoint to;
    KPen pen;
    friend bool operator==(const KDrawLine&, const KDrawLine&) = default;
};

struct KDrawPolyline {
    std::vector<KPoint> points;
    KPen pen;
    friend bool operator==(const KDrawPolyline&, const KDrawPolyline&) = default;
};

// Where a text's reference point lies on the text.
enum class KTextAlignX { Left, Centre, Right };
enum class KTextAlignY { Top, Baseline, Bottom };

// A line of text in the fixed-pitch font of the drawing. `height` is in list
// units: the whole character cell when `cellHeight`, the character height
// otherwise. The escapement turns the text about its reference point, in
// tenths of a degree counter-clockwise as the reader sees it. An opaque text
// is written on a box of `background` as wide as the text and as high as
// its cell.
struct KDrawText {
    KPoint at;
    float height = 0;
    bool cellHeight = false;
    int escapement = 0;
    KTextAlignX alignX = KTextAlignX::Left;
    KTextAlignY alignY = KTextAlignY::Top;
    KColour colour{0, 0, 0};
    bool opaque = false;
    KColour background{255, 255, 255};
    std::string text;  // UTF-8
    friend bool operator==(const KDrawText&, const KDrawText&) = default;
};

using KDrawItem = std::variant<KDrawRect, KDrawLine, KDrawPolyline, KDrawText>;

class KDrawList {
public:
    // Made in place: one of the primitives above.
    template <class T>
    void Add(T&& primitive)
    {
        m_items.emplace_back(std::forward<T>(primitive));
    }
    // Another list's primitives after these, moved by `offset`: a drawing
    // laid out on its own placed on a page.
    void Append(const KDrawList& other, KPoint offset);
    const std::vector<KDrawItem>& Items() const { return m_items; }
    bool Empty() const { return m_items.empty(); }
    void Clear() { m_items.clear(); }

    // The items of one kind, in their order (for the callers that look at
    // one kind only, and for tests).
    template <class T>
    std::vector<T> Of() const
    {
        std::vector<T> out;
        for (const KDrawItem& item : m_items)
            if (const T* p = std::get_if<T>(&item)) out.push_back(*p);
        return out;
    }

private:
    std::vector<KDrawItem> m_items;
};

// The two figures of a fixed-pitch font that a layout places its texts by,
// in the layout's own units: the advance of one character and the height of
// a line (cell plus external leading). A positive height asks for the font
// whose whole cell is that high, a negative one for the font whose
// characters are that high. Screen and printer measure their real font;
// tests use a stub whose figures can be worked out by hand.
inline void KDrawList::Append(const KDrawList& other, KPoint offset)
{
    m_items.reserve(m_items.size() + other.m_items.size());
    for (KDrawItem item : other.m_items) {
        std::visit(
            [offset](auto& p) {
                using T = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<T, KDrawRect>) {
                    p.rect = {p.rect.left + offset.x, p.rect.top + offset.y, p.rect.right + offset.x,
                              p.rect.bottom + offset.y};
                } else if constexpr (std::is_same_v<T, KDrawLine>) {
                    p.from = p.from + offset;
                    p.to = p.to + offset;
                } else if constexpr (std::is_same_v<T, KDrawPolyline>) {
                    for (KPoint& point : p.points) point = point + offset;
                } else {
                    p.at = p.at + offset;
                }
            },
            item);
        m_items.push_back(std::move(item));
    }
}

class KTextMetrics {
public:
    virtual ~KTextMetrics() = default;
    virtual int CharAdvance(int height) const = 0;
    virtual int LineHeight(int height) const = 0;
};
