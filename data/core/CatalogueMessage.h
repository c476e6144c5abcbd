#pragma once
// Message boxes of the catalogue and stock dialogs: a resource text with its
// own caption (another resource string), shown through the platform so that
// tests can answer them.
#include <string>

#include "KPlatform.h"

// Shows string `id` (with `extra` appended) under the caption `captionId`.
int CatalogueMessage(int id, int captionId, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok,
                     const std::string& extra = {});
