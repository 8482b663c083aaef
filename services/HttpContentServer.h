#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/storage/BundleCache.h"
#include "services/AssetContentServer.h"

// The content server over HTTP: the bundle and video manifests ("version.txt" in each folder), downloads
// checked against their manifest size and hash before they enter the bundle cache of the manifest's version
// or the video folder, and bundles opened from that cache.
class HttpContentServer final : public AssetContentServer {
public:
    struct Settings {
        std::string bundleUrl;  // the bundle folder, ending in "/"
        std::string videoUrl;   // the video folder, ending in "/"
        std::filesystem::path dataFolder;
        // A request that cannot connect, or receives nothing for this long, fails: a hung server ends in
        // the retry popup.
        std::chrono::milliseconds timeout{30000};
    };

    static constexpr std::string_view kManifestName = "version.txt";

    explicit HttpContentServer(Settings settings) : mSettings(std::move(settings)) {}

    engine::Routine FetchManifest(std::optional<AssetManifest>& manifest) override;
    engine::Routine Download(const AssetBundleInfo& item, bool& succeeded) override;
    bool CanStore(const AssetBundleInfo& item) const override;
    bool IsCached(const AssetBundleInfo& item) const override;
    // A held bundle that no longer opens is dropped from the cache, so the next checksum fetches it again.
    std::unique_ptr<AssetsObject> OpenBundle(const AssetBundleInfo& bundle) override;

private:
    engine::Routine Get(std::string url, std::size_t maxBytes, engine::HttpResponse& response,
                        std::filesystem::path bodyFile = {});
    engine::Routine DownloadBundle(const AssetBundleInfo& item, bool& succeeded);
    bool StoreVideo(const AssetBundleInfo& item, const std::string& body) const;
    std::filesystem::path VideoFolder() const;

    Settings mSettings;
    engine::HttpClient mClient;
    std::optional<engine::storage::BundleCache> mCache;
    std::set<std::string, std::less<>> mVideoNames;
};
