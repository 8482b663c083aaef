#include "engine/core/RenderPipeline.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"
#include "engine/core/RenderTexture.h"

namespace engine {
namespace {

std::vector<DrawSource*>& Sources() {
    static std::vector<DrawSource*> sources;
    return sources;
}

// Counts removals, so a frame looks a snapshot's source up again only when one may have left.
std::uint64_t& Removals() {
    static std::uint64_t removals = 0;
    return removals;
}

}  // namespace

void RenderPipeline::AddSource(DrawSource* source) {
    auto& sources = Sources();
    if (source && std::find(sources.begin(), sources.end(), source) == sources.end()) {
        sources.push_back(source);
    }
}

void RenderPipeline::RemoveSource(DrawSource* source) {
    auto& sources = Sources();
    const auto removed = std::remove(sources.begin(), sources.end(), source);
    if (removed != sources.end()) {
        sources.erase(removed, sources.end());
        ++Removals();
    }
}

const std::vector<DrawSource*>& RenderPipeline::GetSources() {
    return Sources();
}

void RenderPipeline::BuildFrame(DrawList& list) {
    list.Clear();
    // Snapshots: a source may enable or disable cameras and sources while it draws.
    const std::vector<Camera*> cameras = Camera::GetAllCameras();
    const std::vector<DrawSource*> sources = Sources();
    const std::uint64_t removalsBefore = Removals();
    for (Camera* camera : cameras) {
        CameraPass pass;
        pass.clearFlags = camera->GetClearFlags();
        pass.clearColor = camera->GetBackgroundColor();
        // The camera's rect is from the bottom-left; the pass's viewport, like the vertices, from the
        // top-left.
        const ViewportRect pixels = camera->GetPixelRect();
        pass.viewport = {pixels.x, static_cast<float>(camera->GetTargetHeight()) - pixels.y - pixels.height,
                         pixels.width, pixels.height};
        pass.target = camera->GetTargetTexture();
        pass.firstCommand = static_cast<std::uint32_t>(list.Commands().size());
        for (DrawSource* source : sources) {
            if (Removals() == removalsBefore ||
                std::find(Sources().begin(), Sources().end(), source) != Sources().end()) {
                source->CollectDraws(*camera, list);
            }
        }
        auto& commands = list.Commands();
        std::stable_sort(commands.begin() + pass.firstCommand, commands.end(),
                         [](const DrawCommand& a, const DrawCommand& b) { return a.key < b.key; });
        pass.commandCount = static_cast<std::uint32_t>(commands.size()) - pass.firstCommand;
        list.Passes().push_back(pass);
    }
}

}  // namespace engine
