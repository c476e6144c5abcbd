#pragma once
// The pens and brushes of the plan drawing, made once and shared by every
// plan window. The hatches are textures of 8 x 8 pattern pixels drawn on
// white, so that their period can be set (a brush transform) to keep their
// size on screen and on paper alike.
#include <QBrush>
#include <QColor>
#include <QPen>
#include <array>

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
    std::array<QPen, 5> penEdging;  // dotted and dashed; the view uses the first
    QPen penRubberBand;

    static const CPlanDrawObjects& Get();
    // The fill of a part by its fibre code (0..3) and selection.
    const QBrush& PartBrush(int fibre, bool selected) const;

private:
    CPlanDrawObjects();
};
