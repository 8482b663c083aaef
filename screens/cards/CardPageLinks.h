#pragma once

#include <string>

#include "engine/media/UrlOpener.h"

// Opens the configured outside pages of the card popups (composing NFT cards, recycling cards) in the
// browser, only through the checked opener. Tests replace the launcher to see what would open.
class CardPageLinks {
public:
    static void SetLauncher(engine::media::UrlOpener::Launcher launcher);
    static void ResetLauncher();

    static bool OpenCompoundPage();
    static bool OpenRecyclePage();

private:
    static bool OpenConfigured(const std::string& url);
};
