#pragma once
// Pictures of the resource library by id: icons (16 x 16 and larger) and
// bitmaps such as the 8 x 8 brush patterns 902 and 903 and the splash 904.
// A picture that no file holds comes back null.
#include <QIcon>
#include <QPixmap>
#include <QString>

// The resource path of a picture: ":/icons/icon<id>.svg", or ".png", for
// icons; ":/icons/bitmap<id>..." for bitmaps. Empty when none exists.
QString RcrPicturePath(const QString& kind, int id);

QIcon RcrIcon(int id);
// A bitmap at its own size; an SVG bitmap is rendered at `size` when given.
QPixmap RcrBitmap(int id, const QSize& size = {});
