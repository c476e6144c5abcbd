/*
 * Adds items to the drawing list, negating y on the way in, and sizes texts by character count,
 * not by bytes.
 */
#include "CPrintCanvas.h"

#include <algorithm>
#include <utility>

int CPrintCanvas::CharCount(std::string_view text)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts a two-byte letter
    // once.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

KSize CPrintCanvas::Measure(int height, std::string_view text) const
{
    return {CharCount(text) * m_metrics.CharAdvance(height), m_metrics.LineHeight(height)};
}

KSize CPrintCanvas::Text(int height, int escapement, std::string text, int x, int y, KTextAlignX align)
{
    // Measured first, as the text is moved away below.
    const KSize extent = Measure(height, text);
    KDrawText t;
    t.at = {x, -y};
    t.height = static_cast<float>(height);
    t.cellHeight = true;
    t.escapement = escapement;
    t.alignX = align;
    t.alignY = KTextAlignY::Top;
    t.colour = m_colour;
    t.text = std::move(text);
    m_list.Add(std::move(t));
    return extent;
}

void CPrintCanvas::Line(int x1, int y1, int x2, int y2, const KPen& pen)
{
    m_list.Add(KDrawLine{{x1, -y1}, {x2, -y2}, pen});
}

void CPrintCanvas::Rect(int x1, int y1, int x2, int y2, const KPen& pen, const KBrush& brush, int radius)
{
    // Negating swaps top and bottom: y of -10 and -50 becomes 10 to 50.
    m_list.Add(KDrawRect{{std::min(x1, x2), std::min(-y1, -y2), std::max(x1, x2), std::max(-y1, -y2)}, pen, brush,
                         radius});
}
