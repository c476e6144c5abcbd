#include "KDrawQt.h"

#include "CVornakApp.h"
#include "RcrPictures.h"

QColor ToQColor(const KColour& colour) { return QColor(colour.r, colour.g, colour.b); }

QPen ToQPen(const KPen& pen)
{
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
    result.setCosmetic(pen.width == 0);
    return result;
}

QBrush ToQBrush(const KBrush& brush)
{
    const QColor colour = ToQColor(brush.colour);
    switch (brush.kind) {
    case BrushKind::None: return QBrush(Qt::NoBrush);
    case BrushKind::Solid: return QBrush(colour, Qt::SolidPattern);
    case BrushKind::Horizontal: return QBrush(colour, Qt::HorPattern);
    case BrushKind::Vertical: return QBrush(colour, Qt::VerPattern);
    case BrushKind::DiagCross: return QBrush(colour, Qt::DiagCrossPattern);
    case BrushKind::Pattern: {
        const QPixmap picture = RcrBitmap(brush.bitmap);
        return picture.isNull() ? QBrush(Qt::NoBrush) : QBrush(picture);
    }
    }
    return QBrush(Qt::NoBrush);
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
