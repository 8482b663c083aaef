#include "services/AssetBundleManager.h"

#include <memory>
#include <utility>

#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWindowLoading.h"

namespace {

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
    mLoadedBundles.clear();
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
    for (const AssetBundleInfo& item : downloads)
        co_await DownloadWithRetry(item);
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
        if (!mContentServer || !mContentServer->OpenBundle(bundle)) {
            if (onFallback)
                onFallback(kBundleFailText);
            co_return;
        }
        mLoadedBundles.insert(bundle.name);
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
    if (unload) {
        std::erase_if(mLoadedBundles, [](const std::string& name) { return name != kFontsBundle; });
    }
}

bool AssetBundleManager::LoadFileAssetBundle(std::string_view bundleName) {
    return mLoadedBundles.emplace(bundleName).second;
}

bool AssetBundleManager::IsBundleLoaded(std::string_view bundleName) const {
    return mLoadedBundles.find(bundleName) != mLoadedBundles.end();
}
