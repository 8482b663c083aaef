#pragma once

#include <cstdint>

#include "net/WebManager.h"

// Brings the player's cards back in step with the server after a reply code that says they are not: the
// error popup for the code, then, once it closes, the full card list, whose reply replaces each set it
// carries; the caller's callback gets that reply.
class CardResync {
public:
    static void Request(WebManager& web, int32_t code, WebManager::ResponseCallback responseCallback);
};
