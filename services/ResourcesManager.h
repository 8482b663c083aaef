#pragma once

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

// The resource service: asset caches over the built-in resources and the downloaded bundles.
class ResourcesManager : public GameCore::Pattern::Singleton<ResourcesManager> {
public:
    void Initialize();
    bool IsInitialized() const { return mInitialized; }

    // Unloads the engine's assets that nothing uses any more and ends when that is done.
    engine::Routine UnloadUnusedSceneAssets();

private:
    bool mInitialized = false;
};
