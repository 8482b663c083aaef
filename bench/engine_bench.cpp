// Frame cost of the engine loop: one benchmark iteration is one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchEngine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace {

constexpr const char* kDataFolder = "engine-bench-data";

class Ticker : public engine::Behaviour {
public:
    // Handing the counter to DoNotOptimize keeps the compiler from dropping the work, so each
    // frame has a real update to call.
    void Update() override { benchmark::DoNotOptimize(++mTicks); }

private:
    int mTicks = 0;
};

// Never finishes: after each hour of engine time it waits again. The measured frames thus find the
// routines waiting, not ending.
engine::Routine WaitLong() {
    for (;;) {
        co_await engine::WaitForSeconds{3600};
    }
}

void BM_FrameWithUpdatingBehaviours(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject::Create("ticker").AddComponent<Ticker>();
    }
    engine->Step();  // the Starts
    for (auto _ : state) {
        engine->Step();
    }
    // One item is one behaviour in one frame, so 1000 behaviours over 500 frames count as 500,000
    // items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    // One host carries all the routines, so the frame's cost grows with the routines and not with
    // game objects.
    auto& host = engine::GameObject::Create("host").AddComponent<engine::Behaviour>();
    for (int i = 0; i < state.range(0); ++i) {
        host.StartCoroutine(WaitLong());
    }
    // An untimed first frame, so that anything done once after the start stays out of the measure.
    engine->Step();
    for (auto _ : state) {
        engine->Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The base to subtract from the two benchmarks above: 5 microseconds more with 1000 objects means
// 5 nanoseconds for each.
void BM_EmptyFrame(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    for (auto _ : state) {
        engine->Step();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
