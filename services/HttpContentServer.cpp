#include "services/HttpContentServer.h"

#include <algorithm>
#include <cctype>

#include "engine/codec/Bytes.h"
#include "engine/codec/UrlEncode.h"
#include "engine/core/Debug.h"
#include "engine/storage/Files.h"
#include "services/BundleManifest.h"

namespace {

using engine::storage::BundleCache;
using engine::storage::Files;

constexpr std::string_view kCacheFolder = "caches";
constexpr std::string_view kVideoFolder = "video";
// Manifests are small texts; anything longer is not one.
constexpr std::size_t kMaxManifestBytes = 4 << 20;

std::vector<AssetBundleInfo> ToItems(const BundleManifest& manifest) {
    std::vector<AssetBundleInfo> items;
    for (const auto& entry : manifest.mBuildHash)
        items.push_back({entry->name, entry->hashCode, entry->size});
    return items;
}

bool MatchesItem(const AssetBundleInfo& item, std::string_view body) {
    if (body.size() != item.size)
        return false;
    const std::string hash = BundleCache::ContentHash(engine::codec::AsBytes(body));
    return std::equal(hash.begin(), hash.end(), item.hash.begin(), item.hash.end(),
                      [](char held, char listed) { return held == std::tolower(static_cast<unsigned char>(listed)); });
}

// One byte past the listed size is enough to tell a longer file.
std::size_t MaxBytes(const AssetBundleInfo& item) {
    return static_cast<std::size_t>(item.size) + 1;
}

void LogFailure(const AssetBundleInfo& item, const engine::HttpResponse& answer) {
    engine::Debug::LogWarning("HttpContentServer: download of " + item.name + " failed: " +
                              std::to_string(answer.statusCode) + " " + answer.error);
}

}  // namespace

engine::Routine HttpContentServer::Get(std::string url, std::size_t maxBytes, engine::HttpResponse& response,
                                       std::filesystem::path bodyFile) {
    engine::HttpRequest request;
    request.url = std::move(url);
    request.connectTimeout = mSettings.timeout;
    request.stallTimeout = mSettings.timeout;
    request.maxResponseBytes = maxBytes;
    request.bodyFile = std::move(bodyFile);
    // Shared with the completion, which the client may still hold when this routine is stopped.
    auto finished = std::make_shared<std::optional<engine::HttpResponse>>();
    mClient.Send(std::move(request), [finished](const engine::HttpResponse& answer) { *finished = answer; });
    while (true) {
        mClient.Poll();
        if (*finished)
            break;
        co_await engine::NextFrame{};
    }
    response = std::move(**finished);
}

engine::Routine HttpContentServer::FetchManifest(std::optional<AssetManifest>& manifest) {
    manifest.reset();
    engine::HttpResponse bundleAnswer;
    co_await Get(mSettings.bundleUrl + std::string(kManifestName), kMaxManifestBytes, bundleAnswer);
    engine::HttpResponse videoAnswer;
    if (!bundleAnswer.IsError())
        co_await Get(mSettings.videoUrl + std::string(kManifestName), kMaxManifestBytes, videoAnswer);
    if (bundleAnswer.IsError() || videoAnswer.IsError())
        co_return;
    const std::optional<BundleManifest> bundles = BundleManifest::FromJson(bundleAnswer.body);
    const std::optional<BundleManifest> videos = BundleManifest::FromJson(videoAnswer.body);
    if (!bundles || !videos) {
        engine::Debug::LogWarning("HttpContentServer: the content server's manifest is not a manifest");
        co_return;
    }
    mCache.emplace(mSettings.dataFolder / std::string(kCacheFolder) / bundles->mBundleVersion);
    mVideoNames.clear();
    AssetManifest fetched;
    fetched.bundles = ToItems(*bundles);
    fetched.videos = ToItems(*videos);
    for (const AssetBundleInfo& video : fetched.videos)
        mVideoNames.insert(video.name);
    manifest = std::move(fetched);
}

engine::Routine HttpContentServer::Download(const AssetBundleInfo& item, bool& succeeded) {
    succeeded = false;
    if (!mVideoNames.contains(item.name)) {
        co_await DownloadBundle(item, succeeded);
        co_return;
    }
    engine::HttpResponse answer;
    co_await Get(mSettings.videoUrl + engine::codec::UrlEncode(item.name), MaxBytes(item), answer);
    if (answer.IsError()) {
        LogFailure(item, answer);
        co_return;
    }
    succeeded = StoreVideo(item, answer.body);
}

engine::Routine HttpContentServer::DownloadBundle(const AssetBundleInfo& item, bool& succeeded) {
    const std::optional<std::filesystem::path> staged =
        mCache && mCache->Prepare() ? mCache->StagingPath(item.name) : std::nullopt;
    if (!staged)
        co_return;
    // Streamed to a staging file beside the cache; it enters the cache only when whole and matching.
    engine::HttpResponse answer;
    co_await Get(mSettings.bundleUrl + engine::codec::UrlEncode(item.name), MaxBytes(item), answer, *staged);
    if (answer.IsError()) {
        LogFailure(item, answer);
        Files::RemoveFile(*staged);
        co_return;
    }
    succeeded = mCache->Commit(*staged, item.name, item.hash, item.size);
}

bool HttpContentServer::StoreVideo(const AssetBundleInfo& item, const std::string& body) const {
    const std::optional<std::filesystem::path> file = Files::ChildPath(VideoFolder(), item.name);
    if (!file || !MatchesItem(item, body)) {
        engine::Debug::LogWarning("HttpContentServer: refused video " + item.name);
        return false;
    }
    return Files::MakeFolders(VideoFolder()) && Files::WriteAtomically(*file, body);
}

std::filesystem::path HttpContentServer::VideoFolder() const {
    return mSettings.dataFolder / std::string(kVideoFolder);
}

bool HttpContentServer::CanStore(const AssetBundleInfo& item) const {
    return !mVideoNames.contains(item.name) || Files::MakeFolders(VideoFolder());
}

bool HttpContentServer::IsCached(const AssetBundleInfo& item) const {
    if (mVideoNames.contains(item.name)) {
        const std::optional<std::filesystem::path> file = Files::ChildPath(VideoFolder(), item.name);
        const std::optional<std::string> held = file ? Files::ReadText(*file) : std::nullopt;
        return held && MatchesItem(item, *held);
    }
    return mCache && mCache->IsCached(item.name, item.hash);
}

std::unique_ptr<AssetsObject> HttpContentServer::OpenBundle(const AssetBundleInfo& bundle) {
    if (!mCache)
        return nullptr;
    std::optional<std::vector<uint8_t>> bytes = mCache->Read(bundle.name, bundle.hash);
    std::unique_ptr<AssetBundle> opened = bytes ? AssetBundle::Open(std::move(*bytes)) : nullptr;
    if (!opened) {
        engine::Debug::LogWarning("HttpContentServer: held bundle " + bundle.name + " does not open");
        mCache->Remove(bundle.name, bundle.hash);
        return nullptr;
    }
    return std::make_unique<AssetFromBundle>(bundle.name, std::move(opened));
}
