#pragma once
// Texts of the plan drawing: a fixed-pitch font of a height in logical units
// (0.1 mm) and an escapement in tenths of a degree, written at a logical
// point with an alignment, on an opaque background when one is given.
#include <QColor>
#include <QPainter>
#include <QString>

#include "CPlanGeometry.h"

// Text alignments, as the drawing names them.
enum : int { kTaLeftTop = 0, kTaCenter = 6 };

struct CPlanTextExtent {
    int cx = 0;  // logical units
    int cy = 0;  // character height plus external leading
};

class CPlanDrawText {
public:
    // `pixelsPerUnit`: device pixels per logical unit of the painter's device.
    CPlanDrawText(QPainter& painter, const CPlanGeometry& geometry, float pixelsPerUnit);

    // Writes `text` with its reference point (top-left or top-centre) at the
    // logical point; returns its extent in logical units. A negative height
    // is the character height, a positive one the cell height.
    CPlanTextExtent FontTextOut(int height, int escapement, const QString& text, CPlanPoint point,
                                int align, const QColor* background);
    // The extent only.
    CPlanTextExtent Measure(int height, const QString& text) const;

    // The font of a height in logical units on this device.
    QFont Font(int height) const;

private:
    QPainter& m_painter;
    const CPlanGeometry& m_geo;
    float m_ppu;
};
