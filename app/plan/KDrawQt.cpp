/*
 * Turns the plain drawing descriptions into Qt pens, brushes and cursors. The brush path is the
 * longest: ToQBrush picks a flat colour, a hatch image drawn here or a resource bitmap, then
 * scales the result if it came out as a texture. No function keeps state, so a caller that wants
 * to reuse a brush must hold on to it.
 */
#include "KDrawQt.h"

#include <QImage>
#include <QPixmap>
#include <QTransform>

#include "CVornakApp.h"
#include "RcrPictures.h"

namespace {

constexpr int kPatternSize = 8;

QImage HatchImage(BrushKind kind, const QColor& line)
{
    QImage image(kPatternSize, kPatternSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 0; i < kPatternSize; ++i) {
        if (kind == BrushKind::Horizontal) {
            image.setPixelColor(i, kPatternSize / 2, line);
        } else if (kind == BrushKind::Vertical) {
            image.setPixelColor(kPatternSize / 2, i, line);
        } else {
            image.setPixelColor(i, i, line);
            image.setPixelColor(kPatternSize - 1 - i, i, line);
        }
    }
    return image;
}

QBrush PatternBrush(int bitmapId)
{
    const QPixmap pattern = RcrBitmap(bitmapId);
    // This fallback is a solid brush, so ToQBrush leaves it unscaled.
    if (pattern.isNull()) return QBrush(QColor(235, 235, 235));
    return QBrush(pattern.toImage());
}

} // namespace

QColor ToQColor(const KColour& colour) { return QColor(colour.r, colour.g, colour.b); }

QPen ToQPen(const KPen& pen)
{
    // A style outside the listed ones keeps this value and draws nothing.
    Qt::PenStyle style = Qt::NoPen;
    switch (pen.style) {
    case PenStyle::Solid: style = Qt::SolidLine; break;
    case PenStyle::Dash: style = Qt::DashLine; break;
    case PenStyle::Dot: style = Qt::DotLine; break;
    case PenStyle::DashDot: style = Qt::DashDotLine; break;
    case PenStyle::DashDotDot: style = Qt::DashDotDotLine; break;
    case PenStyle::Null: style = Qt::NoPen; break;
    }
    QPen result(ToQColor(pen.colour), pen.width, style);
    // Other widths are in drawing units and grow with the painter's transform.
    result.setCosmetic(pen.width == 0);
    return result;
}

QBrush ToQBrush(const KBrush& brush, double patternScale)
{
    QBrush result(Qt::NoBrush);
    switch (brush.kind) {
    case BrushKind::None: break;
    case BrushKind::Solid: result = QBrush(ToQColor(brush.colour)); break;
    case BrushKind::Horizontal:
    case BrushKind::Vertical:
    case BrushKind::DiagCross: result = QBrush(HatchImage(brush.kind, ToQColor(brush.colour))); break;
    case BrushKind::Pattern: result = PatternBrush(brush.bitmap); break;
    }
    // With a scale of 4 the 8-pixel tile repeats every 32.
    if (result.style() == Qt::TexturePattern && patternScale != 1.0)
        result.setTransform(QTransform::fromScale(patternScale, patternScale));
    return result;
}

QCursor CursorById(int id)
{
    // The shapes closest to the pictures: moving a rest edge along X or Y,
    // selecting by a window, moving parts.
    switch (id) {
    case CVornakApp::kCursorMoveX: return QCursor(Qt::SizeHorCursor);
    case CVornakApp::kCursorMoveY: return QCursor(Qt::SizeVerCursor);
    case CVornakApp::kCursorSelect: return QCursor(Qt::CrossCursor);
    case CVornakApp::kCursorMoveParts: return QCursor(Qt::SizeAllCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}
