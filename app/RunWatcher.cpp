/*
 * Watches a run once a frame and ends it once when a failure has been recorded in RunOutcome.
 * WatchServer is one source of such failures: it times how long an established connection has been
 * down. It runs before the failure is read, so a loss it reports can end the run in the same
 * update.
 */
#include "app/RunWatcher.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "foundation/RunOutcome.h"
#include "net/LobbyRequests.h"
#include "net/WebManager.h"
#include "shell/GameSceneManager.h"

namespace client {
namespace {

using GameCore::Utils::RunOutcome;

constexpr int32_t kServerUnreachableTextId = 100001004;

}  // namespace

void RunWatcher::Update() {
    if (mEnding) {
        return;
    }
    GameSceneManager* root = GameSceneManager::FindRoot();
    if (root && root->GetCurSceneType() == GameSceneType::LobbyScene) {
        // Stays set after the lobby is left; only having got there counts.
        mReachedLobby = true;
    }
    if (mWatchesServer) {
        WatchServer();
    }
    const std::optional<std::string>& failure = RunOutcome::GetFailure();
    if (!failure) {
        return;
    }
    mEnding = true;
    engine::Debug::LogWarning("client: ending the run: " + *failure);
    if (root) {
        root->QuitGame();
    } else {
        engine::Application::Quit();
    }
}

void RunWatcher::WatchServer() {
    const WebManager* web = WebManager::Instance();
    if (!web) {
        return;
    }
    if (web->IsConnectServer()) {
        mWasConnected = true;
        mDisconnectedSince.reset();
        return;
    }
    // Before the first connection the sign-in reports its own failure.
    if (!mWasConnected) {
        return;
    }
    const double now = engine::Time::RealtimeSinceStartup();
    if (!mDisconnectedSince) {
        // A drop first seen at 100.0 s is reported from 105.0 s on; a connection seen at 103 s
        // clears the start, so the next drop is timed afresh.
        mDisconnectedSince = now;
    } else if (now - *mDisconnectedSince >= kServerLostSeconds) {
        RunOutcome::ReportFailure(LobbyRequests::ResultText(kServerUnreachableTextId) +
                                  " (no connection for " +
                                  std::to_string(static_cast<int>(kServerLostSeconds)) + " s)");
    }
}

}  // namespace client
