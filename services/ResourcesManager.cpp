#include "services/ResourcesManager.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "services/AssetBundleManager.h"
#include "tables/TextCase.h"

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
        const std::string prefabPath =
            hasExtension ? std::string(filePath) : std::string(filePath) + ".prefab";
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

std::optional<engine::AudioClip> ResourcesManager::LoadCacheClip(std::string_view path, bool bundle) {
    if (path.empty())
        return std::nullopt;
    if (!bundle)
        return LoadResourceClip(path);
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    const std::shared_ptr<const BundleAsset> asset =
        bundles ? bundles->DataResourceLoad(AssetType::AudioClip, path) : nullptr;
    if (!asset)
        return std::nullopt;
    // The clip shares the bytes the bundle's cache holds.
    return engine::AudioClip::FromWaveBytes(asset->path, engine::AudioClip::Bytes(asset, &asset->bytes));
}

std::optional<engine::AudioClip> ResourcesManager::LoadResourceClip(std::string_view path) {
    // Paths that differ only in letter case share an entry.
    const std::string key = (engine::Resources::GetRoot() / LowerAscii(path)).string();
    if (const auto found = mAudioClips.find(key); found != mAudioClips.end())
        return found->second;
    // Table rows name the clips; a name that climbs out of the resources is not loaded.
    const std::filesystem::path relative(std::string(path) + ".wav");
    const bool inside = relative.is_relative() && std::none_of(relative.begin(), relative.end(),
                                                               [](const auto& part) { return part == ".."; });
    std::optional<engine::AudioClip> clip =
        inside ? engine::AudioClip::LoadWave(engine::Resources::GetRoot() / relative) : std::nullopt;
    if (!clip) {
        // A warning: the game goes on without the sound.
        engine::Debug::LogWarning("ResourcesManager.GetAsset() : [" + std::string(path) +
                                  "] 리소스 로딩 에러!");
        return std::nullopt;
    }
    mAudioClips.emplace(key, *clip);
    return clip;
}

bool ResourcesManager::HasBundleFile(std::string_view filePath) const {
    const AssetBundleManager* bundles = AssetBundleManager::Instance();
    return !filePath.empty() && bundles && !bundles->FindAssetPath(filePath).empty();
}

void ResourcesManager::ClearAssetCache() {
    mAudioClips.clear();
}

engine::Routine ResourcesManager::UnloadUnusedSceneAssets() {
    ClearAssetCache();
    if (AssetBundleManager* bundles = AssetBundleManager::Instance())
        bundles->ClearAssetCache();
    co_await engine::NextFrame{};
    co_await engine::Resources::UnloadUnusedAssets();
}
