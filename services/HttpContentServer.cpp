/*
 * Fetches manifests, bundles and videos with one shared request routine that polls the HTTP client
 * once a frame until an answer arrives. Bundles are looked for in the cache first; a missing one
 * is streamed to a staging file, committed against its manifest entry and then opened from the
 * cache. Videos stay in memory and are checked here. Results are handed back through reference
 * parameters that stay empty on failure, while the last failure text is set or cleared along the
 * way.
 */
#include "services/HttpContentServer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/codec/Bytes.h"
#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

namespace {

using engine::storage::BundleCache;
using engine::storage::Files;

// Manifests are small texts; anything longer is not one.
constexpr std::size_t kMaxManifestBytes = 4 << 20;

std::string ListedMismatch(const BundleHash& entry) {
    return "the body does not match its listed size of " + std::to_string(entry.size) + " bytes and hash";
}

bool MatchesEntry(const BundleHash& entry, std::string_view body) {
    // The cheap size test comes first, so a body of the wrong length is never hashed.
    if (body.size() != entry.size)
        return false;
    const std::string hash = BundleCache::ContentHash(engine::codec::AsBytes(body));
    // Only the listed hash is lowered, so the comparison counts on the computed one being in lower
    // case already. The four-iterator form also makes hashes of different length unequal.
    return std::equal(
        hash.begin(), hash.end(), entry.hashCode.begin(), entry.hashCode.end(),
        [](char held, char listed) { return held == std::tolower(static_cast<unsigned char>(listed)); });
}

// One byte past the listed size is enough to tell a longer file.
std::size_t MaxBytes(const BundleHash& entry) {
    // The cast comes before the addition, so the sum is done in std::size_t whatever type the size
    // has.
    return static_cast<std::size_t>(entry.size) + 1;
}

// A body that trickles in keeps the stall timer from firing; below this pace the request gives up.
constexpr std::size_t kSlowestBytesPerSecond = 16 << 10;

std::chrono::milliseconds WholeExchangeLimit(std::chrono::milliseconds timeout, std::size_t maxBytes) {
    // Whole seconds are added for each full 16 KiB allowed. A manifest's 4 MiB cap gives 4194304 /
    // 16384 = 256 seconds on top of the timeout, 286 in all with the default 30; a cap below 16
    // KiB adds nothing.
    return timeout + std::chrono::milliseconds(maxBytes / kSlowestBytesPerSecond * 1000);
}

// What was wrong with an answer that failed, in words.
std::string DescribeFailure(const engine::HttpResponse& answer) {
    switch (answer.outcome) {
        case engine::HttpOutcome::TimedOut:
            return "no whole answer in time: the server stalled or sent too slowly";
        case engine::HttpOutcome::TooLarge:
            return "the answer is longer than listed";
        case engine::HttpOutcome::NetworkError:
            return "no usable answer (" + answer.error + ")";
        // An exchange that ran to its end is described by its status code below.
        case engine::HttpOutcome::Completed:
            break;
    }
    return "the server answered with HTTP status " + std::to_string(answer.statusCode);
}

}  // namespace

void HttpContentServer::Fail(const std::string& url, const std::string& what) {
    std::string failure = url + ": " + what;
    engine::Debug::LogWarning("HttpContentServer: download of " + failure);
    SetLastFailure(std::move(failure));
}

void HttpContentServer::Succeed() {
    SetLastFailure({});
}

std::string HttpContentServer::GetFolderUrl(Folder folder) const {
    return folder == Folder::Bundles ? mSettings.bundleUrl : mSettings.videoUrl;
}

// The response is written only once the exchange has ended, and the reference is used across
// frames, so the caller's object must outlive this routine.
engine::Routine HttpContentServer::Get(std::string url, std::size_t maxBytes, engine::HttpResponse& response,
                                       std::filesystem::path bodyFile, ProgressCallback onProgress) {
    engine::HttpRequest request;
    request.url = std::move(url);
    request.connectTimeout = mSettings.timeout;
    request.stallTimeout = mSettings.timeout;
    request.timeout = WholeExchangeLimit(mSettings.timeout, maxBytes);
    request.maxResponseBytes = maxBytes;
    request.bodyFile = std::move(bodyFile);
    // Shared with the completion, which the client may still hold when this routine is stopped.
    auto finished = std::make_shared<std::optional<engine::HttpResponse>>();
    const engine::HttpRequestId id = mClient.Send(
        std::move(request), [finished](const engine::HttpResponse& answer) { *finished = answer; });
    while (true) {
        // Polling comes before the check, so an answer delivered during this poll ends the loop
        // without waiting another frame.
        mClient.Poll();
        if (*finished)
            break;
        if (onProgress)
            onProgress(mClient.GetDownloadFraction(id).value_or(0));
        co_await engine::NextFrame{};
    }
    response = std::move(**finished);
}

