/*
 * Keeps a program-wide list of the commands that have a picture and builds their menu icons from
 * the picture strip. AddToolbarImages must run first, because CommandIcon and ApplyPicture look a
 * command up in that list. The list holds pointers to the caller's records, not copies, so the
 * command table must outlive it or ClearItems must be called before the table goes.
 */
#include "CImageMenu.h"

#include <QAction>
#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <algorithm>

const char* const CImageMenu::kStrip = ":/icons/menu2914.png";

std::vector<const CommandInfo*>& CImageMenu::Items()
{
    static std::vector<const CommandInfo*> items;
    return items;
}

int CImageMenu::AddToolbarImages(std::span<const CommandInfo> commands)
{
    int added = 0;
    for (const CommandInfo& c : commands) {
        if (c.picture < 0 && c.checkPicture < 0)
            continue;
        // Duplicates are found by the address of the record. Two records with the same id both get
        // in, and FindItem then returns the one added first.
        if (std::find(Items().begin(), Items().end(), &c) != Items().end())
            continue;
        Items().push_back(&c);
        ++added;
    }
    return added;
}

const CommandInfo* CImageMenu::FindItem(int command)
{
    for (const CommandInfo* c : Items())
        if (c->id == command)
            return c;
    return nullptr;
}

void CImageMenu::ClearItems() { Items().clear(); }

QPixmap CImageMenu::StripPicture(const QString& strip, int index, int height)
{
    static QString loadedName;
    static QImage loaded;
    // One strip is kept decoded between calls, so a run of icons from the same strip loads the
    // file once. Another name replaces it.
    if (loadedName != strip) {
        loaded = QImage(strip).convertToFormat(QImage::Format_ARGB32);
        loadedName = strip;
    }
    // The whole picture must fit: index 2 needs (2 + 1) * 16 = 48 pixels of width. A strip that
    // failed to load has width 0, so every index gives a null pixmap.
    if (index < 0 || (index + 1) * kPictureSize > loaded.width())
        return {};
    QImage picture = loaded.copy(index * kPictureSize, 0, kPictureSize, std::min(height, loaded.height()));
    // The mask drops the alpha byte, so magenta matches at any opacity. Writing 0 makes the pixel
    // fully transparent.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                picture.setPixel(x, y, 0);
    return QPixmap::fromImage(picture);
}

QPixmap CImageMenu::EmbossedPicture(const QPixmap& picture)
{
    // The picture's shape in white one pixel down and right, then in
    // RGB(127,127,127) on top: grey with a white edge below and to its right.
    const QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(127, 127, 127);
    // White goes first so that the grey pass can cover it where the two overlap. An opaque pixel
    // at (3,4) gives white at (4,5) and grey at (3,4); white that would fall beyond the last
    // column or row is dropped.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (qAlpha(source.pixel(x, y)) != 0 && x + 1 < result.width() && y + 1 < result.height())
                result.setPixel(x + 1, y + 1, white);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (qAlpha(source.pixel(x, y)) != 0)
                result.setPixel(x, y, grey);
    return QPixmap::fromImage(result);
}

QIcon CImageMenu::CommandIcon(int command)
{
    const CommandInfo* item = FindItem(command);
    if (!item)
        return {};
    QIcon icon;
    // An ordinary picture wins when a record has both kinds.
    if (item->picture >= 0) {
        const QPixmap picture = StripPicture(kStrip, item->picture);
        icon.addPixmap(picture, QIcon::Normal);
        icon.addPixmap(picture, QIcon::Active);
        icon.addPixmap(EmbossedPicture(picture), QIcon::Disabled);
    } else {
        // A check picture only: shown while checked, an empty column while not.
        const QPixmap check = StripPicture(kStrip, item->checkPicture);
        QPixmap empty(check.size());
        empty.fill(Qt::transparent);
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
            icon.addPixmap(check, mode, QIcon::On);
            icon.addPixmap(empty, mode, QIcon::Off);
        }
        icon.addPixmap(EmbossedPicture(check), QIcon::Disabled, QIcon::On);
        icon.addPixmap(empty, QIcon::Disabled, QIcon::Off);
    }
    return icon;
}

void CImageMenu::ApplyPicture(QAction* action, int command)
{
    const QIcon icon = CommandIcon(command);
    // A command without a picture leaves the icon the action already has.
    if (!icon.isNull())
        action->setIcon(icon);
}
