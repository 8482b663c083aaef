#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/RenderPipeline.h"
#include "engine/render/SoftwareRenderTarget.h"

// One iteration is one frame of the running engine's scene: the draw list built by the render pipeline, then
// drawn by SDL's software renderer into memory of the given size.
inline void RunSoftwareFrames(benchmark::State& state, int width, int height) {
    std::string error;
    auto target = engine::SoftwareRenderTarget::Create(width, height, error);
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
}
