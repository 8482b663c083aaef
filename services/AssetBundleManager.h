#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/MonoSingleton.h"
#include "services/AssetContentServer.h"

// The content bundles: the patch steps that keep them current (checksum, downloads, preload) and the
// bundles opened for loading.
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

    // Opens a bundle stored on the device; false when it is already open.
    bool LoadFileAssetBundle(std::string_view bundleName);
    bool IsBundleLoaded(std::string_view bundleName) const;

    // Bytes still to download after the checksum.
    uint64_t mBundleVolume = 0;

    const std::vector<AssetBundleInfo>& GetDownloadList() const { return mDownloadList; }
    const std::vector<AssetBundleInfo>& GetVideoPatchList() const { return mVideoPatchList; }

private:
    // Runs the download, showing the retry popup after each failure until it arrives.
    engine::Routine DownloadWithRetry(const AssetBundleInfo& item);
    engine::Routine WaitForRetryConfirm();
    void AdvanceLoadingProgress();

    std::unique_ptr<AssetContentServer> mContentServer;
    // None until a checksum has listed the bundles.
    std::optional<std::vector<AssetBundleInfo>> mBundleHashTable;
    std::optional<std::vector<AssetBundleInfo>> mVideoHashTable;
    std::vector<AssetBundleInfo> mDownloadList;
    std::vector<AssetBundleInfo> mVideoPatchList;
    int mDownloadCount = 0;
    int mPatchCount = 0;
    int mBundleCount = 0;
    std::set<std::string, std::less<>> mLoadedBundles;
};
