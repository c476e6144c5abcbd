#pragma once
// The pens and brushes of the plan drawing in Qt's terms, made from the
// application object's drawing objects. The hatches become textures of 8 x 8
// pattern pixels drawn on white, so that their period can be set (a brush
// transform) to keep their size on screen and on paper alike.
#include <QBrush>
#include <QColor>
#include <QPen>
#include <array>

class CVornakApp;

struct CPlanDrawObjects {
    QPen penOutline;      // sheet and rests
    QBrush brushSheet;
    QBrush brushRest;
    QColor clrRest;       // text background of rest labels
    QColor clrWhite;      // text background of part labels, hatch background
    QColor clrWindow;     // the plan window's background
    QPen penNull;         // border of an unselected part's fill
    QPen penSelected;
    QPen penPart;
    QBrush brushFibreLength;
    QBrush brushFibreAny;
    QBrush brushNoFibre;
    QBrush brushSelFibreLength;
    QBrush brushSelFibreAny;
    QBrush brushSelNoFibre;
    QPen penRoute;
    std::array<QPen, 5> penEdging;  // the view uses the first (dotted)
    QPen penRubberBand;

    // From pApp's drawing objects, or from the start-up's set while the
    // application object has none.
    static const CPlanDrawObjects& Get();
    // The fill of a part by its fibre code (0..3) and selection.
    const QBrush& PartBrush(int fibre, bool selected) const;

private:
    explicit CPlanDrawObjects(const CVornakApp& app);
};