engine::Routine HttpContentServer::FetchManifest(Folder folder, std::optional<BundleManifest>& manifest) {
    manifest.reset();
    const std::string url = GetFolderUrl(folder);
    // With no folder address configured nothing is requested; the manifest stays empty and the
    // last failure is left untouched.
    if (url.empty())
        co_return;
    const std::string manifestUrl = url + std::string(BundleManifest::kFileName);
    engine::HttpResponse answer;
    co_await Get(manifestUrl, kMaxManifestBytes, answer);
    if (answer.IsError()) {
        Fail(manifestUrl, DescribeFailure(answer));
        co_return;
    }
    // Parsing can fail on a successful answer too, for instance when a server returns a web page,
    // so success is recorded only after it.
    manifest = BundleManifest::FromJson(answer.body);
    if (manifest)
        Succeed();
    else
        Fail(manifestUrl, "the answer is not a content manifest");
}

// The entry, cache and bundle are references used after suspension, so the caller must keep all
// three alive until the routine finishes. The address is taken by value and has no such need.
engine::Routine HttpContentServer::LoadBundle(std::string url, const BundleHash& entry,
                                              const BundleCache& cache, std::unique_ptr<AssetsObject>& bundle,
                                              ProgressCallback onProgress) {
    bundle.reset();
    if (cache.IsCached(entry.name, entry.hashCode)) {
        bundle = OpenHeld(entry, cache);
        // A held bundle that fails its hash or does not open is gone now: fetched again below.
        if (bundle)
            co_return;
    }
    const std::optional<std::filesystem::path> staged =
        cache.Prepare() ? cache.StagingPath(entry.name) : std::nullopt;
    if (!staged)
        co_return;
    // Streamed to a staging file beside the cache; it enters the cache only when whole and matching.
    engine::HttpResponse answer;
    co_await Get(url, MaxBytes(entry), answer, *staged, std::move(onProgress));
    if (answer.IsError()) {
        Fail(url, DescribeFailure(answer));
        // A failed transfer may have left part of a body on disk, so the staging file is removed
        // before leaving.
        Files::RemoveFile(*staged);
        co_return;
    }
    if (!cache.Commit(*staged, entry.name, entry.hashCode, entry.size)) {
        Fail(url, ListedMismatch(entry));
        co_return;
    }
    // The new bundle is opened by the same path as a held one, so one that does not open is also
    // dropped from the cache.
    bundle = OpenHeld(entry, cache);
    if (bundle)
        Succeed();
    else
        Fail(url, "the bundle that arrived does not open");
}

engine::Routine HttpContentServer::DownloadVideo(std::string url, const BundleHash& entry,
                                                 std::optional<std::string>& body,
                                                 ProgressCallback onProgress) {
    body.reset();
    engine::HttpResponse answer;
    // The empty path means no body file, which leaves the bytes in the answer for the check below.
    co_await Get(url, MaxBytes(entry), answer, {}, std::move(onProgress));
    if (answer.IsError()) {
        Fail(url, DescribeFailure(answer));
        co_return;
    }
    if (!MatchesEntry(entry, answer.body)) {
        Fail(url, ListedMismatch(entry));
        co_return;
    }
    Succeed();
    // The body is handed over only after its size and hash match, so a caller never sees a
    // rejected video.
    body = std::move(answer.body);
}

std::unique_ptr<AssetsObject> HttpContentServer::OpenHeld(const BundleHash& entry, const BundleCache& cache) {
    // The cache may return no bytes, which is treated just like bytes that do not open as a
    // bundle: the entry is removed and null returned.
    std::optional<std::vector<uint8_t>> bytes = cache.Read(entry.name, entry.hashCode);
    std::unique_ptr<AssetBundle> opened = bytes ? AssetBundle::Open(std::move(*bytes)) : nullptr;
    if (!opened) {
        engine::Debug::LogWarning("HttpContentServer: held bundle " + entry.name + " does not open");
        cache.Remove(entry.name, entry.hashCode);
        return nullptr;
    }
    return std::make_unique<AssetFromBundle>(entry.name, std::move(opened));
}
