// Cost of building a frame's draw list for a full screen of UI: one benchmark iteration is one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/Transform.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UICamera.h"

namespace {

constexpr const char* kDataFolder = "ui-bench-data";

using namespace engine;
using namespace engine::ui;

constexpr int kPanels = 50;
constexpr int kWidgetsPerPanel = 40;

// 50 panels of 40 touchable widgets: sprites of two atlases in runs, one label each, every fifth panel
// clipping; the camera routes the UI's input.
std::vector<Widget*> BuildScene() {
    GameObject& cameraObject = GameObject::Create("camera");
    cameraObject.AddComponent<Camera>().SetOrthographicSize(960);
    cameraObject.AddComponent<UICamera>();
    std::vector<AtlasSpriteRecord> records;
    for (int i = 0; i < 16; ++i) {
        records.push_back({"sprite" + std::to_string(i), 32, 32, {4, 4, 4, 4}});
    }
    const std::shared_ptr<const Atlas> atlases[] = {Atlas::Build("bench-a", records),
                                                    Atlas::Build("bench-b", records)};
    std::vector<Widget*> widgets;
    for (int p = 0; p < kPanels; ++p) {
        GameObject& panelObject = GameObject::Create("panel");
        panelObject.GetTransform().SetLocalPosition(
            {static_cast<float>(p % 5) * 200 - 400, static_cast<float>(p / 5) * 180 - 800, 0});
        auto& panel = panelObject.AddComponent<Panel>();
        panel.SetDepth(p);
        if (p % 5 == 0) {
            panel.SetClipping(Panel::Clipping::Soft);
            panel.SetClipRegion({0, 0}, {180, 160});
        }
        for (int w = 0; w < kWidgetsPerPanel - 1; ++w) {
            GameObject& object = GameObject::Create("sprite", &panelObject);
            object.GetTransform().SetLocalPosition(
                {static_cast<float>(w % 8) * 24 - 90, static_cast<float>(w / 8) * 30 - 70, 0});
            auto& sprite = object.AddComponent<AtlasSprite>();
            sprite.SetAtlas(atlases[(w / 10) % 2]);
            sprite.SetSpriteName("sprite" + std::to_string(w % 16));
            sprite.SetType(w % 3 == 0 ? BasicSprite::Type::Sliced : BasicSprite::Type::Simple);
            sprite.SetSize({22, 28});
            sprite.SetDepth(w);
            object.AddComponent<BoxCollider2D>().SetSize({22, 28});
            widgets.push_back(&sprite);
        }
        auto& label = GameObject::Create("label", &panelObject).AddComponent<Label>();
        label.SetSize({180, 24});
        label.SetFontSize(20);
        label.SetText("Panel " + std::to_string(p));
        label.SetDepth(kWidgetsPerPanel);
        widgets.push_back(&label);
    }
    return widgets;
}

void BM_DrawListOf2000WidgetsIn50Panels(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    BuildScene();
    DrawList list;
    for (auto _ : state) {
        RenderPipeline::BuildFrame(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["commands"] = static_cast<double>(list.Commands().size());
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
}
BENCHMARK(BM_DrawListOf2000WidgetsIn50Panels)->Unit(benchmark::kMicrosecond);

// One frame's UI work: the draw list, then the hit test of the pointer against the order just drawn.
void BM_DrawListAndHitTestOf2000WidgetsIn50Panels(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    BuildScene();
    DrawList list;
    // Over a sprite of the middle panel row: the hit is found among many overlapping candidates' keys.
    const Vector2 point{540 + 10, 960 + 5};
    for (auto _ : state) {
        RenderPipeline::BuildFrame(list);
        benchmark::DoNotOptimize(UICamera::Raycast(point));
    }
}
BENCHMARK(BM_DrawListAndHitTestOf2000WidgetsIn50Panels)->Unit(benchmark::kMicrosecond);

// The same with every widget's geometry filled again each frame (as after a language or atlas change).
void BM_DrawListOf2000ChangedWidgets(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    const std::vector<Widget*> widgets = BuildScene();
    DrawList list;
    for (auto _ : state) {
        for (Widget* widget : widgets) {
            widget->MarkAsChanged();
        }
        RenderPipeline::BuildFrame(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
}
BENCHMARK(BM_DrawListOf2000ChangedWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace
