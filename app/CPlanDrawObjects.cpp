/*
 * Builds the pens, brushes and colours of the plan drawing in one constructor, from small helpers
 * that paint hatch tiles, load pattern bitmaps and make cosmetic pens. Get hands out the single
 * const instance, and PartBrush picks among its six part fills by fibre code and selection.
 */
#include "CPlanDrawObjects.h"

#include <QImage>
#include <QPainter>

#include "RcrPictures.h"

namespace {

constexpr int kPatternSize = 8;

enum class Hatch { Horizontal, DiagonalCross };

QImage HatchImage(Hatch hatch, const QColor& line)
{
    QImage image(kPatternSize, kPatternSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    // With size 8 the horizontal line fills row 4, and the cross sets pixels i and 7 - i of row i.
    // The diagonals run on from tile to tile, so the texture repeats without a break.
    for (int i = 0; i < kPatternSize; ++i) {
        if (hatch == Hatch::Horizontal) {
            image.setPixelColor(i, kPatternSize / 2, line);
        } else {
            image.setPixelColor(i, i, line);
            image.setPixelColor(kPatternSize - 1 - i, i, line);
        }
    }
    return image;
}

// A pattern of the resource library; a plain light fill when it is missing,
// so that a part still shows.
QBrush PatternBrush(int bitmapId, const QColor& fallback)
{
    const QPixmap pattern = RcrBitmap(bitmapId);
    if (pattern.isNull()) return QBrush(fallback);
    return QBrush(pattern.toImage());
}

QPen Cosmetic(const QColor& color, Qt::PenStyle style = Qt::SolidLine)
{
    // Width 0 with the cosmetic flag keeps the line one pixel wide whatever scale the painter
    // uses.
    QPen pen(color, 0, style);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

CPlanDrawObjects::CPlanDrawObjects()
    : penOutline(Cosmetic(Qt::black)), brushSheet(QColor(180, 180, 180)), brushRest(QColor(210, 210, 210)),
      clrRest(210, 210, 210), clrWhite(255, 255, 255), clrWindow(190, 190, 190), penNull(Qt::NoPen),
      penSelected(Cosmetic(QColor(250, 80, 80))), penPart(Cosmetic(QColor(50, 110, 50))),
      brushFibreLength(HatchImage(Hatch::Horizontal, QColor(200, 200, 200))),
      brushFibreAny(HatchImage(Hatch::DiagonalCross, QColor(200, 200, 200))),
      brushNoFibre(PatternBrush(902, QColor(235, 235, 235))),
      brushSelFibreLength(HatchImage(Hatch::Horizontal, QColor(180, 0, 0))),
      brushSelFibreAny(HatchImage(Hatch::DiagonalCross, QColor(180, 0, 0))),
      brushSelNoFibre(PatternBrush(903, QColor(240, 200, 200))), penRoute(Cosmetic(QColor(0, 0, 255))),
      penEdging{Cosmetic(Qt::black, Qt::DotLine), Cosmetic(Qt::black, Qt::DashLine),
                Cosmetic(Qt::black, Qt::DashDotLine), Cosmetic(Qt::black, Qt::DashDotDotLine),
                Cosmetic(Qt::black, Qt::DotLine)},
      penRubberBand(Cosmetic(Qt::black, Qt::DashLine))
{
}

const CPlanDrawObjects& CPlanDrawObjects::Get()
{
    // Built on the first call. The constructor loads pixmaps, which Qt allows only once the
    // application object exists, so this must not become a namespace-level object.
    static const CPlanDrawObjects objects;
    return objects;
}

const QBrush& CPlanDrawObjects::PartBrush(int fibre, bool selected) const
{
    // A Widthwise part is nested with length and width swapped, so it
    // shows the same hatch as a Lengthwise one.
    switch (fibre) {
    case 0:
    case 1: return selected ? brushSelFibreLength : brushFibreLength;
    case 2: return selected ? brushSelFibreAny : brushFibreAny;
    // Code 3 lands here, and so does any value outside the known range.
    default: return selected ? brushSelNoFibre : brushNoFibre;
    }
}
