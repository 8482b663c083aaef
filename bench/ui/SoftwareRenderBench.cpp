// Cost of one software-rendered frame at 1080 x 1920, of the sample scene of quads and of the same picture
// made of widgets: the draw list built by the render pipeline, then drawn by SDL's software renderer into
// memory. One iteration is one frame.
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
#include "bench/SoftwareFrameLoop.h"
#include "tests/support/QuadDrawSource.h"
#include "tests/support/SampleDrawScene.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WidgetTestScene.h"

namespace {

using engine::testing::SampleDrawScene;
using engine::testing::WidgetTestScene;

// A headless engine with the installed fonts and a screen of the frame's size; Run draws its pictures.
class SoftwareFrames {
public:
    SoftwareFrames(int width, int height) : mWidth(width), mHeight(height), mEngine(Options(mDataFolder)) {
        engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
        engine::Screen::SetSize(width, height);
    }
    ~SoftwareFrames() { engine::Fonts::SetBackend(nullptr); }

    void Run(benchmark::State& state) { RunSoftwareFrames(state, mWidth, mHeight); }

private:
    static engine::EngineOptions Options(const engine::testing::TemporaryFolder& dataFolder) {
        engine::Debug::SetConsoleEcho(false);
        engine::EngineOptions options;
        options.dataDir = dataFolder.Path();
        return options;
    }

    int mWidth;
    int mHeight;
    engine::testing::TemporaryFolder mDataFolder;
    engine::Engine mEngine;
};

void BM_SoftwareFrameOfTheSampleScene(benchmark::State& state) {
    SoftwareFrames frames(SampleDrawScene::kWidth, SampleDrawScene::kHeight);
    auto& camera = engine::GameObject::Create("camera").AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(SampleDrawScene::kBackground);
    engine::testing::QuadDrawSource source;
    SampleDrawScene::Build(source, "Roboto");
    frames.Run(state);
}
BENCHMARK(BM_SoftwareFrameOfTheSampleScene)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameOfTheWidgetScene(benchmark::State& state) {
    SoftwareFrames frames(WidgetTestScene::kWidth, WidgetTestScene::kHeight);
    WidgetTestScene::Build("Roboto");
    frames.Run(state);
}
BENCHMARK(BM_SoftwareFrameOfTheWidgetScene)->Unit(benchmark::kMillisecond);

}  // namespace
