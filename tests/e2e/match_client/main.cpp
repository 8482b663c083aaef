#include <chrono>
#include <cstdlib>
#include <iostream>
#include <variant>

#include <sys/stat.h>

#include "app/ClientScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "foundation/LocalPrefs.h"
#include "screens/cards/CardScreens.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/lobby/ShellLoginWindowHost.h"
#include "shell/GameSceneManager.h"
#include "tests/e2e/match_client/MatchClientOptions.h"
#include "tests/e2e/match_client/MatchClientPlayer.h"
#include "tests/e2e/match_client/MatchReport.h"

// A headless client that plays one online match on the shipped client's libraries, paced by the wall clock,
// and writes what happened as a JSON summary. Exit status 0 when the match ended with a result (or, asked to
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
    {
        engine::EngineOptions engineOptions;
        engineOptions.headless = true;
        engineOptions.resourcesDir = options.resourcesDir;
        engineOptions.dataDir = options.dataDir;
        engine::Engine engine(std::move(engineOptions));
        client::RegisterClientScenes();
        RegisterCardScreens();
        RegisterProgressionScreens();
        RegisterLobbyScreens();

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
        if (GameSceneManager* root = GameSceneManager::FindRoot()) {
            root->SetUserQuit();
        }
        engine.Shutdown();
        GameCore::Utils::LocalPrefs::CloseStore();
        ShellLoginWindowHost::Instance().SetSignInObserver(nullptr);
    }
    if (!report.Write(options.summaryPath)) {
        std::cerr << "match_client: could not write " << options.summaryPath << "\n";
        return 1;
    }
    const bool stayedAsAsked = options.stayInLobby && report.End() == "lobby";
    return report.HasResult() || stayedAsAsked ? 0 : 1;
}
