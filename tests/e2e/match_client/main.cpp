#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <variant>

#include <sys/stat.h>

#include "app/ClientScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/FontBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SdlWindowHost.h"
#include "engine/render/TtfFontBackend.h"
#include "foundation/LocalPrefs.h"
#include "screens/cards/CardScreens.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/ShellLoginWindowHost.h"
#include "screens/progression/ProgressionScreens.h"
#include "shell/GameSceneManager.h"
#include "tests/e2e/match_client/MatchClientOptions.h"
#include "tests/e2e/match_client/MatchClientPlayer.h"
#include "tests/e2e/match_client/MatchReport.h"
#include "tests/e2e/match_client/WindowedMatchWalk.h"

namespace {

engine::EngineOptions EngineOptionsOf(const e2e::MatchClientOptions& options) {
    engine::EngineOptions engineOptions;
    engineOptions.resourcesDir = options.resourcesDir;
    engineOptions.dataDir = options.dataDir;
    return engineOptions;
}

void RegisterScreens() {
    client::RegisterClientScenes();
    RegisterCardScreens();
    RegisterProgressionScreens();
    RegisterLobbyScreens();
}

// What every run leaves behind it: the user's quit (no crash report on the next start), the engine gone,
// the preferences closed.
void EndRun(engine::Engine& engine) {
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->SetUserQuit();
    }
    engine.Shutdown();
    GameCore::Utils::LocalPrefs::CloseStore();
    ShellLoginWindowHost::Instance().SetSignInObserver(nullptr);
}

int PlayHeadless(const e2e::MatchClientOptions& options, const char* password, e2e::MatchReport& report) {
    engine::EngineOptions engineOptions = EngineOptionsOf(options);
    engineOptions.headless = true;
    engine::Engine engine(std::move(engineOptions));
    RegisterScreens();

    engine::GameObject& playerObject = engine::GameObject::Create("MatchClientPlayer");
    e2e::MatchClientPlayer& player = playerObject.AddComponent<e2e::MatchClientPlayer>();
    player.Configure(options, report);
    engine::DontDestroyOnLoad(&playerObject);
    ShellLoginWindowHost::Instance().SetUnattendedSignIn(
        LoginWindowHost::Credentials{options.loginId, password});
    ShellLoginWindowHost::Instance().SetSignInObserver([&report, &player](AuthErrorCode code) {
        if (code == AuthErrorCode::SUCCESS) {
            report.Step("signed in");
        } else {
            player.Stop("signInFailed");
        }
    });
    report.Step("starting");
    engine::SceneManager::LoadSceneAsync(client::kFirstSceneName);
    const auto deadline =
        std::chrono::milliseconds(static_cast<std::int64_t>(options.deadlineSeconds * 1000));
    // The server's replies follow the wall clock; a replay, once fetched, needs no peer and runs as fast
    // as the machine allows.
    const auto end = std::chrono::steady_clock::now() + deadline;
    engine.RunUntil([&player] { return player.IsDone() || player.IsReplaying(); }, deadline);
    while (player.IsReplaying() && std::chrono::steady_clock::now() < end) {
        engine.RunFrames(1);
    }
    EndRun(engine);
    return 0;
}

// A portrait window a quarter of the game's design size, as the window tests use.
int PlayWindowed(const e2e::MatchClientOptions& options, const char* password, e2e::MatchReport& report) {
    std::string error;
    std::unique_ptr<engine::SdlWindowHost> host =
        engine::SdlWindowHost::Open({"match client " + options.loginId, 540, 960}, error);
    if (!host) {
        std::cerr << "match_client: no window: " << error << "\n";
        return 1;
    }
    engine::SdlWindowHost& window = *host;
    engine::EngineOptions engineOptions = EngineOptionsOf(options);
    engineOptions.headless = false;
    engineOptions.host = std::move(host);
    engine::Engine engine(std::move(engineOptions));
    engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
    RegisterScreens();
    ShellLoginWindowHost::Instance().SetSignInObserver([&report](AuthErrorCode code) {
        report.Step(code == AuthErrorCode::SUCCESS ? "signed in" : "the sign-in was refused");
    });
    report.Step("starting on a window");
    engine::SceneManager::LoadSceneAsync(client::kFirstSceneName);
    e2e::WindowedMatchWalk(options, password, report, engine, window).Run();
    EndRun(engine);
    engine::Fonts::SetBackend(nullptr);
    return 0;
}

}  // namespace

// A client that plays one online match on the shipped client's libraries, paced by the wall clock, headless
// by its scripted player or on a window by a player's mouse and keyboard events, and writes what happened as
// a JSON summary. Exit status 0 when the match ended with a result (or, asked to
// stay in the lobby, when it got there).
int main(int argc, char** argv) {
    auto parsed = e2e::ParseMatchClientOptions(argc, argv);
    if (const auto* error = std::get_if<e2e::MatchClientUsageError>(&parsed)) {
        std::cerr << "match_client: " << error->message << "\n" << e2e::MatchClientUsage();
        return 2;
    }
    const e2e::MatchClientOptions& options = std::get<e2e::MatchClientOptions>(parsed);
    const char* password = std::getenv(e2e::kMatchPasswordVariable);
    if (!password || !*password) {
        std::cerr << "match_client: the account's password goes in " << e2e::kMatchPasswordVariable << "\n";
        return 2;
    }
    umask(077);

    e2e::MatchReport report(options.loginId);
    const int failed =
        options.windowed ? PlayWindowed(options, password, report) : PlayHeadless(options, password, report);
    if (failed) {
        return failed;
    }
    if (!report.Write(options.summaryPath)) {
        std::cerr << "match_client: could not write " << options.summaryPath << "\n";
        return 1;
    }
    const bool stayedAsAsked = options.stayInLobby && report.End() == "lobby";
    return report.HasResult() || stayedAsAsked ? 0 : 1;
}
