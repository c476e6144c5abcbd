#pragma once
// Qt colours, pens, brushes and cursors for the drawing descriptions of
// KDrawStyle.h.
#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QPen>

#include "KDrawStyle.h"

QColor ToQColor(const KColour& colour);
// Width 0 stays a cosmetic pen of one device pixel.
QPen ToQPen(const KPen& pen);
// Hatches become textures of 8 x 8 pattern pixels drawn on white, a pattern
// brush the texture of its resource bitmap (a plain light fill when the
// bitmap is missing, so that what it fills still shows). A texture's pattern
// pixel covers `patternScale` device pixels, so that hatches keep their size
// on screen and on paper alike.
QBrush ToQBrush(const KBrush& brush, double patternScale = 1.0);
// The plan view's cursors by resource id (186, 185, 203, 248); the arrow otherwise.
QCursor CursorById(int id);
