#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "services/AssetFromBundle.h"

// One item of a content manifest: a bundle or a video file.
struct AssetBundleInfo {
    std::string name;
    std::string hash;
    uint64_t size = 0;
};

// What the content server lists under the client's resource path.
struct AssetManifest {
    // None when the manifest carries no bundle list.
    std::optional<std::vector<AssetBundleInfo>> bundles;
    std::vector<AssetBundleInfo> videos;
};

// The content server as the patcher reaches it: its manifest, the downloads into the device's cache, and the
// opening of cached bundles. The client runs on its built-in content while none is configured.
class AssetContentServer {
public:
    virtual ~AssetContentServer() = default;

    // Sets `manifest`, or leaves it empty when the manifest could not be fetched.
    virtual engine::Routine FetchManifest(std::optional<AssetManifest>& manifest) = 0;
    // Downloads the item into the cache; `succeeded` tells whether it arrived whole and matching its hash.
    virtual engine::Routine Download(const AssetBundleInfo& item, bool& succeeded) = 0;
    // Whether the device can keep the item at all (its folder can be made); a download is pointless otherwise.
    virtual bool CanStore(const AssetBundleInfo& /*item*/) const { return true; }
    // Whether the item is already in the device's cache with that hash.
    virtual bool IsCached(const AssetBundleInfo& item) const = 0;
    // Opens a cached bundle for loading; null when it is not on the device or cannot be opened.
    virtual std::unique_ptr<AssetsObject> OpenBundle(const AssetBundleInfo& bundle) = 0;
};
