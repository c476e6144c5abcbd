/*
 * Plays a list of drawing primitives onto a QPainter, keeping the fonts and brushes it makes for
 * later paints. Paint hands each item to the PaintItem overload of its type; text takes its font
 * and metrics from KDrawFonts, and rectangles take their fill from the brush cache. Cached brushes
 * hold for one pattern scale only, so SetPatternScale empties them when the scale changes.
 */
#include "KDrawPainter.h"

#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cmath>

#include "KDrawQt.h"

QFont KDrawFonts::Make(float height, bool cellHeight, const QStringList& families)
{
    // The caller's families come first; the fixed-pitch ones after them are fallbacks.
    QStringList all = families;
    all << QStringLiteral("Courier New Cyr") << QStringLiteral("Courier New") << QStringLiteral("DejaVu Sans Mono")
        << QStringLiteral("Liberation Mono") << QStringLiteral("monospace");
    QFont font(all.front());
    font.setStyleHint(QFont::TypeWriter);
    font.setFamilies(all);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    // Only the size of `height` counts; `cellHeight`, not the sign, says what it measures.
    const double pixels = std::abs(static_cast<double>(height));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    if (cellHeight) {
        // The whole cell is asked for: shrink the em to fit it.
        const double cell = QFontMetricsF(font).height();
        // Cell height grows about in step with pixel size: for 20 wanted and 24 measured, 20 * 20
        // / 24 gives 17 pixels.
        if (cell > pixels && cell > 0)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * pixels / cell))));
    }
    return font;
}

const KDrawFonts::Font& KDrawFonts::Get(float height, bool cellHeight)
{
    const auto key = std::make_pair(height, cellHeight);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        QFont font = Make(height, cellHeight, m_families);
        // Measured before the next line moves the font away.
        QFontMetricsF metrics(font);
        it = m_fonts.emplace(key, Font{std::move(font), std::move(metrics)}).first;
    }
    return it->second;
}

// A font cache passed in is shared, not owned, and must outlive this painter.
KDrawPainter::KDrawPainter(KDrawFonts* fonts) : m_fonts(fonts ? fonts : &m_ownFonts) {}

void KDrawPainter::SetPatternScale(double scale)
{
    // An unchanged scale keeps the brushes, so setting it before each paint costs nothing.
    if (scale == m_patternScale) return;
    m_patternScale = scale;
    m_brushes.clear();
}

const QBrush& KDrawPainter::Brush(const KBrush& brush)
{
    for (const auto& [description, made] : m_brushes)
        if (description == brush) return made;
    m_brushes.emplace_back(brush, ToQBrush(brush, m_patternScale));
    return m_brushes.back().second;
}

void KDrawPainter::Paint(QPainter& painter, const KDrawList& list)
{
    // Keeps the items' pens and brushes from staying set on the caller's painter.
    painter.save();
    for (const KDrawItem& item : list.Items())
        std::visit([&](const auto& primitive) { PaintItem(painter, primitive); }, item);
    painter.restore();
}

void KDrawPainter::PaintItem(QPainter& p, const KDrawRect& r)
{
    p.setPen(ToQPen(r.pen));
    p.setBrush(Brush(r.brush));
    // The right and bottom edges are exclusive, but QRect's corner is inclusive: 10 to 20 becomes
    // 10 to 19, a width of 10.
    const QRect rect(QPoint(r.rect.left, r.rect.top), QPoint(r.rect.right - 1, r.rect.bottom - 1));
    if (r.radius > 0)
        p.drawRoundedRect(rect, r.radius, r.radius);
    else
        p.drawRect(rect);
}

void KDrawPainter::PaintItem(QPainter& p, const KDrawLine& l)
{
    p.setPen(ToQPen(l.pen));
    p.drawLine(l.from.x, l.from.y, l.to.x, l.to.y);
}

void KDrawPainter::PaintItem(QPainter& p, const KDrawPolyline& l)
{
    QPolygon line;
    line.reserve(static_cast<qsizetype>(l.points.size()));
    for (KPoint point : l.points) line << QPoint(point.x, point.y);
    p.setPen(ToQPen(l.pen));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
}

void KDrawPainter::PaintItem(QPainter& p, const KDrawText& t)
{
    const KDrawFonts::Font& f = m_fonts->Get(t.height, t.cellHeight);
    const QString text = QString::fromStdString(t.text);
    const double width = f.metrics.horizontalAdvance(text);
    // Offsets are relative to the anchor: centred text 60 wide starts at -30.
    double left = 0;
    if (t.alignX == KTextAlignX::Centre) left = -width / 2;
    else if (t.alignX == KTextAlignX::Right) left = -width;
    double top = 0;
    if (t.alignY == KTextAlignY::Baseline) top = -f.metrics.ascent();
    else if (t.alignY == KTextAlignY::Bottom) top = -f.metrics.height();

    p.save();
    p.setFont(f.font);
    // With the origin at the anchor, the rotation turns the text about that point. The escapement
    // is in tenths of a degree: 900 turns by 90.
    p.translate(t.at.x, t.at.y);
    // Counter-clockwise as the reader sees it, on a device whose y grows downwards.
    if (t.escapement != 0) p.rotate(-t.escapement / 10.0);
    if (t.opaque) p.fillRect(QRectF(left, top, width, f.metrics.height()), ToQColor(t.background));
    p.setPen(ToQColor(t.colour));
    // drawText wants the baseline, so the ascent is added to the top; for Baseline alignment the
    // two cancel out.
    p.drawText(QPointF(left, top + f.metrics.ascent()), text);
    p.restore();
}
