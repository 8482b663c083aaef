#include "engine/core/SceneLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/WakeChanges.h"

namespace engine {

void SceneLoader::Register(std::string name, std::function<void()> builder) {
    mScenes[std::move(name)] = std::move(builder);
}

bool SceneLoader::Has(std::string_view name) const {
    return mScenes.find(name) != mScenes.end();
}

AsyncOperation SceneLoader::RequestLoad(std::string_view name) {
    AsyncOperation operation;
    if (!Has(name)) {
        // Nothing is unloaded; a routine awaiting the load goes on.
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it has not been registered");
        operation.Complete();
        return operation;
    }
    WakeChanges::Note();  // the next frame takes it up
    mRequests.push_back({std::string(name), operation});
    return operation;
}

AsyncOperation SceneLoader::RequestUnloadUnusedAssets() {
    AsyncOperation operation;
    WakeChanges::Note();  // the next frame takes it up
    mRequests.push_back({std::string(), operation});
    return operation;
}

void SceneLoader::RunRequests() {
    // Requests made by the builders run on the next frame.
    std::vector<Request> requests = std::move(mRequests);
    mRequests.clear();
    for (Request& request : requests) {
        if (!request.scene.empty()) {
            mRegistry.DestroyAllExceptPersistent();
            mActiveScene = request.scene;
            const auto& builder = mScenes.find(request.scene)->second;
            SceneRegistry::BuildScope build(mRegistry);
            RunGuarded(nullptr, builder);
        }
        request.operation.Complete();
    }
}

}  // namespace engine
