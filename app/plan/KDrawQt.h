#pragma once
// Qt pens, brushes and cursors for the drawing objects the application
// object describes (KDrawStyle.h).
#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QPen>

#include "KDrawStyle.h"

QColor ToQColor(const KColour& colour);
// Width 0 stays a cosmetic pen of one device pixel.
QPen ToQPen(const KPen& pen);
// Hatches in the brush colour; a pattern brush from its resource bitmap.
QBrush ToQBrush(const KBrush& brush);
// The plan view's cursors by resource id (186, 185, 203, 248); the arrow otherwise.
QCursor CursorById(int id);
