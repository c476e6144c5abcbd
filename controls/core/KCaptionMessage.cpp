/*
 * Builds messages that carry their own caption and hands them to the current platform, whose
 * answer is returned.
 */
#include "KCaptionMessage.h"

#include <cstdio>

int KMessageBoxCaption(int id, int captionId, MsgIcon icon, MsgButtons buttons, int helpId,
                       const std::string& extra)
{
    KMessage m;
    m.stringId = id;
    // The extra text is appended after LoadStr has replaced placeholders, so it appears exactly as
    // passed.
    m.text = LoadStr(id) + extra;
    m.caption = LoadStr(captionId);
    m.icon = icon;
    m.buttons = buttons;
    m.helpId = helpId;
    return Platform().ShowMessage(m);
}

int KRangeMessageCaption(int id, int captionId, double low, double high, MsgIcon icon)
{
    // The resource text is ours; its conversions are two doubles at most.
    const std::string format = LoadStr(id);
    char text[256];
    // The output is cut to 255 characters plus the terminator if the formatted text is longer.
    std::snprintf(text, sizeof text, format.c_str(), low, high);
    KMessage m;
    m.stringId = id;
    m.text = text;
    m.caption = LoadStr(captionId);
    m.icon = icon;
    return Platform().ShowMessage(m);
}
