/*
 * Hands links to the engine's opener together with one launcher shared by the whole process.
 */
#include "screens/progression/SystemBrowser.h"

#include <utility>

namespace {
engine::media::UrlOpener::Launcher& CurrentLauncher() {
    // Built on first use, so a launcher set during static initialisation finds it ready.
    static engine::media::UrlOpener::Launcher launcher = &engine::media::UrlOpener::LaunchSystemBrowser;
    return launcher;
}
}  // namespace

bool SystemBrowser::Open(const std::string& url) {
    return engine::media::UrlOpener::Open(url, CurrentLauncher());
}

void SystemBrowser::SetLauncher(engine::media::UrlOpener::Launcher launcher) {
    CurrentLauncher() = launcher ? std::move(launcher) : &engine::media::UrlOpener::LaunchSystemBrowser;
}
