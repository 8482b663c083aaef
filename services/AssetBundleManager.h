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
#include "tables/TextAssetSource.h"

// One pending download: a bundle or a video.
struct DownloadData {
    std::string mName;
    int32_t mSize = 0;
};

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
    static constexpr std::string_view kManifestName = BundleManifest::kFileName;
    static constexpr std::string_view kCachedAssetManifest = "assetcached.txt";
    static constexpr std::string_view kCachedVideoManifest = "videocached.txt";
    static constexpr std::string_view CACHE_FOLDER = "caches";
    static constexpr std::string_view kVideoFolder = "video";

    void Initialize();

    // Null leaves the packaged content and what the device cached last.
    void SetContentServer(std::unique_ptr<AssetContentServer> server) { mContentServer = std::move(server); }
    bool HasContentServer() const { return mContentServer != nullptr; }
    // In words, what keeps the patch from going on: the address of the content that failed last and what
    // was wrong with it; empty while nothing failed, or once the failed content arrived.
    const std::string& GetContentFailure() const { return mContentFailure; }

    // Merges the packaged, cached and downloaded manifests into the catalogues and lists what is missing; a
    // manifest that cannot be fetched shows the retry popup and is tried again after it is confirmed.
    engine::Routine PatchChecksumProcess();
    // Fetches every missing bundle into the cache of the content version, one at a time.
    engine::Routine PatchAssetDownloadProcess(FallbackCallback onFallback);
    // Fetches every missing video into the video folder; one the device cannot keep takes the packaged one.
    engine::Routine PatchVideoDownloadProcess(FallbackCallback onFallback);
    // Opens every bundle of the catalogue (the packaged ones alone while any is missing); onComplete (none
    // allowed) gets the patch and bundle counts.
    engine::Routine PatchAssetPreloadProcess(CompleteCallback onComplete, FallbackCallback onFallback);
    // Where a video plays from: the video folder or the packaged videos; empty when it is not on the device.
    std::string GetVideoURLFromCache(std::string_view fileName) const;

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

    // The asset of that type at `path` below "Assets/Datas/", in any letter case and with any extension
    // when the path gives none; null when no open bundle serves it.
    std::shared_ptr<const BundleAsset> DataResourceLoad(AssetType type, std::string_view path);
    std::shared_ptr<const BundleAsset> GetCache(AssetType type, std::string_view tempPath,
                                                std::string_view filePath);
    // Table texts ("tables/card.csv") as the open bundles serve them; none while no open bundle lists one.
    static TextAssetSource BundleTextSource();
    // The bundle that serves a full asset path, or empty.
    std::string FindBundleName(std::string_view path) const;
    // The full path of the asset at `path` below "Assets/Datas/", in any letter case; a path without an
    // extension names the asset of that name with any extension. Empty when no open bundle serves it.
    std::string FindAssetPath(std::string_view path) const;
    // Empties every per-type cache.
    void ClearAssetCache();

    // Manifests and catalogues.
    std::optional<BundleManifest> LoadManifestFromFile(std::string_view path, std::string_view name) const;
    std::optional<BundleManifest> LoadAssetManifestFromCache(std::string_view name);
    std::optional<BundleManifest> LoadVideoManifestFromCache(std::string_view name, uint64_t versionCode);
    bool WriteAssetCachedManifest(std::string_view name, std::string_view url,
                                  BundleManifest* cacheManifest) const;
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

    // Bundles, then videos, still to download.
    const std::vector<DownloadData>& GetDownloadList() const { return mDownloadList; }

private:
    engine::Routine LoadAssetsManifest();
    engine::Routine LoadVideoManifest();
    // The server's manifest of the folder, fetched again after each confirmed retry popup until it arrives.
    engine::Routine DownloadAssetsManifest(AssetContentServer::Folder folder,
                                           std::optional<BundleManifest>& manifest);
    engine::Routine LoadBundleFromCacheOrDownload(const BundleHash& entry, int32_t& code,
                                                  std::unique_ptr<AssetsObject>& bundle,
                                                  AssetContentServer::ProgressCallback onProgress = {});
    // Forwards a download's fraction for the file to the loading window.
    AssetContentServer::ProgressCallback FileProgress(std::string fileName) const;
    // Downloads the video until it arrives and stores it; the entry stays not loaded when the device cannot
    // keep it.
    engine::Routine DownloadVideo(const std::string& folderUrl, BundleHash& entry);
    // Shows the retry popup for the failure just met. Nobody confirms it in a run without a window: the
    // retry comes by itself, each pause longer than the last.
    engine::Routine WaitDownloadRetryPopup();
    // The pause before an unattended run tries a failed download again, after `failures` failures in a row.
    static double UnattendedRetryDelaySeconds(int failures);
    void NoteContentArrived();
    bool AddVideoCache(BundleHash& entry, const std::string& body) const;
    bool CheckCachedAssetsFallback() const;
    void AddDownloadData(const BundleHash& entry);
    void LoadingProgressCallBack(std::string_view fileName, int downloadCount, int maxDownloadCount,
                                 float persent) const;
    std::unique_ptr<AssetsObject> LoadBundleFromFileSync(std::string_view name) const;
    void IndexBundle(const AssetsObject& assets);
    std::filesystem::path PersistentPath(std::string_view name) const;

    std::unique_ptr<AssetContentServer> mContentServer;
    std::string mContentFailure;
    int mFailuresInARow = 0;
    std::optional<BundleManifest> mBuiltAssetsManifest;
    std::optional<BundleManifest> mBuiltVideoManifest;
    // The manifests the catalogues' entries belong to.
    std::optional<BundleManifest> mCachedAssetsManifest;
    std::optional<BundleManifest> mDownloadedAssetsManifest;
    std::optional<BundleManifest> mCachedVideoManifest;
    std::optional<BundleManifest> mDownloadedVideoManifest;
    std::vector<DownloadData> mDownloadList;
    std::map<std::string, std::unique_ptr<AssetsObject>, std::less<>> mDownloadAssets;
    int mPatchCount = 0;
    int mBundleCount = 0;
    std::map<std::string, std::unique_ptr<AssetsObject>, std::less<>> mAssetBundles;
    std::unordered_map<std::string, AssetInfo> mAssetInfos;
    // Full paths by their path without extension, for names given without one; the first indexed wins.
    std::unordered_map<std::string, std::string> mAssetPathsByStem;
    std::map<AssetType, std::unordered_map<std::string, std::shared_ptr<const BundleAsset>>> mAssetCaches;

    std::map<std::filesystem::path, engine::storage::BundleCache> mBundleCaches;
    const engine::storage::BundleCache* mWriteCache = nullptr;
    std::string mCachedAssetsVersion = "0";
    uint64_t mCachedAssetsVerCode = 0;
    std::string mCachedDownloadUrl;
};
