/*
 * Passes an address to the URL opener together with one replaceable launcher that is kept for the
 * whole run. The two configuration links first make sure the table manager exists, then read the
 * string their member pointer selects and go through the same open call.
 */
#include "screens/lobby/LobbyLinks.h"

#include <utility>

#include "tables/GameTableManager.h"

namespace {

engine::media::UrlOpener::Launcher& Launcher() {
    static engine::media::UrlOpener::Launcher launcher = &engine::media::UrlOpener::LaunchSystemBrowser;
    return launcher;
}

}  // namespace

bool LobbyLinks::Open(const std::string& url) {
    return engine::media::UrlOpener::Open(url, Launcher());
}

void LobbyLinks::SetLauncher(engine::media::UrlOpener::Launcher launcher) {
    Launcher() = launcher ? std::move(launcher) : &engine::media::UrlOpener::LaunchSystemBrowser;
}

bool LobbyLinks::OpenContentsLink(std::string FEConfiguration::*link) {
    if (!GameTableManager::IsInstance()) {
        return false;
    }
    const std::optional<FEConfiguration>& conf = GameTableManager::Instance().ContentsConf();
    // The optional is tested before the member pointer is applied, so an unloaded configuration
    // gives false.
    return conf && Open(*conf.*link);
}

bool LobbyLinks::OpenBuiltInLink(std::string BuiltInConfiguration::*link) {
    if (!GameTableManager::IsInstance()) {
        return false;
    }
    const std::optional<BuiltInConfiguration>& conf = GameTableManager::Instance().BuiltInConf();
    return conf && Open(*conf.*link);
}
