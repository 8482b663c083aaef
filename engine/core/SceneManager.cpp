/*
 * Static front for the current engine's scene loader, which holds the registered builders and the
 * active scene's name.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"

namespace engine {

void SceneManager::RegisterScene(std::string name, std::function<void()> builder) {
    detail::CurrentEngine().GetScenes().Register(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) {
    return detail::CurrentEngine().GetScenes().Has(name);
}

// Only queues the load; the active name changes when the request runs. An unregistered name yields
// an already completed operation.
AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    return detail::CurrentEngine().GetScenes().RequestLoad(name);
}

const std::string& SceneManager::GetActiveSceneName() {
    return detail::CurrentEngine().GetScenes().GetActiveSceneName();
}

}  // namespace engine
