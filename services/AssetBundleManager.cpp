#include "services/AssetBundleManager.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWindowLoading.h"

namespace {

using engine::storage::BundleCache;
using engine::storage::Files;

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lower;
}

std::vector<AssetBundleInfo> MissingFromCache(const AssetContentServer& server,
                                              const std::vector<AssetBundleInfo>& items) {
    std::vector<AssetBundleInfo> missing;
    for (const AssetBundleInfo& item : items) {
        if (!server.IsCached(item))
            missing.push_back(item);
    }
    return missing;
}

uint64_t TotalSize(const std::vector<AssetBundleInfo>& items) {
    uint64_t total = 0;
    for (const AssetBundleInfo& item : items)
        total += item.size;
    return total;
}

}  // namespace

void AssetBundleManager::Initialize() {
    for (const AssetType type : {AssetType::Texture, AssetType::GameObject, AssetType::AudioClip, AssetType::Material,
                                 AssetType::PhysicMaterial, AssetType::AnimationClip, AssetType::Sprite})
        mAssetCaches.try_emplace(type);
}

engine::Routine AssetBundleManager::PatchChecksumProcess() {
    Release(false);
    if (!mContentServer) {
        // Nothing beyond the built-in content: an empty list, nothing to download.
        mBundleHashTable.emplace();
        mVideoHashTable.emplace();
        co_return;
    }
    std::optional<AssetManifest> manifest;
    while (true) {
        co_await mContentServer->FetchManifest(manifest);
        if (manifest)
            break;
        co_await WaitForRetryConfirm();
    }
    if (manifest->bundles)
        mDownloadList = MissingFromCache(*mContentServer, *manifest->bundles);
    mVideoPatchList = MissingFromCache(*mContentServer, manifest->videos);
    mBundleHashTable = std::move(manifest->bundles);
    mVideoHashTable = std::move(manifest->videos);
    mBundleVolume = TotalSize(mDownloadList) + TotalSize(mVideoPatchList);
}

engine::Routine AssetBundleManager::PatchAssetDownloadProcess(FallbackCallback onFallback) {
    if (!mBundleHashTable || !mContentServer) {
        if (onFallback)
            onFallback(kBundleFailText);
        co_return;
    }
    // A copy: Release may run while a download is under way.
    const std::vector<AssetBundleInfo> downloads = mDownloadList;
    for (const AssetBundleInfo& item : downloads) {
        co_await DownloadWithRetry(item);
        ++mPatchCount;
        AdvanceLoadingProgress();
    }
}

engine::Routine AssetBundleManager::PatchVideoDownloadProcess(FallbackCallback onFallback) {
    if (!mVideoHashTable || !mContentServer) {
        if (onFallback)
            onFallback(kBundleFailText);
        co_return;
    }
    const std::vector<AssetBundleInfo> downloads = mVideoPatchList;
    for (const AssetBundleInfo& item : downloads) {
        // A device that cannot keep the video plays the packaged one: retrying would never end.
        if (!mContentServer->CanStore(item)) {
            if (onFallback)
                onFallback(kBundleFailText);
            continue;
        }
        co_await DownloadWithRetry(item);
    }
}

engine::Routine AssetBundleManager::PatchAssetPreloadProcess(CompleteCallback onComplete,
                                                             FallbackCallback onFallback) {
    if (!mBundleHashTable) {
        if (onFallback)
            onFallback(kBundleFailText);
        co_return;
    }
    mBundleCount = 0;
    for (const AssetBundleInfo& bundle : *mBundleHashTable) {
        if (!IsBundleLoaded(bundle.name)) {
            std::unique_ptr<AssetsObject> opened = mContentServer ? mContentServer->OpenBundle(bundle) : nullptr;
            if (!opened) {
                if (onFallback)
                    onFallback(kBundleFailText);
                co_return;
            }
            RegisterBundle(bundle.name, std::move(opened));
        }
        ++mBundleCount;
    }
    if (onComplete)
        onComplete(mPatchCount, mBundleCount);
}

engine::Routine AssetBundleManager::DownloadWithRetry(const AssetBundleInfo& item) {
    bool succeeded = false;
    while (true) {
        co_await mContentServer->Download(item, succeeded);
        if (succeeded)
            co_return;
        co_await WaitForRetryConfirm();
    }
}

engine::Routine AssetBundleManager::WaitForRetryConfirm() {
    // Shared with the popup, which may outlive this routine.
    auto confirmed = std::make_shared<bool>(false);
    UINetworkErrorPopup::Open(
        kRetryTitleText, kRetryDescriptionText, kRetryButtonText, [confirmed] { *confirmed = true; },
        UINetworkErrorPopup::kNoErrorNumber);
    // The frame keeps `confirmed` alive across the wait; the awaited predicate only reads it.
    const bool* isConfirmed = confirmed.get();
    co_await engine::WaitUntil{[isConfirmed] { return *isConfirmed; }};
}

