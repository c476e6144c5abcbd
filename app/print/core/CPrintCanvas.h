#pragma once
// A printed page being laid out. The page algorithms work in the page's own
// units as the printer sees them: 0.1 mm, x to the right, y upwards, the
// top-left corner at (0, 0), so every point on the page has y <= 0. The
// canvas turns that into a drawing list (y downwards from the same corner)
// and writes every text in the one print font, reporting its extent as the
// font's two figures give it.
#include <string>
#include <string_view>

#include "KDrawList.h"
#include "KGeometry.h"

// Texts are written with their reference point at the top of the cell
// unless a caller says otherwise.
class CPrintCanvas {
public:
    static constexpr KColour kBlack{0, 0, 0};
    static constexpr KColour kBlue{0, 0, 255};

    explicit CPrintCanvas(const KTextMetrics& metrics) : m_metrics(metrics) {}

    // Width (characters x advance) and height (line height) of a text.
    KSize Measure(int height, std::string_view text) const;
    int CharWidth(int height) const { return m_metrics.CharAdvance(height); }
    int LineHeight(int height) const { return m_metrics.LineHeight(height); }
    // Writes a text and returns its extent.
    KSize Text(int height, int escapement, std::string text, int x, int y, KTextAlignX align);
    void Line(int x1, int y1, int x2, int y2, const KPen& pen);
    // A rectangle between two corners (any order).
    void Rect(int x1, int y1, int x2, int y2, const KPen& pen, const KBrush& brush, int radius = 0);
    // A list laid out in list units placed with its origin at (x, y) of the page.
    void Place(const KDrawList& list, int x, int y) { m_list.Append(list, {x, -y}); }

    void SetTextColour(KColour colour) { m_colour = colour; }
    const KTextMetrics& Metrics() const { return m_metrics; }
    const KDrawList& List() const { return m_list; }
    KDrawList TakeList() { return std::move(m_list); }
    void Clear()
    {
        m_list.Clear();
        m_colour = kBlack;
    }

    // Characters of a UTF-8 text.
    static int CharCount(std::string_view text);

private:
    const KTextMetrics& m_metrics;
    KDrawList m_list;
    KColour m_colour = kBlack;
};

// The pens of printed pages.
inline KPen BlackPen() { return {PenStyle::Solid, 0, KColour{0, 0, 0}}; }
inline KPen DashPen() { return {PenStyle::Dash, 0, KColour{0, 0, 0}}; }
inline KBrush WhiteBrush() { return {BrushKind::Solid, KColour{255, 255, 255}, 0}; }
