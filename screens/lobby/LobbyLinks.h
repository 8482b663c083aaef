#pragma once

#include <string>

#include "engine/media/UrlOpener.h"
#include "tables/BuiltInConfiguration.h"
#include "tables/FEConfiguration.h"

// The outside pages the lobby screens link to, opened in the desktop's browser. Only checked http and https
// addresses leave the client.
class LobbyLinks {
public:
    // False when the address is refused or the browser could not be started.
    static bool Open(const std::string& url);
    // A page of the contents configuration, or of the built-in one; nothing while it is not loaded.
    static bool OpenContentsLink(std::string FEConfiguration::*link);
    static bool OpenBuiltInLink(std::string BuiltInConfiguration::*link);
    // Replaces the browser; an empty launcher puts the desktop's back.
    static void SetLauncher(engine::media::UrlOpener::Launcher launcher);
};
