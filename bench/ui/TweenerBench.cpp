// Frame cost of the toolkit's component tweens: one iteration is one engine frame with every tween playing.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"

namespace {

void BM_TweenersOneFrame(benchmark::State& state) {
    auto engine = MakeBenchEngine("ui-bench-tweener-data");
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& object = engine::GameObject::Create("tweened");
        object.AddComponent<engine::ui::Widget>();
        // Half fade, half scale; all ping-pong so that none finishes while measured.
        if (i % 2 == 0) {
            auto& fade = object.AddComponent<engine::ui::TweenAlpha>();
            fade.from = 0;
            fade.SetStyle(engine::ui::Tweener::Style::PingPong);
            fade.SetMethod(engine::ui::Tweener::Method::EaseInOut);
        } else {
            auto& scale = object.AddComponent<engine::ui::TweenScale>();
            scale.to = {2, 2, 1};
            scale.SetStyle(engine::ui::Tweener::Style::Loop);
        }
    }
    engine->Step();  // the Starts
    for (auto _ : state) {
        engine->Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenersOneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
