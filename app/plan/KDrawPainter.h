#pragma once
// The one painter back-end of the drawings laid out as data (KDrawList.h):
// paints a list on any QPainter (a plan window, a printer, a PDF print file),
// with the list's units mapped onto the device by the painter's transform.
// It keeps what it makes: one font a text height, one Qt brush a brush
// description, so a plan of hundreds of labels makes a handful of fonts.
#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

#include "KDrawList.h"

// The fixed-pitch font of the drawings at a height in device units (the
// whole cell, or the character height), made once and kept with its metrics.
class KDrawFonts {
public:
    // `families`: the fonts asked for first (printed pages are laid out by
    // the figures of one of them); the usual fixed-pitch ones follow.
    explicit KDrawFonts(QStringList families = {}) : m_families(std::move(families)) {}

    struct Font {
        QFont font;
        QFontMetricsF metrics;
    };
    const Font& Get(float height, bool cellHeight);
    // How many fonts were made.
    int Count() const { return static_cast<int>(m_fonts.size()); }
    static QFont Make(float height, bool cellHeight, const QStringList& families = {});

private:
    QStringList m_families;
    std::map<std::pair<float, bool>, Font> m_fonts;
};

class KDrawPainter {
public:
    // `fonts`: a set kept by the caller across paints (or one of its own).
    explicit KDrawPainter(KDrawFonts* fonts = nullptr);

    // Device pixels per pattern pixel of the hatches (1 on screen).
    void SetPatternScale(double scale);
    void Paint(QPainter& painter, const KDrawList& list);
    KDrawFonts& Fonts() { return *m_fonts; }

private:
    void PaintItem(QPainter& p, const KDrawRect& r);
    void PaintItem(QPainter& p, const KDrawLine& l);
    void PaintItem(QPainter& p, const KDrawPolyline& l);
    void PaintItem(QPainter& p, const KDrawText& t);
    const QBrush& Brush(const KBrush& brush);

    KDrawFonts m_ownFonts;
    KDrawFonts* m_fonts;
    double m_patternScale = 1.0;
    std::vector<std::pair<KBrush, QBrush>> m_brushes;
};
