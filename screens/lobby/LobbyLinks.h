#pragma once

#include <string>

#include "engine/media/UrlOpener.h"

// The outside pages the lobby screens link to, opened in the desktop's browser. Only checked http and https
// addresses leave the client.
class LobbyLinks {
public:
    // False when the address is refused or the browser could not be started.
    static bool Open(const std::string& url);
    // Replaces the browser; an empty launcher puts the desktop's back.
    static void SetLauncher(engine::media::UrlOpener::Launcher launcher);
};
