#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/storage/BundleCache.h"
#include "services/AssetFromBundle.h"
#include "services/BundleManifest.h"

// The content server as the patch reaches it: the manifests of its bundle and video folders, a bundle
// through the device's versioned cache, and a video's bytes. Each request ends with what arrived, or with
// nothing; the patch runs them one at a time.
class AssetContentServer {
public:
    enum class Folder { Bundles, Videos };
    // The share of a download received so far, 0 to 1, reported each frame while it runs.
    using ProgressCallback = std::function<void(float fraction)>;

    virtual ~AssetContentServer() = default;

    // The folder's address, ending in "/"; empty when the server has no such folder.
    virtual std::string GetFolderUrl(Folder folder) const = 0;
    // The folder's "version.txt"; none when it cannot be fetched or is not a manifest.
    virtual engine::Routine FetchManifest(Folder folder, std::optional<BundleManifest>& manifest) = 0;
    // The bundle of `entry` from `cache` when held there, else downloaded from `url` into it; null when it
    // did not arrive whole and matching, or does not open (a held one that does not open leaves the cache).
    virtual engine::Routine LoadBundle(std::string url, const BundleHash& entry,
                                       const engine::storage::BundleCache& cache,
                                       std::unique_ptr<AssetsObject>& bundle,
                                       ProgressCallback onProgress) = 0;
    // The video at `url`; none unless it arrived with the entry's size and hash.
    virtual engine::Routine DownloadVideo(std::string url, const BundleHash& entry,
                                          std::optional<std::string>& body, ProgressCallback onProgress) = 0;

    // In words, the address of the last request that ended with nothing and what was wrong with its answer;
    // empty once a later request succeeded.
    const std::string& GetLastFailure() const { return mLastFailure; }

protected:
    void SetLastFailure(std::string failure) { mLastFailure = std::move(failure); }

private:
    std::string mLastFailure;
};
