/*
 * Brings game content up to date and serves assets from it. PatchChecksumProcess merges the
 * packaged, cached and downloaded manifests into two catalogues, one of bundles and one of videos;
 * the download routines fetch what is not yet loaded; PatchAssetPreloadProcess then registers the
 * bundles. Registration indexes each bundle's paths, and DataResourceLoad uses that index to find
 * the bundle and load through a cache for each type. The routines share the catalogues, the
 * download list and the patch counter, so the checksum has to run before the downloads, and the
 * downloads before the preload.
 */
#include "services/AssetBundleManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/codec/UrlEncode.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "tables/TextCase.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWindowLoading.h"

namespace {

using engine::storage::BundleCache;
using engine::storage::Files;

// One escaped path segment after the folder address.
std::string JoinUrl(std::string_view folder, std::string_view name) {
    std::string url(folder);
    if (!url.empty() && url.back() != '/')
        url += '/';
    return url + engine::codec::UrlEncode(name);
}

// The path up to the extension of its file name, or the whole path when the name has none.
std::string_view WithoutExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/c" comes back whole, while "a/b.png"
    // gives "a/b".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return path;
    return path.substr(0, dot);
}

}  // namespace

// Types not listed here, such as TextAsset, get their cache in GetCache when their first asset is
// stored.
void AssetBundleManager::Initialize() {
    for (const AssetType type :
         {AssetType::Texture, AssetType::GameObject, AssetType::AudioClip, AssetType::Material,
          AssetType::PhysicMaterial, AssetType::AnimationClip, AssetType::Sprite})
        mAssetCaches.try_emplace(type);
}

// Rebuilds both catalogues, then lists every entry not marked loaded for download and adds up its
// size. The list and the volume are added to here; Release is what sets them back to empty and
// zero.
engine::Routine AssetBundleManager::PatchChecksumProcess() {
    mAssetBundleHashs.Clear();
    mVideoBundleHashs.Clear();
    co_await LoadAssetsManifest();
    co_await LoadVideoManifest();
    mPatchCount = 0;
    mBundleCount = static_cast<int>(mAssetBundleHashs.Size() + mVideoBundleHashs.Size());
    for (const BundleCatalogue* catalogue : {&mAssetBundleHashs, &mVideoBundleHashs}) {
        for (const std::shared_ptr<BundleHash>& entry : catalogue->Entries()) {
            if (!entry->loaded) {
                mBundleVolume += entry->size;
                AddDownloadData(*entry);
            }
        }
    }
}

// Layers the bundle manifests from the packaged one to the newest. The packaged one has to come
// first: it sets the version code against which LoadAssetManifestFromCache judges whether the
// device's copy is out of date.
engine::Routine AssetBundleManager::LoadAssetsManifest() {
    mBuiltAssetsManifest = LoadManifestFromFile(kAssetBundleFolder, kManifestName);
    if (mBuiltAssetsManifest) {
        SetCachedAssetsVersion(mBuiltAssetsManifest->mBundleVersion, mBuiltAssetsManifest->ToVersionCode());
        mBuiltAssetsManifest->ChecksumHash(mAssetBundleHashs);
    }
    mCachedAssetsManifest = LoadAssetManifestFromCache(kCachedAssetManifest);
    mDownloadedAssetsManifest.reset();
    if (mContentServer)
        co_await DownloadAssetsManifest(AssetContentServer::Folder::Bundles, mDownloadedAssetsManifest);
    // A downloaded manifest implies a content server, so mContentServer can be used in this
    // branch. With a server, DownloadAssetsManifest returns only once it has a manifest, which
    // leaves the cached branch for running without one.
    if (BundleManifest* downloaded = mDownloadedAssetsManifest ? &*mDownloadedAssetsManifest : nullptr) {
        SetCachedAssetsVersion(downloaded->mBundleVersion, downloaded->ToVersionCode());
        mCachedDownloadUrl = mContentServer->GetFolderUrl(AssetContentServer::Folder::Bundles);
        // The entries are marked before ChecksumHash, so the catalogue is checked against entries
        // already set to be fetched.
        for (const std::shared_ptr<BundleHash>& entry : downloaded->mBuildHash)
            entry->cache = AssetCacheType::CDN;
        WriteAssetCachedManifest(kCachedAssetManifest, mCachedDownloadUrl, downloaded);
        downloaded->ChecksumHash(mAssetBundleHashs);
        // The cached manifest knows which bundles the device holds, but it is applied only when
        // its version is the downloaded one.
        if (mCachedAssetsManifest && mCachedAssetsManifest->mBundleVersion == downloaded->mBundleVersion)
            mCachedAssetsManifest->ChangeCacheHash(mAssetBundleHashs);
    } else if (mCachedAssetsManifest) {
        // No server to ask: the content as the device cached it last.
        SetCachedAssetsVersion(mCachedAssetsManifest->mBundleVersion, mCachedAssetsManifest->ToVersionCode());
        mCachedDownloadUrl = mCachedAssetsManifest->mDownloadUrl;
        mCachedAssetsManifest->ChecksumHash(mAssetBundleHashs);
    }
}

