#include "CPlanDrawText.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

CPlanDrawText::CPlanDrawText(QPainter& painter, const CPlanGeometry& geometry, float pixelsPerUnit)
    : m_painter(painter), m_geo(geometry), m_ppu(pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f)
{
}

QFont CPlanDrawText::Font(int height) const
{
    QFont font(QStringLiteral("Courier New Cyr"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFamilies({QStringLiteral("Courier New Cyr"), QStringLiteral("Courier New"),
                      QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("monospace")});
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    const double pixels = std::abs(height) * static_cast<double>(m_ppu);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    if (height > 0) {
        // A positive height is the whole cell: shrink the em to fit it.
        const double cell = QFontMetricsF(font).height();
        if (cell > pixels && cell > 0)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * pixels / cell))));
    }
    return font;
}

CPlanTextExtent CPlanDrawText::Measure(int height, const QString& text) const
{
    const QFontMetricsF fm(Font(height));
    return {static_cast<int>(std::lround(fm.horizontalAdvance(text) / m_ppu)),
            static_cast<int>(std::lround((fm.height() + fm.leading()) / m_ppu))};
}

CPlanTextExtent CPlanDrawText::FontTextOut(int height, int escapement, const QString& text,
                                           CPlanPoint point, int align, const QColor* background)
{
    const QFont font = Font(height);
    const QFontMetricsF fm(font);
    const double width = fm.horizontalAdvance(text);
    const CPlanPoint at = m_geo.LogicalToDevice(point);

    m_painter.save();
    m_painter.setFont(font);
    m_painter.translate(at.x, at.y);
    // The escapement turns the text in the logical space, whose y axis the
    // device flips: 2700 reads upwards with the glyphs standing to the right
    // of the point, as the labels along a part's left edge are laid out.
    m_painter.rotate(escapement / 10.0);
    const double left = align == kTaCenter ? -width / 2 : 0;
    const QRectF box(left, 0, width, fm.height());
    if (background) m_painter.fillRect(box, *background);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPointF(left, fm.ascent()), text);
    m_painter.restore();
    return {static_cast<int>(std::lround(width / m_ppu)),
            static_cast<int>(std::lround((fm.height() + fm.leading()) / m_ppu))};
}