void AssetBundleManager::AdvanceLoadingProgress() {
    ++mDownloadCount;
    UIWindowLoading::SetDownloadCount(mDownloadCount, static_cast<int>(mDownloadList.size()));
}

void AssetBundleManager::LoadingProgressGroupShow(bool isDownloading) {
    UIWindowLoading::SetDownloading(isDownloading);
    UIWindowLoading::SetProgressGroupShow();
    UIWindowLoading::SetDownloadCount(0, static_cast<int>(mDownloadList.size()));
}

void AssetBundleManager::Release(bool unload) {
    mDownloadList.clear();
    mVideoPatchList.clear();
    mDownloadCount = 0;
    mPatchCount = 0;
    mBundleCount = 0;
    mBundleVolume = 0;
    mBundleHashTable.reset();
    mVideoHashTable.reset();
    mAssetBundleHashs.Clear();
    mVideoBundleHashs.Clear();
    if (!unload)
        return;
    std::unique_ptr<AssetsObject> fonts;
    if (const auto found = mAssetBundles.find(kFontsBundle); found != mAssetBundles.end()) {
        fonts = std::move(found->second);
        mAssetBundles.erase(found);
    }
    for (auto& [name, assets] : mAssetBundles)
        assets->Unload(true);
    mAssetBundles.clear();
    mAssetInfos.clear();
    if (fonts) {
        IndexBundle(*fonts);
        mAssetBundles.emplace(kFontsBundle, std::move(fonts));
    }
}

bool AssetBundleManager::LoadFileAssetBundle(std::string_view bundleName) {
    if (IsBundleLoaded(bundleName))
        return false;
    const std::optional<std::filesystem::path> path =
        Files::ChildPath(engine::Resources::GetRoot() / kAssetBundleFolder, bundleName);
    if (!path)
        return false;
    // Until the bundle is packaged its content is the loose built-in resources: the name stands for them.
    if (!Files::Exists(*path)) {
        RegisterBundle(bundleName, std::make_unique<AssetsObject>(std::string(bundleName)));
        return true;
    }
    std::optional<std::vector<uint8_t>> bytes = Files::ReadBytes(*path);
    std::unique_ptr<AssetBundle> bundle = bytes ? AssetBundle::Open(std::move(*bytes)) : nullptr;
    if (!bundle)
        return false;
    RegisterBundle(bundleName, std::make_unique<AssetFromBundle>(std::string(bundleName), std::move(bundle)));
    return true;
}

bool AssetBundleManager::IsBundleLoaded(std::string_view bundleName) const {
    return mAssetBundles.find(bundleName) != mAssetBundles.end();
}

void AssetBundleManager::RegisterBundle(std::string_view bundleName, std::unique_ptr<AssetsObject> assets) {
    if (!assets || IsBundleLoaded(bundleName))
        return;
    IndexBundle(*assets);
    mAssetBundles.emplace(bundleName, std::move(assets));
}

void AssetBundleManager::IndexBundle(const AssetsObject& assets) {
    const AssetBundle* bundle = assets.GetBundle();
    if (!bundle)
        return;
    for (const std::string& path : bundle->GetAllAssetNames())
        mAssetInfos.try_emplace(path, AssetInfo{path, bundle->GetName()});
}

std::shared_ptr<const BundleAsset> AssetBundleManager::DataResourceLoad(AssetType type, std::string_view path) {
    const std::string fullPath = std::string(kAssetPathPrefix) + std::string(path);
    const std::string bundleName = FindBundleName(fullPath);
    if (bundleName.empty())
        return nullptr;
    return GetCache(type, bundleName, fullPath);
}

std::shared_ptr<const BundleAsset> AssetBundleManager::GetCache(AssetType type, std::string_view tempPath,
                                                                std::string_view filePath) {
    const std::string key = ToLower(filePath);
    if (const auto cache = mAssetCaches.find(type); cache != mAssetCaches.end()) {
        if (const auto held = cache->second.find(key); held != cache->second.end())
            return held->second->type == type ? held->second : nullptr;
    }
    const auto assets = mAssetBundles.find(tempPath);
    if (assets == mAssetBundles.end())
        return nullptr;
    std::shared_ptr<const BundleAsset> loaded = assets->second->LoadAsset(filePath, type);
    if (loaded && tempPath != kTableBundle && tempPath != kStagePrefabBundle)
        mAssetCaches[type].insert_or_assign(key, loaded);
    return loaded;
}

std::string AssetBundleManager::FindBundleName(std::string_view path) const {
    const auto found = mAssetInfos.find(ToLower(path));
    return found == mAssetInfos.end() ? std::string() : found->second.mBundleName;
}

