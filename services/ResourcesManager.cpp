#include "services/ResourcesManager.h"

#include "engine/core/Resources.h"

void ResourcesManager::Initialize() {
    mInitialized = true;
}

engine::Routine ResourcesManager::UnloadUnusedSceneAssets() {
    co_await engine::Resources::UnloadUnusedAssets();
}
