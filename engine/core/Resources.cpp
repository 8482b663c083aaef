/*
 * Static front for the current engine: each call looks the engine up anew and forwards to its
 * resource store or scene loader, so nothing is kept here between calls.
 */
#include "engine/core/Resources.h"

#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/SceneLoader.h"

namespace engine {

std::optional<std::string> Resources::LoadText(std::string_view pathWithoutExtension) {
    return detail::CurrentEngine().GetResources().LoadText(pathWithoutExtension);
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    detail::CurrentEngine().GetResources().RegisterTemplate(std::move(path), std::move(builder));
}

bool Resources::HasTemplate(std::string_view path) {
    return detail::CurrentEngine().GetResources().HasTemplate(path);
}

const std::filesystem::path& Resources::GetRoot() {
    return detail::CurrentEngine().GetResources().GetRoot();
}

// Goes to the scene loader, not the store: the request joins the loads in its queue, and its
// operation completes when that queue is next run.
AsyncOperation Resources::UnloadUnusedAssets() {
    return detail::CurrentEngine().GetScenes().RequestUnloadUnusedAssets();
}

}  // namespace engine
