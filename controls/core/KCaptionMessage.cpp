#include "KCaptionMessage.h"

int KMessageBoxCaption(int id, int captionId, MsgIcon icon, MsgButtons buttons, int helpId,
                       const std::string& extra)
{
    KMessage m;
    m.stringId = id;
    m.text = LoadStr(id) + extra;
    m.caption = LoadStr(captionId);
    m.icon = icon;
    m.buttons = buttons;
    m.helpId = helpId;
    return Platform().ShowMessage(m);
}
