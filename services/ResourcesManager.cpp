#include "services/ResourcesManager.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Resources.h"
#include "services/AssetBundleManager.h"

namespace {

bool IsSafeRelativePath(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute() || path.has_root_name())
        return false;
    for (const auto& part : path) {
        if (part == "..")
            return false;
    }
    return true;
}

}  // namespace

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
    const std::filesystem::path relative(filePath);
    if (!IsSafeRelativePath(relative))
        return false;
    const std::filesystem::path folder =
        engine::Resources::GetRoot() / kBundleFolder / relative.parent_path();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().stem() == relative.filename())
            return true;
    }
    return false;
}

engine::Routine ResourcesManager::UnloadUnusedSceneAssets() {
    co_await engine::Resources::UnloadUnusedAssets();
}
