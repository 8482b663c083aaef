#include "services/ResourcesManager.h"

#include <filesystem>

#include "engine/core/Resources.h"
#include "services/AssetBundleManager.h"

void ResourcesManager::Initialize() {
    mInitialized = true;
}

std::optional<std::string> ResourcesManager::LoadBundle(std::string_view filePath, bool /*cache*/) {
    if (filePath.empty())
        return std::nullopt;
    // A bundle's template names its builder; templates built into the client answer under their own path.
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) {
        // Tables name templates without their extension.
        const bool hasExtension = std::filesystem::path(filePath).has_extension();
        const std::string prefabPath = hasExtension ? std::string(filePath) : std::string(filePath) + ".prefab";
        if (const auto prefab = bundles->DataResourceLoad(AssetType::GameObject, prefabPath)) {
            if (engine::Resources::HasTemplate(prefab->templatePath))
                return prefab->templatePath;
            return std::nullopt;
        }
    }
    if (!engine::Resources::HasTemplate(filePath))
        return std::nullopt;
    return std::string(filePath);
}

bool ResourcesManager::HasBundleFile(std::string_view filePath) const {
    const AssetBundleManager* bundles = AssetBundleManager::Instance();
    return !filePath.empty() && bundles && !bundles->FindAssetPath(filePath).empty();
}

engine::Routine ResourcesManager::UnloadUnusedSceneAssets() {
    co_await engine::Resources::UnloadUnusedAssets();
}
