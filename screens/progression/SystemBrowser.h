#pragma once

#include <string>

#include "engine/media/UrlOpener.h"

// Links the progression windows open outside the game. Only checked http and https links leave the client;
// anything else is refused with a warning. Tests swap the launcher.
class SystemBrowser {
public:
    static bool Open(const std::string& url);
    // An empty launcher restores the desktop's browser.
    static void SetLauncher(engine::media::UrlOpener::Launcher launcher);
};
