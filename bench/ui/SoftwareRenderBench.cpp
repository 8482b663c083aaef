// Cost of one software-rendered frame of the sample scene at 1080 x 1920: the draw list built by the render
// pipeline, then drawn by SDL's software renderer into memory. One iteration is one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/FontBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/Screen.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/render/TtfFontBackend.h"
#include "tests/support/QuadDrawSource.h"
#include "tests/support/SampleDrawScene.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using engine::testing::SampleDrawScene;

void BM_SoftwareFrameOfTheSampleScene(benchmark::State& state) {
    engine::Debug::SetConsoleEcho(false);
    engine::testing::TemporaryFolder dataFolder;
    engine::EngineOptions options;
    options.dataDir = dataFolder.Path();
    engine::Engine host(std::move(options));
    engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
    engine::Screen::SetSize(SampleDrawScene::kWidth, SampleDrawScene::kHeight);

    auto& camera = engine::GameObject::Create("camera").AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(SampleDrawScene::kBackground);
    engine::testing::QuadDrawSource source;
    SampleDrawScene::Build(source, "Roboto");

    std::string error;
    auto target =
        engine::SoftwareRenderTarget::Create(SampleDrawScene::kWidth, SampleDrawScene::kHeight, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::DrawList frame;
    for (auto _ : state) {
        engine::RenderPipeline::BuildFrame(frame);
        target->Render(frame);
        benchmark::ClobberMemory();
    }
    state.counters["commands"] = static_cast<double>(frame.Commands().size());
    engine::Fonts::SetBackend(nullptr);
}
BENCHMARK(BM_SoftwareFrameOfTheSampleScene)->Unit(benchmark::kMillisecond);

}  // namespace
