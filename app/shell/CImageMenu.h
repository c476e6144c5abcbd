#pragma once
// Pictures of the commands in the menus: each command shows, left of its
// text, the same small picture as its toolbar button; toggles show a check
// picture while checked and nothing while not; a disabled command shows its
// picture embossed in grey with a white edge below and to the right.
// The pictures come from the menu strip (48 pictures of 16 x 16, magenta
// transparent) of the resource library.
#include <QIcon>
#include <QPixmap>
#include <span>
#include <vector>

#include "CommandTable.h"

class QAction;

class CImageMenu {
public:
    static constexpr int kPictureSize = 16;

    // Registers the commands of `commands` that have a picture, each once;
    // returns how many were added.
    static int AddToolbarImages(std::span<const CommandInfo> commands);
    // The registered record of a command, or nullptr.
    static const CommandInfo* FindItem(int command);
    static void ClearItems();

    // Picture `index` of a strip of 16-pixel pictures, magenta made transparent;
    // a null pixmap when the strip has no such picture.
    static QPixmap StripPicture(const QString& strip, int index, int height = kPictureSize);
    // The grey embossed form of a picture for disabled items.
    static QPixmap EmbossedPicture(const QPixmap& picture);
    // The menu icon of a registered command; a null icon when it has none.
    static QIcon CommandIcon(int command);
    // Gives a menu action of `command` its icon.
    static void ApplyPicture(QAction* action, int command);

    static const char* const kStrip;   // the menu picture strip

private:
    static std::vector<const CommandInfo*>& Items();
};
