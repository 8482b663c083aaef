#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/storage/BundleCache.h"
#include "foundation/MonoSingleton.h"
#include "services/AssetContentServer.h"
#include "services/AssetFromBundle.h"
#include "services/BundleCatalogue.h"
#include "services/BundleManifest.h"

// One line of the asset index: which bundle serves a path.
struct AssetInfo {
    std::string mAssetPath;
    std::string mBundleName;
};

// The content bundles: the manifests and their catalogues, the patch steps that keep them current
// (checksum, downloads, preload), and the bundles opened for loading with their asset index and caches.
class AssetBundleManager : public GameCore::Pattern::MonoSingleton<AssetBundleManager> {
public:
    using FallbackCallback = std::function<void(int32_t textId)>;
    using CompleteCallback = std::function<void(int patchCount, int bundleCount)>;

    // Text ids of the patch popups and failures.
    static constexpr int32_t kRetryTitleText = 100000146;
    static constexpr int32_t kRetryDescriptionText = 100000147;
    static constexpr int32_t kRetryButtonText = 100000145;
    static constexpr int32_t kBundleFailText = 100000076;
    // Never unloaded: the labels keep their fonts across patching.
    static constexpr std::string_view kFontsBundle = "fonts";
    // Their assets are loaded afresh every time, never kept in the per-type caches.
    static constexpr std::string_view kTableBundle = "table";
    static constexpr std::string_view kStagePrefabBundle = "stageprefab";
    static constexpr std::string_view kAssetPathPrefix = "Assets/Datas/";
    static constexpr std::string_view kAssetBundleFolder = "assetbundles";
    static constexpr std::string_view kVideoClipFolder = "videoclips";
    static constexpr std::string_view kManifestName = "version.txt";
    static constexpr std::string_view kCachedAssetManifest = "assetcached.txt";
    static constexpr std::string_view kCachedVideoManifest = "videocached.txt";
    static constexpr std::string_view CACHE_FOLDER = "caches";
    static constexpr std::string_view kVideoFolder = "video";

    void Initialize();

    // Null restores the built-in content only.
    void SetContentServer(std::unique_ptr<AssetContentServer> server) { mContentServer = std::move(server); }
    bool HasContentServer() const { return mContentServer != nullptr; }

    // Compares the server's manifest with the device's cache and lists what to download; a manifest that
    // cannot be fetched shows the retry popup and is tried again after it is confirmed.
    engine::Routine PatchChecksumProcess();
    engine::Routine PatchAssetDownloadProcess(FallbackCallback onFallback);
    engine::Routine PatchVideoDownloadProcess(FallbackCallback onFallback);
    // Opens every listed bundle; onComplete (none allowed) gets the patch and bundle counts.
    engine::Routine PatchAssetPreloadProcess(CompleteCallback onComplete, FallbackCallback onFallback);

    // The loading window in or out of download mode, counting from 0 of the bundles to download.
    void LoadingProgressGroupShow(bool isDownloading);
    // Forgets the patch state; with `unload` also closes every open bundle but the fonts.
    void Release(bool unload);

    // Opens a packaged bundle and registers it; false when it is already open or does not open.
    bool LoadFileAssetBundle(std::string_view bundleName);
    bool IsBundleLoaded(std::string_view bundleName) const;
    // Indexes the bundle's paths (the first bundle listing a path keeps it) and keeps it under the name;
    // a name already registered stays as it was.
    void RegisterBundle(std::string_view bundleName, std::unique_ptr<AssetsObject> assets);

    // The asset of that type at `path` below "Assets/Datas/", in any letter case; null when no open
    // bundle serves it.
    std::shared_ptr<const BundleAsset> DataResourceLoad(AssetType type, std::string_view path);
    std::shared_ptr<const BundleAsset> GetCache(AssetType type, std::string_view tempPath, std::string_view filePath);
    // The bundle that serves a full asset path, or empty.
    std::string FindBundleName(std::string_view path) const;
    // Empties every per-type cache.
    void ClearAssetCache();

    // Manifests and catalogues.
    std::optional<BundleManifest> LoadManifestFromFile(std::string_view path, std::string_view name) const;
    std::optional<BundleManifest> LoadAssetManifestFromCache(std::string_view name);
    std::optional<BundleManifest> LoadVideoManifestFromCache(std::string_view name, uint64_t versionCode);
    bool WriteAssetCachedManifest(std::string_view name, std::string_view url, BundleManifest* cacheManifest) const;
    // The bundle cache of a content version, made when missing; with `writing` it receives new downloads.
    const engine::storage::BundleCache* AddAssetCache(std::string_view version, bool writing);
    bool ClearAssetCache(std::string_view version);
    bool DeleteVideoCache() const;
    const engine::storage::BundleCache* GetWriteCache() const { return mWriteCache; }

    const std::string& CachedAssetsVersion() const { return mCachedAssetsVersion; }
    uint64_t CachedAssetsVerCode() const { return mCachedAssetsVerCode; }
    const std::string& CachedDownloadUrl() const { return mCachedDownloadUrl; }
    void SetCachedAssetsVersion(std::string version, uint64_t code);

    BundleCatalogue mAssetBundleHashs;
    BundleCatalogue mVideoBundleHashs;

    // Bytes still to download after the checksum.
    uint64_t mBundleVolume = 0;

    const std::vector<AssetBundleInfo>& GetDownloadList() const { return mDownloadList; }
    const std::vector<AssetBundleInfo>& GetVideoPatchList() const { return mVideoPatchList; }

private:
    // Runs the download, showing the retry popup after each failure until it arrives.
    engine::Routine DownloadWithRetry(const AssetBundleInfo& item);
    engine::Routine WaitForRetryConfirm();
    void AdvanceLoadingProgress();
    void IndexBundle(const AssetsObject& assets);
    std::filesystem::path PersistentPath(std::string_view name) const;

    std::unique_ptr<AssetContentServer> mContentServer;
    // None until a checksum has listed the bundles.
    std::optional<std::vector<AssetBundleInfo>> mBundleHashTable;
    std::optional<std::vector<AssetBundleInfo>> mVideoHashTable;
    std::vector<AssetBundleInfo> mDownloadList;
    std::vector<AssetBundleInfo> mVideoPatchList;
    int mDownloadCount = 0;
    int mPatchCount = 0;
    int mBundleCount = 0;
    std::map<std::string, std::unique_ptr<AssetsObject>, std::less<>> mAssetBundles;
    std::unordered_map<std::string, AssetInfo> mAssetInfos;
    std::map<AssetType, std::unordered_map<std::string, std::shared_ptr<const BundleAsset>>> mAssetCaches;

    std::map<std::filesystem::path, engine::storage::BundleCache> mBundleCaches;
    const engine::storage::BundleCache* mWriteCache = nullptr;
    std::string mCachedAssetsVersion = "0";
    uint64_t mCachedAssetsVerCode = 0;
    std::string mCachedDownloadUrl;
};
