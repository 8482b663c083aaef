/*
 * Records the first quit signal in a flag and lets a per-frame behaviour act on it, since a signal
 * handler may do very little itself. QuitWatcher polls that flag and the engine's own quitting
 * state, then asks for the quit once. The flag keeps its value, so the exit status can still be
 * derived after the run.
 */
#include "app/QuitSignals.h"

#include <unistd.h>
#include <csignal>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "shell/GameSceneManager.h"

namespace client {
namespace {

volatile std::sig_atomic_t gReceived = 0;

extern "C" void OnQuitSignal(int signal) {
    if (gReceived != 0) {
        // _exit skips destructors and exit handlers; the status uses the first signal, so SIGINT
        // (2) then SIGTERM gives 130.
        _exit(128 + gReceived);
    }
    gReceived = signal;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

int QuitSignals::Received() {
    return gReceived;
}

int QuitSignals::ExitStatus() {
    return gReceived != 0 ? 128 + gReceived : 0;
}

void QuitWatcher::Update() {
    if (mQuitting) {
        return;
    }
    const int signal = QuitSignals::Received();
    if (signal == 0 && !engine::Application::IsQuitting()) {
        return;
    }
    mQuitting = true;
    engine::Debug::Log(signal != 0 ? std::string("client: quitting on ") + SignalName(signal)
                                   : std::string("client: quitting"));
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->QuitGame();
    } else {
        engine::Application::Quit();
    }
}

}  // namespace client
