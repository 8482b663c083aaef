#include "screens/lobby/LobbyLinks.h"

#include <utility>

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
