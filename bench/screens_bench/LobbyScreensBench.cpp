// What the lobby's windows cost when they open: reopened from the pool, and built from the template, each
// up to the frame's draw list. A quarter of a 60 Hz frame is the budget of an opening from the template.
#include <benchmark/benchmark.h>

#include "ScreensBenchScene.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderPipeline.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowSettingPopup.h"
#include "shell/UserManager.h"
#include "ui/UIManager.h"

namespace {

// The lobby's templates, with the player's name the lobby shows.
class LobbyBenchScene : public ScreensBenchScene {
public:
    LobbyBenchScene() : ScreensBenchScene(&RegisterLobbyScreens) {
        UserManager::Instance().mUserData.mInfo.mName = "tester01";
    }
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
BENCHMARK(BM_ReopenedToADrawList<UIWindowSettingPopup>)
    ->Name("settings/reopened")
    ->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_FromTheTemplateToADrawList<UIWindowLobby>)
    ->Name("lobby/from_template")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FromTheTemplateToADrawList<UIWindowSettingPopup>)
    ->Name("settings/from_template")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
