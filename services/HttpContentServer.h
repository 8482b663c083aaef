#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "services/AssetContentServer.h"

// The content server over HTTP: the manifests ("version.txt" of each folder), bundles streamed into the
// versioned cache and videos into memory, each checked against its manifest size and hash before it is
// accepted, and bundles opened from that cache.
class HttpContentServer final : public AssetContentServer {
public:
    struct Settings {
        std::string bundleUrl;  // the bundle folder, ending in "/"
        std::string videoUrl;   // the video folder, ending in "/"
        // A request that cannot connect, or receives nothing for this long, fails: a hung server ends in
        // the retry popup. So does a body that arrives far too slowly.
        std::chrono::milliseconds timeout{30000};
    };

    explicit HttpContentServer(Settings settings) : mSettings(std::move(settings)) {}

    std::string GetFolderUrl(Folder folder) const override;
    engine::Routine FetchManifest(Folder folder, std::optional<BundleManifest>& manifest) override;
    engine::Routine LoadBundle(std::string url, const BundleHash& entry,
                               const engine::storage::BundleCache& cache,
                               std::unique_ptr<AssetsObject>& bundle, ProgressCallback onProgress) override;
    engine::Routine DownloadVideo(std::string url, const BundleHash& entry, std::optional<std::string>& body,
                                  ProgressCallback onProgress) override;

private:
    engine::Routine Get(std::string url, std::size_t maxBytes, engine::HttpResponse& response,
                        std::filesystem::path bodyFile = {}, ProgressCallback onProgress = {});
    // Logs the failure in one line and keeps it as the last one.
    void Fail(const std::string& url, const std::string& what);
    void Succeed();
    // A held bundle that no longer opens is dropped from the cache, so the next checksum fetches it again.
    static std::unique_ptr<AssetsObject> OpenHeld(const BundleHash& entry,
                                                  const engine::storage::BundleCache& cache);

    Settings mSettings;
    engine::HttpClient mClient;
};
