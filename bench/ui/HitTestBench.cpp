// The UI camera's hit test over a window's worth of widgets: 50 clipping panels of 40 touchable widgets.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchEngine.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kDataFolder = "ui-bench-data";

constexpr int kPanelColumns = 5;
constexpr int kPanelRows = 10;
constexpr int kWidgetColumns = 8;
constexpr int kWidgetRows = 5;
constexpr float kPanelWidth = 200;
constexpr float kPanelHeight = 180;

// A screen of list panels, each showing a grid of rows a little larger than its clip, so that some hits
// are clipped away; the UI camera maps a world unit to a pixel with (0, 0) at the screen centre.
void BuildScreen() {
    engine::GameObject& cameraObject = engine::GameObject::Create("UI Camera");
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(
        static_cast<float>(engine::Screen::Height()) / 2);
    cameraObject.AddComponent<engine::ui::UICamera>();
    engine::GameObject& root = engine::GameObject::Create("root");
    int depth = 0;
    for (int row = 0; row < kPanelRows; ++row) {
        for (int column = 0; column < kPanelColumns; ++column) {
            engine::GameObject& panelObject = engine::GameObject::Create("panel", &root);
            panelObject.GetTransform().SetLocalPosition({(static_cast<float>(column) - 2) * kPanelWidth,
                                                         (static_cast<float>(row) - 4.5f) * kPanelHeight, 0});
            auto& panel = panelObject.AddComponent<engine::ui::Panel>();
            panel.SetDepth(++depth);
            panel.SetClipping(engine::ui::Panel::Clipping::Hard);
            panel.SetClipRegion({0, 0}, {kPanelWidth, kPanelHeight});
            for (int i = 0; i < kWidgetColumns * kWidgetRows; ++i) {
                engine::GameObject& item =
                    engine::GameObject::Create("item" + std::to_string(i), &panelObject);
                const float x = (static_cast<float>(i % kWidgetColumns) - 3.5f) * 28;
                const float y = (static_cast<float>(i / kWidgetColumns) - 2) * 40;
                item.GetTransform().SetLocalPosition({x, y, 0});
                auto& widget = item.AddComponent<engine::ui::Widget>();
                widget.SetSize({28, 40});
                widget.SetDepth(i);
                item.AddComponent<engine::BoxCollider2D>().SetSize({28, 40});
            }
        }
    }
}

engine::Vector2 ScreenCentrePlus(float x, float y) {
    return {static_cast<float>(engine::Screen::Width()) / 2 + x,
            static_cast<float>(engine::Screen::Height()) / 2 + y};
}

void BM_HitTestOfOnePoint(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    BuildScreen();
    engine->Step();
    const engine::Vector2 point = ScreenCentrePlus(15, 25);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ui::UICamera::Raycast(point));
    }
    state.SetItemsProcessed(state.iterations() * kPanelColumns * kPanelRows * kWidgetColumns * kWidgetRows);
}
BENCHMARK(BM_HitTestOfOnePoint)->Unit(benchmark::kMicrosecond);

// A whole frame while the mouse drags across the screen: the hover test, the drag and the engine's own step.
void BM_FrameWithADraggingMouse(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    BuildScreen();
    engine->Step();
    engine::Input::InjectMousePosition(ScreenCentrePlus(0, 0));
    engine::Input::InjectMouseButton(0, true);
    engine->Step();
    float x = 0;
    for (auto _ : state) {
        x = x > 400 ? -400 : x + 7;
        engine::Input::InjectMousePosition(ScreenCentrePlus(x, 25));
        engine->Step();
    }
}
BENCHMARK(BM_FrameWithADraggingMouse)->Unit(benchmark::kMicrosecond);

}  // namespace
