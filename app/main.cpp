#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <variant>

#include <sys/stat.h>

#include "app/AudioStartup.h"
#include "app/ClientOptions.h"
#include "app/ClientScenes.h"
#include "app/ConsoleLog.h"
#include "app/DataFolderCheck.h"
#include "app/QuitSignals.h"
#include "app/RunWatcher.h"
#include "app/SignInReport.h"
#include "app/WindowHostFactory.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/media/WebView.h"
#include "foundation/LocalPrefs.h"
#include "foundation/RunOutcome.h"
#include "screens/cards/CardScreens.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/lobby/ShellLoginWindowHost.h"
#include "services/AssetBundleManager.h"
#include "shell/GameSceneManager.h"
#include "shell/GameSceneType.h"

namespace {

// Frames of a bounded run: the tighter of --frames and --seconds; none for an unbounded run.
std::optional<std::int64_t> FrameBound(const client::ClientOptions& options) {
    std::optional<std::int64_t> bound = options.frames;
    if (options.seconds) {
        // A bound past any run's length stays a bound rather than overflowing the frame count.
        constexpr double kLongestRun = 1e18;
        const auto frames = static_cast<std::int64_t>(
            std::min(kLongestRun, std::ceil(*options.seconds / engine::Time::kFixedStep - 1e-9)));
        bound = bound ? std::min(*bound, frames) : frames;
    }
    return bound;
}

// Exit status of a run that was to sign in and reach the lobby and could not: its sign-in was refused, its
// server went away, or its bound came first.
constexpr int kRunFailedStatus = 3;
constexpr const char* kServerInfoVariable = "CLIENT_SERVER_INFO_URL";

// The account of --login-id with its password from the environment; none without --login-id.
std::optional<LoginWindowHost::Credentials> UnattendedSignIn(const client::ClientOptions& options,
                                                             std::string& error) {
    if (!options.loginId) {
        return std::nullopt;
    }
    const char* password = std::getenv(client::kLoginPasswordVariable);
    if (!password || !*password) {
        error = std::string("--login-id needs the account's password in ") + client::kLoginPasswordVariable;
        return std::nullopt;
    }
    return LoginWindowHost::Credentials{*options.loginId, password};
}

int Run(client::ClientOptions options) {
    std::string signInError;
    std::optional<LoginWindowHost::Credentials> signIn = UnattendedSignIn(options, signInError);
    if (!signInError.empty()) {
        std::cerr << "client: " << signInError << "\n";
        return 2;
    }
    const bool talksToServer = signIn.has_value();
    if (options.headless && !talksToServer && std::getenv(kServerInfoVariable)) {
        std::cerr << "client: " << kServerInfoVariable
                  << " is set but no --login-id was given: nobody will sign in on this headless run\n";
    }

    const std::filesystem::path dataFolder = engine::ResolvePersistentDataPath(options.dataDir);
    if (const std::optional<std::string> problem = client::DataFolderCheck::Problem(dataFolder)) {
        std::cerr << "client: the data folder " << dataFolder.string() << " cannot be written: " << *problem
                  << "\n";
        return 1;
    }

    client::ConsoleLog consoleLog;
    const std::filesystem::path logFile = dataFolder / "client.log";
    if (!consoleLog.Open(logFile)) {
        std::cerr << "client: cannot write the log file " << logFile.string()
                  << "; the console shows every line\n";
    }

    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.resourcesDir = options.resourcesDir;
    engineOptions.dataDir = options.dataDir;
    if (!options.headless) {
        if (!client::IsDisplayAvailable()) {
            std::cerr << "client: no display is available (DISPLAY and WAYLAND_DISPLAY are unset); "
                         "run with --headless\n";
            return 1;
        }
        engineOptions.host = client::CreateWindowHost();
        if (!engineOptions.host) {
            std::cerr << "client: this build has no window backend yet; run with --headless\n";
            return 1;
        }
        // The desktop shows a web view's page in the system browser.
        engine::media::WebView::SetBackendFactory(
            [] { return std::make_unique<engine::media::SystemBrowserWebViewBackend>(); });
    }

    std::error_code error;
    if (!std::filesystem::is_directory(options.resourcesDir, error)) {
        engine::Debug::LogWarning("engine: the resources folder " + options.resourcesDir.string() +
                                  " does not exist");
    }
    engine::Engine engine(std::move(engineOptions));
    engine::Debug::Log("engine: started");
    engine::Debug::Log("engine: data folder " + engine::Application::GetPersistentDataPath().string());
    engine::Debug::Log("client: the full log is " + logFile.string());
    client::AudioStartup::Install(options.headless);
    client::RegisterClientScenes();
    RegisterCardScreens();
    RegisterProgressionScreens();
    RegisterLobbyScreens();
    engine::GameObject& quitWatcher = engine::GameObject::Create("QuitWatcher");
    quitWatcher.AddComponent<client::QuitWatcher>();
    engine::DontDestroyOnLoad(&quitWatcher);
    // An unattended run is to reach the lobby and keep its server; it ends as soon as it cannot.
    client::RunWatcher* runWatcher = nullptr;
    if (talksToServer) {
        engine::GameObject& watcher = engine::GameObject::Create("RunWatcher");
        runWatcher = &watcher.AddComponent<client::RunWatcher>();
        runWatcher->SetWatchesServer(true);
        engine::DontDestroyOnLoad(&watcher);
    }
    client::SignInReport signInReport;
    signInReport.Attach();
    ShellLoginWindowHost::Instance().SetUnattendedSignIn(std::move(signIn));
    engine::SceneManager::LoadSceneAsync(client::kFirstSceneName);
    const std::optional<std::int64_t> bound = FrameBound(options);
    std::int64_t frames = 0;
    if (bound && options.headless && !talksToServer) {
        frames = engine.RunFrames(*bound);
    } else {
        // Open-ended runs and runs that sign in follow the wall clock so that network peers see real time.
        frames = bound ? engine.RunFrames(*bound, engine::Pacing::WallClock) : engine.RunUntilQuit();
    }
    // The end of a bounded run, a closed window and a quit signal are the user's own choice, not a crash to
    // report.
    const bool reachedLobby = runWatcher && runWatcher->HasReachedLobby();
    std::string lastScene = "none";
    // Content that could not be had while the bound ran out is the reason the lobby was not reached.
    const std::string contentFailure =
        AssetBundleManager::IsInstance() ? AssetBundleManager::Instance()->GetContentFailure() : std::string{};
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->SetUserQuit();
        lastScene = std::string(ToString(root->GetCurSceneType()));
    }
    engine.Shutdown();
    client::AudioStartup::Release();
    GameCore::Utils::LocalPrefs::CloseStore();
    ShellLoginWindowHost::Instance().SetSignInObserver(nullptr);
    engine::Debug::Log("engine: stopped after " + std::to_string(frames) + " frames");
    if (client::QuitSignals::Received() != 0) {
        return client::QuitSignals::ExitStatus();
    }
    if (const std::optional<std::string>& failure = GameCore::Utils::RunOutcome::GetFailure();
        failure && talksToServer) {
        std::cerr << "client: the run could not go on: " << *failure << "\n";
        return kRunFailedStatus;
    }
    if (bound && talksToServer && !reachedLobby) {
        std::cerr << "client: the run ended at its bound without reaching the lobby (it was in the "
                  << lastScene << (signInReport.HasSignedIn() ? ", signed in" : ", not signed in") << ")";
        if (!contentFailure.empty())
            std::cerr << ": the content could not be downloaded: " << contentFailure;
        std::cerr << "\n";
        return kRunFailedStatus;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 && argv[0] && *argv[0] ? argv[0] : "client";
    auto parsed = client::ParseClientOptions(argc, argv);
    if (const auto* error = std::get_if<client::UsageError>(&parsed)) {
        std::cerr << program << ": " << error->message << "\n" << client::ClientUsageText(program);
        return 2;
    }
    auto& options = std::get<client::ClientOptions>(parsed);
    if (options.parseOnly) {
        return 0;
    }
    if (options.showHelp) {
        std::cout << client::ClientUsageText(program);
        return 0;
    }
    // Everything the client writes (session, settings, caches) is for its owner alone, whatever the umask.
    umask(077);
    client::QuitSignals::Install();
    try {
        return Run(std::move(options));
    } catch (const std::exception& exception) {
        std::cerr << "client: " << exception.what() << "\n";
        return 1;
    }
}
