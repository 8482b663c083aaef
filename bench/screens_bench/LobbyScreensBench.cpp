// What the lobby's windows cost when they open: reopened from the pool, and built from the template, each
// up to the frame's draw list. A quarter of a 60 Hz frame is the budget of an opening from the template.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/Screen.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowSettingPopup.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIManager.h"

namespace {

// A headless engine with the sample tables, the window manager, a UI camera and the lobby's templates.
class LobbyBenchScene {
public:
    LobbyBenchScene() {
        engine::Debug::SetConsoleEcho(false);
        engine::EngineOptions options;
        options.headless = true;
        options.resourcesDir = CLIENT_DATA_DIR;
        options.dataDir = std::filesystem::temp_directory_path() / "screens-bench-data";
        options.randomSeed = 1;
        mEngine = std::make_unique<engine::Engine>(std::move(options));
        GameTableManager& tables = GameTableManager::Instance();
        tables.SetBundleTextSource(TextAssetSources::FromFolder(std::string(CLIENT_DATA_DIR) + "/bundles"));
        tables.LoadBundleTablesNow("en");
        tables.LoadResourcesTablesNow("en");
        UIManager::Instance().Initialize();
        engine::GameObject::Create("UICamera")
            .AddComponent<engine::Camera>()
            .SetOrthographicSize(static_cast<float>(engine::Screen::Height()) / 2);
        RegisterLobbyScreens();
        UserManager::Instance().mUserData.mInfo.mName = "tester01";
    }

    ~LobbyBenchScene() {
        UIManager::DestroyInstanceForTests();
        UserManager::DestroyInstanceForTests();
        GameTableManager::DestroyInstanceForTests();
    }

    engine::Engine& Engine() { return *mEngine; }

private:
    std::unique_ptr<engine::Engine> mEngine;
};

// One iteration: the window closed, opened again from its pool, and the frame's draw list built.
template <class Window>
void BM_ReopenedToADrawList(benchmark::State& state) {
    LobbyBenchScene scene;
    UIManager& ui = UIManager::Instance();
    UIBaseWindow* window = ui.OpenModalWindow(Window::kWindowName);
    if (!window) {
        state.SkipWithError("the window does not open");
        return;
    }
    engine::DrawList frame;
    for (auto _ : state) {
        window->Close();
        window = ui.OpenModalWindow(Window::kWindowName);
        engine::RenderPipeline::BuildFrame(frame);
        benchmark::DoNotOptimize(frame.Commands().size());
    }
    state.counters["commands"] = static_cast<double>(frame.Commands().size());
}
BENCHMARK(BM_ReopenedToADrawList<UIWindowLobby>)->Name("lobby/reopened")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReopenedToADrawList<UIWindowSettingPopup>)->Name("settings/reopened")->Unit(benchmark::kMicrosecond);

// One iteration: the window built from its template, opened, and the frame's draw list built. Dropping the
// instance (and the frame that destroys it) is not measured.
template <class Window>
void BM_FromTheTemplateToADrawList(benchmark::State& state) {
    LobbyBenchScene scene;
    UIManager& ui = UIManager::Instance();
    engine::DrawList frame;
    for (auto _ : state) {
        UIBaseWindow* window = ui.OpenModalWindow(Window::kWindowName);
        engine::RenderPipeline::BuildFrame(frame);
        benchmark::DoNotOptimize(frame.Commands().size());
        state.PauseTiming();
        if (!window) {
            state.SkipWithError("the window does not open");
            break;
        }
        ui.RemoveUI(window);
        scene.Engine().Step();
        state.ResumeTiming();
    }
    state.counters["commands"] = static_cast<double>(frame.Commands().size());
}
BENCHMARK(BM_FromTheTemplateToADrawList<UIWindowLobby>)->Name("lobby/from_template")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FromTheTemplateToADrawList<UIWindowSettingPopup>)
    ->Name("settings/from_template")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