// Applies the packaged, the cached and the downloaded manifest in that order to one video
// catalogue, so each later one is checked against the result of those before it.
engine::Routine AssetBundleManager::LoadVideoManifest() {
    mBuiltVideoManifest = LoadManifestFromFile(kVideoClipFolder, kManifestName);
    // Without a packaged manifest the code is 0. No unsigned version code is below that, so the
    // cached manifest is then never dropped as older.
    const uint64_t builtCode = mBuiltVideoManifest ? mBuiltVideoManifest->ToVersionCode() : 0;
    if (mBuiltVideoManifest)
        mBuiltVideoManifest->ChecksumVersion(mVideoBundleHashs);
    mCachedVideoManifest = LoadVideoManifestFromCache(kCachedVideoManifest, builtCode);
    if (mCachedVideoManifest)
        mCachedVideoManifest->ChecksumVersion(mVideoBundleHashs);
    mDownloadedVideoManifest.reset();
    if (mContentServer)
        co_await DownloadAssetsManifest(AssetContentServer::Folder::Videos, mDownloadedVideoManifest);
    if (mDownloadedVideoManifest) {
        WriteAssetCachedManifest(kCachedVideoManifest,
                                 mContentServer->GetFolderUrl(AssetContentServer::Folder::Videos),
                                 &*mDownloadedVideoManifest);
        mDownloadedVideoManifest->ChecksumVersion(mVideoBundleHashs);
    }
}

// Repeats until a manifest arrives; there is no other way out. Each failure goes through the retry
// popup, and a success resets the failure count.
engine::Routine AssetBundleManager::DownloadAssetsManifest(AssetContentServer::Folder folder,
                                                           std::optional<BundleManifest>& manifest) {
    while (true) {
        co_await mContentServer->FetchManifest(folder, manifest);
        if (manifest) {
            NoteContentArrived();
            co_return;
        }
        co_await WaitDownloadRetryPopup();
        co_await engine::NextFrame{};
    }
}

// Reports through its reference parameters: `bundle` is filled and `code` is 0 on success,
// otherwise `bundle` is null and `code` is the failure text. The references belong to the caller
// and must stay valid until the routine ends. It makes a single attempt, leaving any retry to the
// caller.
engine::Routine AssetBundleManager::LoadBundleFromCacheOrDownload(
    const BundleHash& entry, int32_t& code, std::unique_ptr<AssetsObject>& bundle,
    AssetContentServer::ProgressCallback onProgress) {
    bundle.reset();
    code = kBundleFailText;
    const std::optional<std::string> url =
        Files::IsSafeFileName(entry.name) && !mCachedDownloadUrl.empty()
            ? std::optional<std::string>(JoinUrl(mCachedDownloadUrl, entry.name))
            : std::nullopt;
    // An unsafe name, an empty download address, no server or no write cache each end the attempt
    // as a failure. This holds for a bundle already on the device too, since cached bundles are
    // also read through the server object's LoadBundle.
    if (!url || !mContentServer || !mWriteCache)
        co_return;
    // Any content version's cache that holds the same bundle serves it; else it is fetched into the write
    // cache.
    const BundleCache* cache = mWriteCache;
    // The name and the hash must both match, so a bundle that changed between versions is not
    // taken from the older cache. `cache` points into mBundleCaches during the wait below, so that
    // element must not be erased meanwhile.
    for (const auto& [folder, held] : mBundleCaches) {
        if (held.IsCached(entry.name, entry.hashCode)) {
            cache = &held;
            break;
        }
    }
    co_await mContentServer->LoadBundle(*url, entry, *cache, bundle, std::move(onProgress));
    if (bundle)
        code = 0;
}

