#include "engine/core/RenderPipeline.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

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

// Orders the commands from the first on by their keys, ties in the order given. The keys are sorted with
// their places and each command then moves once: a command (texture, shader name, clip) is too heavy to move
// at every step of a merge. Main thread only, like the frame.
void SortByKey(std::vector<DrawCommand>& commands, std::size_t first) {
    static std::vector<std::pair<DrawSortKey, std::size_t>> order;
    static std::vector<DrawCommand> sorted;
    order.clear();
    for (std::size_t i = first; i < commands.size(); ++i) {
        order.emplace_back(commands[i].key, i);
    }
    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (std::is_sorted(order.begin(), order.end(), byKey)) {
        return;
    }
    std::sort(order.begin(), order.end());  // a key tie falls to the place: the sort keeps the given order
    sorted.clear();
    for (const auto& [key, place] : order) {
        sorted.push_back(std::move(commands[place]));
    }
    std::move(sorted.begin(), sorted.end(), commands.begin() + static_cast<std::ptrdiff_t>(first));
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
        SortByKey(commands, pass.firstCommand);
        pass.commandCount = static_cast<std::uint32_t>(commands.size()) - pass.firstCommand;
        list.Passes().push_back(pass);
    }
}

}  // namespace engine