void AssetBundleManager::ClearAssetCache() {
    for (auto& [type, cache] : mAssetCaches)
        cache.clear();
}

void AssetBundleManager::SetCachedAssetsVersion(std::string version, uint64_t code) {
    mCachedAssetsVersion = std::move(version);
    mCachedAssetsVerCode = code;
}

std::filesystem::path AssetBundleManager::PersistentPath(std::string_view name) const {
    return engine::Application::GetPersistentDataPath() / std::string(name);
}

std::optional<BundleManifest> AssetBundleManager::LoadManifestFromFile(std::string_view path,
                                                                       std::string_view name) const {
    const std::optional<std::string> text =
        Files::ReadText(engine::Resources::GetRoot() / std::string(path) / std::string(name));
    std::optional<BundleManifest> manifest =
        text && !text->empty() ? BundleManifest::FromJson(*text) : std::nullopt;
    if (manifest)
        manifest->MarkAll(AssetCacheType::Built, true);
    return manifest;
}

std::optional<BundleManifest> AssetBundleManager::LoadAssetManifestFromCache(std::string_view name) {
    const std::filesystem::path file = PersistentPath(name);
    const std::optional<std::string> text = Files::ReadText(file);
    std::optional<BundleManifest> manifest = text ? BundleManifest::FromJson(*text) : std::nullopt;
    if (!manifest)
        return std::nullopt;
    if (manifest->ToVersionCode() < mCachedAssetsVerCode) {
        ClearAssetCache(manifest->mBundleVersion);
        Files::RemoveFile(file);
        AddAssetCache(mCachedAssetsVersion, true);
        return std::nullopt;
    }
    const BundleCache* cache = AddAssetCache(manifest->mBundleVersion, true);
    for (const std::shared_ptr<BundleHash>& entry : manifest->mBuildHash) {
        entry->loaded = cache && cache->IsCached(entry->name, entry->hashCode);
        entry->cache = entry->loaded ? AssetCacheType::Caching : AssetCacheType::CDN;
    }
    return manifest;
}

std::optional<BundleManifest> AssetBundleManager::LoadVideoManifestFromCache(std::string_view name,
                                                                             uint64_t versionCode) {
    const std::filesystem::path file = PersistentPath(name);
    const std::optional<std::string> text = Files::ReadText(file);
    std::optional<BundleManifest> manifest = text ? BundleManifest::FromJson(*text) : std::nullopt;
    if (!manifest)
        return std::nullopt;
    if (manifest->ToVersionCode() < versionCode) {
        DeleteVideoCache();
        Files::RemoveFile(file);
        return std::nullopt;
    }
    const std::filesystem::path folder = PersistentPath(kVideoFolder);
    if (Files::IsFolder(folder)) {
        for (const std::shared_ptr<BundleHash>& entry : manifest->mBuildHash) {
            entry->loaded = Files::IsFile(folder / entry->name);
            entry->cache = entry->loaded ? AssetCacheType::Caching : AssetCacheType::CDN;
        }
    }
    return manifest;
}

bool AssetBundleManager::WriteAssetCachedManifest(std::string_view name, std::string_view url,
                                                  BundleManifest* cacheManifest) const {
    if (!cacheManifest)
        return false;
    if (!url.empty())
        cacheManifest->mDownloadUrl = std::string(url);
    return Files::WriteAtomically(PersistentPath(name), cacheManifest->ToJson());
}

const BundleCache* AssetBundleManager::AddAssetCache(std::string_view version, bool writing) {
    const std::optional<std::filesystem::path> folder = Files::ChildPath(PersistentPath(CACHE_FOLDER), version);
    if (!folder)
        return nullptr;
    const BundleCache& cache = mBundleCaches.try_emplace(*folder, *folder).first->second;
    if (!cache.Prepare())
        return nullptr;
    if (writing)
        mWriteCache = &cache;
    return &cache;
}

bool AssetBundleManager::ClearAssetCache(std::string_view version) {
    // Only a plain version name: clearing never reaches outside "caches".
    const std::optional<std::filesystem::path> folder = Files::ChildPath(PersistentPath(CACHE_FOLDER), version);
    if (!folder || !Files::IsFolder(*folder))
        return false;
    const BundleCache& cache = mBundleCaches.try_emplace(*folder, *folder).first->second;
    if (!cache.Clear())
        return false;
    if (mWriteCache == &cache)
        mWriteCache = nullptr;
    mBundleCaches.erase(*folder);
    return true;
}

bool AssetBundleManager::DeleteVideoCache() const {
    const std::filesystem::path folder = PersistentPath(kVideoFolder);
    const std::optional<std::vector<std::string>> names = Files::ListFolder(folder);
    if (!names)
        return false;
    for (const std::string& name : *names) {
        if (Files::IsFile(folder / name))
            Files::RemoveFile(folder / name);
    }
    return true;
}