// Fetches every bundle not marked loaded and keeps it in mDownloadAssets for
// PatchAssetPreloadProcess to register. A failed bundle is retried until it arrives; onFallback is
// called only for an empty catalogue.
engine::Routine AssetBundleManager::PatchAssetDownloadProcess(FallbackCallback onFallback) {
    if (mAssetBundleHashs.Empty()) {
        if (onFallback)
            onFallback(kBundleFailText);
        co_return;
    }
    mDownloadAssets.clear();
    // Makes the current version's cache the write cache, which LoadBundleFromCacheOrDownload needs
    // before it will fetch anything.
    AddAssetCache(mCachedAssetsVersion, true);
    std::vector<std::shared_ptr<BundleHash>> work;
    for (const std::shared_ptr<BundleHash>& entry : mAssetBundleHashs.Entries()) {
        if (!entry->loaded)
            work.push_back(entry);
    }
    // The download list covers bundles and videos together, and mPatchCount runs on from one
    // routine to the other. With 3 bundles and 2 videos the bundles end at 3 of 5 and the videos
    // go on to 5 of 5.
    const int total = static_cast<int>(mDownloadList.size());
    for (const std::shared_ptr<BundleHash>& entry : work) {
        std::unique_ptr<AssetsObject> bundle;
        while (true) {
            int32_t code = 0;
            co_await LoadBundleFromCacheOrDownload(*entry, code, bundle, FileProgress(entry->name));
            if (bundle) {
                NoteContentArrived();
                break;
            }
            co_await WaitDownloadRetryPopup();
            co_await engine::NextFrame{};
        }
        mDownloadAssets.insert_or_assign(entry->name, std::move(bundle));
        // The entry is marked only after its bundle is in hand. An entry left unmarked would make
        // the preload step fall back to the packaged content.
        entry->cache = AssetCacheType::Caching;
        entry->loaded = true;
        ++mPatchCount;
        UIWindowLoading::SetDownloadProgress(mPatchCount, total, 1);
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

// Fetches the videos not marked loaded. Unlike a bundle, a video that cannot be kept does not hold
// up the flow: its entry takes the packaged data, onFallback is told, and the loop moves on to the
// next. onFallback can therefore be called several times in one run.
engine::Routine AssetBundleManager::PatchVideoDownloadProcess(FallbackCallback onFallback) {
    if (mVideoBundleHashs.Empty()) {
        if (onFallback)
            onFallback(kBundleFailText);
        co_return;
    }
    const std::string folderUrl =
        mContentServer ? mContentServer->GetFolderUrl(AssetContentServer::Folder::Videos) : "";
    std::vector<std::shared_ptr<BundleHash>> work;
    for (const std::shared_ptr<BundleHash>& entry : mVideoBundleHashs.Entries()) {
        if (!entry->loaded)
            work.push_back(entry);
    }
    const int total = static_cast<int>(mDownloadList.size());
    for (const std::shared_ptr<BundleHash>& entry : work) {
        LoadingProgressCallBack(entry->name, mPatchCount, total, 0);
        // Without a server the address is empty and the download is skipped, which sends the entry
        // straight to the packaged version below.
        if (!folderUrl.empty())
            co_await DownloadVideo(folderUrl, *entry);
        if (!entry->loaded) {
            // The device cannot keep it: the packaged one plays, and the flow goes on.
            if (mBuiltVideoManifest)
                mBuiltVideoManifest->CopyBundleHashFromName(*entry);
            if (onFallback)
                onFallback(kBundleFailText);
        }
        ++mPatchCount;
        UIWindowLoading::SetDownloadProgress(mPatchCount, total, 1);
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

// A failed transfer is retried until the body arrives, but a failed write is not. The outcome is
// left in entry.loaded, which the caller checks afterwards.
engine::Routine AssetBundleManager::DownloadVideo(const std::string& folderUrl, BundleHash& entry) {
    // A folder that cannot be made (or a name that would leave it) makes the download pointless.
    if (!Files::IsSafeFileName(entry.name) || !Files::MakeFolders(PersistentPath(kVideoFolder)))
        co_return;
    std::optional<std::string> body;
    while (true) {
        co_await mContentServer->DownloadVideo(JoinUrl(folderUrl, entry.name), entry, body,
                                               FileProgress(entry.name));
        if (body) {
            NoteContentArrived();
            break;
        }
        co_await WaitDownloadRetryPopup();
        co_await engine::NextFrame{};
    }
    AddVideoCache(entry, *body);
}

bool AssetBundleManager::AddVideoCache(BundleHash& entry, const std::string& body) const {
    const std::optional<std::filesystem::path> file =
        Files::ChildPath(PersistentPath(kVideoFolder), entry.name);
    // Marked present only once it is written whole.
    if (!file || !Files::WriteAtomically(*file, body)) {
        engine::Debug::LogWarning("AssetBundleManager: the video " + entry.name + " cannot be stored");
        return false;
    }
    entry.cache = AssetCacheType::Caching;
    entry.loaded = true;
    return true;
}

// Registers every bundle of the catalogue, taking each from the downloads in memory, the device
// cache or the packaged files. It ends with one callback: onComplete after a full walk, or
// onFallback with a text code when the catalogue is empty or a bundle cannot be had. Bundles
// registered before a failure stay registered.
engine::Routine AssetBundleManager::PatchAssetPreloadProcess(CompleteCallback onComplete,
                                                             FallbackCallback onFallback) {
    if (mAssetBundleHashs.Empty()) {
        if (onFallback)
            onFallback(kBundleFailText);
        co_return;
    }
    mPatchCount = 0;
    LoadingProgressGroupShow(false);
    UIWindowLoading::SetDownloadProgress(0, static_cast<int>(mAssetBundleHashs.Size()), 0);
    co_await engine::NextFrame{};
    // A single entry not loaded turns the whole set back to the packaged manifest, so downloaded
    // and packaged versions are not mixed. The downloads are unloaded and released before the
    // catalogue is rebuilt.
    if (CheckCachedAssetsFallback()) {
        for (auto& [name, bundle] : mDownloadAssets)
            bundle->Unload(true);
        mDownloadAssets.clear();
        co_await engine::NextFrame{};
        co_await engine::Resources::UnloadUnusedAssets();
        mAssetBundleHashs.Clear();
        if (mBuiltAssetsManifest)
            mBuiltAssetsManifest->ChecksumHash(mAssetBundleHashs);
    }
    bool fellBack = false;
    int32_t code = 0;
    // A copy: the catalogue may be rebuilt by a checksum while this walk waits.
    const std::vector<std::shared_ptr<BundleHash>> entries = mAssetBundleHashs.Entries();
    const int total = static_cast<int>(entries.size());
    for (const std::shared_ptr<BundleHash>& entry : entries) {
        code = 0;
        // A bundle registered earlier, such as fonts loaded at start-up, counts as done and is not
        // opened again.
        if (IsBundleLoaded(entry->name)) {
            ++mPatchCount;
            continue;
        }
        std::unique_ptr<AssetsObject> bundle;
        // Ownership moves out of mDownloadAssets, so a bundle just downloaded is not read a second
        // time from the cache.
        if (const auto downloaded = mDownloadAssets.find(entry->name); downloaded != mDownloadAssets.end()) {
            bundle = std::move(downloaded->second);
            mDownloadAssets.erase(downloaded);
        } else if (entry->cache == AssetCacheType::Caching) {
            // There is no retry popup on this path: a failure sets `code` and ends the walk.
            co_await LoadBundleFromCacheOrDownload(*entry, code, bundle);
        } else if (entry->cache == AssetCacheType::Built) {
            bundle = LoadBundleFromFileSync(entry->name);
            UIWindowLoading::SetSyncProgress(1);
            if (!bundle)
                code = kBundleFailText;
        } else {
            // Only an entry published as present gets here; it is on no device, so the popup says so.
            code = kBundleFailText;
        }
        if (!bundle) {
            fellBack = true;
            break;
        }
        RegisterBundle(entry->name, std::move(bundle));
        ++mPatchCount;
        UIWindowLoading::SetDownloadProgress(mPatchCount, total, 1);
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
    // Whatever the walk did not take over is destroyed here, also after a failure.
    mDownloadAssets.clear();
    if (fellBack) {
        if (onFallback)
            onFallback(code);
    } else if (onComplete) {
        // The first number counts the bundles of this walk; the second was set by
        // PatchChecksumProcess and includes the videos.
        onComplete(mPatchCount, mBundleCount);
    }
}

// True when the catalogue is empty or at least one entry is not loaded, meaning the downloaded set
// cannot be used as it stands.
bool AssetBundleManager::CheckCachedAssetsFallback() const {
    const auto& entries = mAssetBundleHashs.Entries();
    return entries.empty() ||
           std::any_of(entries.begin(), entries.end(), [](const auto& entry) { return !entry->loaded; });
}

void AssetBundleManager::AddDownloadData(const BundleHash& entry) {
    mDownloadList.push_back({entry.name, static_cast<int32_t>(entry.size)});
}

void AssetBundleManager::LoadingProgressCallBack(std::string_view fileName, int downloadCount,
                                                 int maxDownloadCount, float persent) const {
    // Files that are not in the download list, or are listed with size 0, leave the progress bar
    // as it is.
    const bool listed =
        std::any_of(mDownloadList.begin(), mDownloadList.end(),
                    [&](const DownloadData& item) { return item.mName == fileName && item.mSize != 0; });
    if (!listed)
        return;
    engine::Debug::Log("================== [" + std::string(fileName) + "][" + std::to_string(persent) + "]");
    UIWindowLoading::SetDownloadProgress2(downloadCount, maxDownloadCount, persent);
}

// The name is held by value, but the counter and the list are read through `this` at each call, so
// the bar shows the current totals. The manager has to outlive the callback.
AssetContentServer::ProgressCallback AssetBundleManager::FileProgress(std::string fileName) const {
    return [this, fileName = std::move(fileName)](float fraction) {
        LoadingProgressCallBack(fileName, mPatchCount, static_cast<int>(mDownloadList.size()), fraction);
    };
}

// Gives a file path on the device: the video folder for a stored video, the packaged folder for a
// built one. The result is empty for an unknown name, an entry not loaded or any other cache
// state.
std::string AssetBundleManager::GetVideoURLFromCache(std::string_view fileName) const {
    const std::shared_ptr<BundleHash> entry = mVideoBundleHashs.Find(fileName);
    if (!entry || !entry->loaded)
        return {};
    std::optional<std::filesystem::path> path;
    if (entry->cache == AssetCacheType::Caching)
        path = Files::ChildPath(PersistentPath(kVideoFolder), fileName);
    else if (entry->cache == AssetCacheType::Built)
        path = Files::ChildPath(engine::Resources::GetRoot() / kVideoClipFolder, fileName);
    return path ? path->string() : std::string();
}

double AssetBundleManager::UnattendedRetryDelaySeconds(int failures) {
    constexpr double kFirstDelaySeconds = 1.0;
    constexpr double kLongestDelaySeconds = 30.0;
    // The delay doubles with each failure: 1, 2, 4, 8 and 16 seconds, then 30, because the sixth
    // would be 32 and is capped. The clamp makes 0 or less count as the first failure and keeps
    // the exponent at 15 or below.
    return std::min(kLongestDelaySeconds,
                    kFirstDelaySeconds * std::ldexp(1.0, std::clamp(failures, 1, 16) - 1));
}

// Records the failure, opens the retry popup and returns when the next attempt may start. The
// callers loop around it, so returning is what triggers the retry.
engine::Routine AssetBundleManager::WaitDownloadRetryPopup() {
    const std::string& failure = mContentServer ? mContentServer->GetLastFailure() : std::string();
    mContentFailure = failure.empty() ? "content from the content server could not be used" : failure;
    // Counted before the delay is worked out, so the first failure gives a wait of 1 second.
    ++mFailuresInARow;
    // Shared with the popup, which may outlive this routine.
    auto confirmed = std::make_shared<bool>(false);
    const engine::Ref<UINetworkErrorPopup> popup(UINetworkErrorPopup::Open(
        kRetryTitleText, kRetryDescriptionText, kRetryButtonText, [confirmed] { *confirmed = true; },
        UINetworkErrorPopup::kNoErrorNumber));
    // The frame keeps `confirmed` alive across the wait; the awaited predicate only reads it.
    const bool* isConfirmed = confirmed.get();
    const engine::Engine* engine = engine::Engine::Current();
    // With an engine that has no host the wait also ends by itself once the delay is over.
    // Otherwise only the popup's button ends it, with no time limit.
    if (engine && !engine->GetHost()) {
        const double due =
            engine::Time::RealtimeSinceStartup() + UnattendedRetryDelaySeconds(mFailuresInARow);
        co_await engine::WaitUntil{
            [isConfirmed, due] { return *isConfirmed || engine::Time::RealtimeSinceStartup() >= due; }};
        // When the time ran out the popup is still open and is confirmed from here. It is tested
        // first because it may be gone by then.
        if (!*isConfirmed && popup)
            popup->OnConfirm();
        co_return;
    }
    co_await engine::WaitUntil{[isConfirmed] { return *isConfirmed; }};
}

// Resetting the count makes the next failure start again from the shortest delay.
void AssetBundleManager::NoteContentArrived() {
    mContentFailure.clear();
    mFailuresInARow = 0;
}

void AssetBundleManager::LoadingProgressGroupShow(bool isDownloading) {
    UIWindowLoading::SetDownloading(isDownloading);
    UIWindowLoading::SetProgressGroupShow();
    UIWindowLoading::SetDownloadCount(0, static_cast<int>(mDownloadList.size()));
}

// Always resets the patch bookkeeping. Only with `unload` does it drop the registered bundles as
// well, all but the fonts.
void AssetBundleManager::Release(bool unload) {
    mDownloadList.clear();
    mPatchCount = 0;
    mBundleCount = 0;
    mBundleVolume = 0;
    mAssetBundleHashs.Clear();
    mVideoBundleHashs.Clear();
    if (!unload)
        return;
    std::unique_ptr<AssetsObject> fonts;
    // The fonts are moved out of the map first, so the loop below does not unload them.
    if (const auto found = mAssetBundles.find(kFontsBundle); found != mAssetBundles.end()) {
        fonts = std::move(found->second);
        mAssetBundles.erase(found);
    }
    for (auto& [name, assets] : mAssetBundles)
        assets->Unload(true);
    mAssetBundles.clear();
    mAssetInfos.clear();
    mAssetPathsByStem.clear();
    if (fonts) {
        // Clearing the indexes removed the font paths too, so they are entered again. This has to
        // precede the move into the map, which empties `fonts`.
        IndexBundle(*fonts);
        mAssetBundles.emplace(kFontsBundle, std::move(fonts));
    }
}

// True only when this call registered the bundle. False means it was registered already, its name
// gives no path, or its file could not be opened as a bundle.
bool AssetBundleManager::LoadFileAssetBundle(std::string_view bundleName) {
    if (IsBundleLoaded(bundleName))
        return false;
    const std::optional<std::filesystem::path> path =
        Files::ChildPath(engine::Resources::GetRoot() / kAssetBundleFolder, bundleName);
    if (!path)
        return false;
    // Start-up expects the fonts: a build that packages none stands in an empty one.
    if (!Files::Exists(*path)) {
        RegisterBundle(bundleName, std::make_unique<AssetsObject>(std::string(bundleName)));
        return true;
    }
    std::unique_ptr<AssetsObject> bundle = LoadBundleFromFileSync(bundleName);
    if (!bundle)
        return false;
    RegisterBundle(bundleName, std::move(bundle));
    return true;
}

// Each step passes an empty result on, so a name without a path, an unreadable file and a bundle
// that fails its checks all give null.
std::unique_ptr<AssetsObject> AssetBundleManager::LoadBundleFromFileSync(std::string_view name) const {
    const std::optional<std::filesystem::path> path =
        Files::ChildPath(engine::Resources::GetRoot() / kAssetBundleFolder, name);
    std::optional<std::vector<uint8_t>> bytes = path ? Files::ReadBytes(*path) : std::nullopt;
    std::unique_ptr<AssetBundle> bundle = bytes ? AssetBundle::Open(std::move(*bytes)) : nullptr;
    if (!bundle)
        return nullptr;
    return std::make_unique<AssetFromBundle>(std::string(name), std::move(bundle));
}

bool AssetBundleManager::IsBundleLoaded(std::string_view bundleName) const {
    return mAssetBundles.find(bundleName) != mAssetBundles.end();
}

// The first registration of a name stays; a later one is dropped, and its object is destroyed with
// the parameter. Indexing comes before the emplace because that moves the object away.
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
    for (const std::string& path : bundle->GetAllAssetNames()) {
        // The index stores the name from the bundle's own index text, while mAssetBundles is keyed
        // by the name given to RegisterBundle. The two must be equal, or GetCache will not find
        // the bundle of an indexed path.
        mAssetInfos.try_emplace(path, AssetInfo{path, bundle->GetName()});
        // The first path keeps a shared stem: with "ui/a.png" before "ui/a.prefab", a request for
        // "ui/a" finds the image.
        mAssetPathsByStem.try_emplace(std::string(WithoutExtension(path)), path);
    }
}

// Takes a path relative to the asset prefix, with or without extension and in any letter case. It
// finds the full path and its bundle in the indexes, then loads through GetCache. The result is
// null when no registered bundle lists the path or the asset is not of the type asked for.
std::shared_ptr<const BundleAsset> AssetBundleManager::DataResourceLoad(AssetType type,
                                                                        std::string_view path) {
    const std::string resolved = FindAssetPath(path);
    if (resolved.empty())
        return nullptr;
    // The load keeps the caller's letter case, as the bundle's own map does; only a missing extension is
    // taken from the index.
    std::string fullPath = std::string(kAssetPathPrefix) + std::string(path);
    // Both strings start with a prefix of equal length, so a difference in size means an extension
    // was added. "UI/Icon" resolved to "ui/icon.png" is 4 characters short and is replaced;
    // "UI/Icon.png" has the same size and is kept.
    if (fullPath.size() != resolved.size())
        fullPath = resolved;
    return GetCache(type, FindBundleName(resolved), fullPath);
}

// Looks in the cache of that type under the lower-case path, then asks the bundle named by
// `tempPath`. Null results are not stored, so a failed load is tried again at the next request.
std::shared_ptr<const BundleAsset> AssetBundleManager::GetCache(AssetType type, std::string_view tempPath,
                                                                std::string_view filePath) {
    const std::string key = LowerAscii(filePath);
    if (const auto cache = mAssetCaches.find(type); cache != mAssetCaches.end()) {
        if (const auto held = cache->second.find(key); held != cache->second.end())
            return held->second->type == type ? held->second : nullptr;
    }
    const auto assets = mAssetBundles.find(tempPath);
    if (assets == mAssetBundles.end())
        return nullptr;
    std::shared_ptr<const BundleAsset> loaded = assets->second->LoadAsset(filePath, type);
    // Assets of the table and stage prefab bundles are not kept, so each request reads them from
    // the bundle again.
    if (loaded && tempPath != kTableBundle && tempPath != kStagePrefabBundle)
        mAssetCaches[type].insert_or_assign(key, loaded);
    return loaded;
}

// The returned function captures nothing and looks the manager up at each call, so it may be kept
// longer than the manager. It then answers with no text, as it does for a missing asset.
TextAssetSource AssetBundleManager::BundleTextSource() {
    return [](std::string_view path) -> std::optional<std::string> {
        AssetBundleManager* bundles = Instance();
        const std::shared_ptr<const BundleAsset> asset =
            bundles ? bundles->DataResourceLoad(AssetType::TextAsset, path) : nullptr;
        return asset ? std::optional<std::string>(asset->Text()) : std::nullopt;
    };
}

std::string AssetBundleManager::FindBundleName(std::string_view path) const {
    const auto found = mAssetInfos.find(LowerAscii(path));
    return found == mAssetInfos.end() ? std::string() : found->second.mBundleName;
}

// Tries the exact path first and the extensionless index second.
std::string AssetBundleManager::FindAssetPath(std::string_view path) const {
    const std::string fullPath = LowerAscii(std::string(kAssetPathPrefix) + std::string(path));
    if (mAssetInfos.contains(fullPath))
        return fullPath;
    // A path that names an extension has to match exactly: "ui/icon.jpg" does not fall back to
    // "ui/icon.png".
    if (WithoutExtension(fullPath).size() != fullPath.size())
        return {};
    const auto found = mAssetPathsByStem.find(fullPath);
    return found == mAssetPathsByStem.end() ? std::string() : found->second;
}

// Drops the assets held in memory; the overload taking a version clears a cache folder on the
// device instead.
void AssetBundleManager::ClearAssetCache() {
    for (auto& [type, cache] : mAssetCaches)
        cache.clear();
}

// The name and the code are set together: the name picks the cache folder, and the code decides
// whether a cached manifest is older.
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
    // Packaged entries count as loaded, so they are not put on the download list unless a later
    // manifest changes them.
    if (manifest)
        manifest->MarkAll(AssetCacheType::Built, true);
    return manifest;
}

// Reads the manifest kept on the device and marks which of its bundles are really in the cache.
// The current version code must be set before the call.
std::optional<BundleManifest> AssetBundleManager::LoadAssetManifestFromCache(std::string_view name) {
    const std::filesystem::path file = PersistentPath(name);
    const std::optional<std::string> text = Files::ReadText(file);
    std::optional<BundleManifest> manifest = text ? BundleManifest::FromJson(*text) : std::nullopt;
    if (!manifest)
        return std::nullopt;
    // Older than the current content: its bundles and the manifest file are removed, and the
    // current version's cache takes over. An equal version is kept.
    if (manifest->ToVersionCode() < mCachedAssetsVerCode) {
        ClearAssetCache(manifest->mBundleVersion);
        Files::RemoveFile(file);
        AddAssetCache(mCachedAssetsVersion, true);
        return std::nullopt;
    }
    // If the cache folder cannot be prepared the pointer is null, and every entry is marked as
    // still to be fetched.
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
    // An older manifest takes all stored videos with it, since they share one folder and are not
    // kept by version.
    if (manifest->ToVersionCode() < versionCode) {
        DeleteVideoCache();
        Files::RemoveFile(file);
        return std::nullopt;
    }
    const std::filesystem::path folder = PersistentPath(kVideoFolder);
    if (Files::IsFolder(folder)) {
        for (const std::shared_ptr<BundleHash>& entry : manifest->mBuildHash) {
            // A file of that name in the folder is enough for the entry to count as present.
            entry->loaded = Files::IsFile(folder / entry->name);
            entry->cache = entry->loaded ? AssetCacheType::Caching : AssetCacheType::CDN;
        }
    }
    return manifest;
}

// Also changes the caller's manifest by storing a non-empty address in it. LoadAssetsManifest
// reads that address back when it runs without a server. Without a manifest nothing is written and
// the result is false.
bool AssetBundleManager::WriteAssetCachedManifest(std::string_view name, std::string_view url,
                                                  BundleManifest* cacheManifest) const {
    if (!cacheManifest)
        return false;
    if (!url.empty())
        cacheManifest->mDownloadUrl = std::string(url);
    return Files::WriteAtomically(PersistentPath(name), cacheManifest->ToJson());
}

// Returns the cache for a version's folder, creating the object at the first call and reusing it
// later. The result is null, and the write cache stays as it was, when the version gives no path
// or the folder cannot be prepared.
const BundleCache* AssetBundleManager::AddAssetCache(std::string_view version, bool writing) {
    const std::optional<std::filesystem::path> folder =
        Files::ChildPath(PersistentPath(CACHE_FOLDER), version);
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
    const std::optional<std::filesystem::path> folder =
        Files::ChildPath(PersistentPath(CACHE_FOLDER), version);
    if (!folder || !Files::IsFolder(*folder))
        return false;
    // The folder may stem from an earlier run and have no object yet, so one is made just to clear
    // it.
    const BundleCache& cache = mBundleCaches.try_emplace(*folder, *folder).first->second;
    if (!cache.Clear())
        return false;
    // mWriteCache points into the map, so it has to be dropped before the element it refers to is
    // erased.
    if (mWriteCache == &cache)
        mWriteCache = nullptr;
    mBundleCaches.erase(*folder);
    return true;
}

// Removes the files directly in the video folder and leaves subfolders alone. False means the
// folder could not be listed.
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
