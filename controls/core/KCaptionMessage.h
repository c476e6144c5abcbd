#pragma once
// A message box whose caption is a resource string too (the dialogs of the
// shared controls name themselves in their messages).
#include <string>

#include "KPlatform.h"

int KMessageBoxCaption(int id, int captionId, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok,
                       int helpId = 0, const std::string& extra = {});
// A range message whose text holds two printf numbers ("Enter value between
// %2.2f and %2.2f."), filled with the two ends; OK only.
int KRangeMessageCaption(int id, int captionId, double low, double high, MsgIcon icon);
