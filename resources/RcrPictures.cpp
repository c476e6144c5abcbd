/*
 * Finds pictures in the Qt resources by kind and id and loads them as icons or pixmaps.
 */
#include "RcrPictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

QString RcrPicturePath(const QString& kind, int id)
{
    // The SVG wins when both formats exist.
    for (const char* ext : {".svg", ".png"}) {
        const QString path = QStringLiteral(":/icons/%1%2%3").arg(kind).arg(id).arg(QLatin1String(ext));
        if (QFile::exists(path)) return path;
    }
    return {};
}

QIcon RcrIcon(int id)
{
    const QString path = RcrPicturePath(QStringLiteral("icon"), id);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

QPixmap RcrBitmap(int id, const QSize& size)
{
    const QString path = RcrPicturePath(QStringLiteral("bitmap"), id);
    if (path.isEmpty()) return {};
    // Only an SVG follows `size`; a PNG keeps its own dimensions.
    if (!path.endsWith(QLatin1String(".svg")) || size.isEmpty()) return QPixmap(path);
    // Rendered at the size wanted, so a stretched picture stays sharp.
    QPixmap pixmap(size);
    // A new pixmap has undefined content, which would show through wherever the SVG paints
    // nothing.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}
