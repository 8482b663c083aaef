/*
 * Opens the configured pages through one replaceable launcher that all calls share: each Open
 * method reads its address from the contents configuration and hands it to OpenConfigured.
 */
#include "screens/cards/CardPageLinks.h"

#include <utility>

#include "tables/FEConfiguration.h"
#include "tables/GameTableManager.h"

namespace {

engine::media::UrlOpener::Launcher& CurrentLauncher() {
    // Built at first use, so a launcher can be set at any point of startup.
    static engine::media::UrlOpener::Launcher launcher = &engine::media::UrlOpener::LaunchSystemBrowser;
    return launcher;
}

}  // namespace

void CardPageLinks::SetLauncher(engine::media::UrlOpener::Launcher launcher) {
    CurrentLauncher() = std::move(launcher);
}

void CardPageLinks::ResetLauncher() {
    CurrentLauncher() = &engine::media::UrlOpener::LaunchSystemBrowser;
}

bool CardPageLinks::OpenCompoundPage() {
    const auto& conf = GameTableManager::Instance().ContentsConf();
    // Without a loaded configuration the result is false and the opener is not called.
    return conf && OpenConfigured(conf->cardCompoundURL);
}

bool CardPageLinks::OpenRecyclePage() {
    const auto& conf = GameTableManager::Instance().ContentsConf();
    return conf && OpenConfigured(conf->cardRecycleURL);
}

bool CardPageLinks::OpenConfigured(const std::string& url) {
    return engine::media::UrlOpener::Open(url, CurrentLauncher());
}
