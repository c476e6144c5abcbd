/*
 * Builds a message box from two resource strings, shows it through the platform and returns the
 * answer.
 */
#include "CatalogueMessage.h"

int CatalogueMessage(int id, int captionId, MsgIcon icon, MsgButtons buttons, const std::string& extra)
{
    KMessage m;
    m.stringId = id;
    m.text = LoadStr(id) + extra;
    m.caption = LoadStr(captionId);
    m.icon = icon;
    m.buttons = buttons;
    return Platform().ShowMessage(m);
}
