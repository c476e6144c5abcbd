#include "CPlanDrawObjects.h"

#include <QImage>
#include <QPainter>

#include "CVornakApp.h"
#include "KDrawQt.h"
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

// A pattern of the resource library; a plain light fill when it is missing,
// so that a part still shows.
QBrush PatternBrush(int bitmapId)
{
    const QPixmap pattern = RcrBitmap(bitmapId);
    if (pattern.isNull()) return QBrush(QColor(235, 235, 235));
    return QBrush(pattern.toImage());
}

QBrush Brush(const KBrush& b)
{
    switch (b.kind) {
    case BrushKind::Solid: return QBrush(ToQColor(b.colour));
    case BrushKind::Horizontal:
    case BrushKind::Vertical:
    case BrushKind::DiagCross: return QBrush(HatchImage(b.kind, ToQColor(b.colour)));
    case BrushKind::Pattern: return PatternBrush(b.bitmap);
    default: return QBrush(Qt::NoBrush);
    }
}

} // namespace

CPlanDrawObjects::CPlanDrawObjects(const CVornakApp& a)
    : penOutline(ToQPen(a.m_penOutline)), brushSheet(Brush(a.m_brushSheet)), brushRest(Brush(a.m_brushRest)),
      clrRest(ToQColor(a.m_clrRest)), clrWhite(ToQColor(a.m_clrWhite)), clrWindow(190, 190, 190),
      penNull(ToQPen(a.m_penNull)), penSelected(ToQPen(a.m_penSelected)), penPart(ToQPen(a.m_penPart)),
      brushFibreLength(Brush(a.m_brushFibreLength)), brushFibreAny(Brush(a.m_brushFibreAny)),
      brushNoFibre(Brush(a.m_brushNoFibre)), brushSelFibreLength(Brush(a.m_brushSelFibreLength)),
      brushSelFibreAny(Brush(a.m_brushSelFibreAny)), brushSelNoFibre(Brush(a.m_brushSelNoFibre)),
      penRoute(ToQPen(a.m_penRoute)),
      penEdging{ToQPen(a.m_penEdging[0]), ToQPen(a.m_penEdging[1]), ToQPen(a.m_penEdging[2]),
                ToQPen(a.m_penEdging[3]), ToQPen(a.m_penEdging[4])},
      penRubberBand(QColor(Qt::black), 0, Qt::DashLine)
{
    penNull.setStyle(Qt::NoPen);
}

const CPlanDrawObjects& CPlanDrawObjects::Get()
{
    if (pApp && pApp->HasDrawingObjects()) {
        static const CPlanDrawObjects fromApp(*pApp);
        return fromApp;
    }
    // No application object has made its set yet (window tests): the same
    // set as the start-up makes, from an application object of our own.
    static const CPlanDrawObjects fallback = [] {
        CVornakApp app;
        app.CreateDrawingObjects();
        return CPlanDrawObjects(app);
    }();
    return fallback;
}

const QBrush& CPlanDrawObjects::PartBrush(int fibre, bool selected) const
{
    // A Widthwise part is nested with length and width swapped, so it
    // shows the same hatch as a Lengthwise one.
    switch (fibre) {
    case 0:
    case 1: return selected ? brushSelFibreLength : brushFibreLength;
    case 2: return selected ? brushSelFibreAny : brushFibreAny;
    default: return selected ? brushSelNoFibre : brushNoFibre;
    }
}
