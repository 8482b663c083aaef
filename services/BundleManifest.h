#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/BundleCatalogue.h"

// Where a manifest entry's file comes from.
enum class AssetCacheType : uint8_t {
    CDN = 0,      // must come from the content server
    Built = 1,    // packaged with the app
    Caching = 2,  // held in the device's cache
};

// One entry of a manifest: a bundle or a video file.
struct BundleHash {
    std::string name;
    std::string hashCode;
    uint32_t version = 0;
    uint64_t size = 0;
    AssetCacheType cache = AssetCacheType::CDN;
    bool loaded = false;
};

// One content version as published: its version text and the entries in the publisher's order. Stored and
// sent as JSON with the field names as keys.
class BundleManifest {
public:
    // Every content folder, packaged or served, lists its files in this file.
    static constexpr std::string_view kFileName = "version.txt";

    std::string mBundleVersion;
    int32_t mBundleCount = 0;
    uint64_t mBundleVolume = 0;
    std::string mDownloadUrl;
    // Shared with the catalogues: marking a catalogue entry marks the manifest's.
    std::vector<std::shared_ptr<BundleHash>> mBuildHash;

    // Empty for text that is not a manifest. The version and every entry name become file and folder
    // names, so one that would leave its folder makes the whole text no manifest.
    static std::optional<BundleManifest> FromJson(std::string_view text);
    std::string ToJson() const;

    // Three or four "."-separated parts as three-digit groups, "000" standing in for a missing fourth;
    // 0 for fewer than three parts.
    static uint64_t ToVersionCode(std::string_view version);
    uint64_t ToVersionCode() const { return ToVersionCode(mBundleVersion); }

    // Adds new names and replaces entries whose hash differs.
    void ChecksumHash(BundleCatalogue& assetsManifest) const;
    // Loaded entries replace catalogue entries of the same name and hash; nothing is added.
    void ChangeCacheHash(BundleCatalogue& assetsManifest) const;
    // Adds new names and replaces entries of a lower version.
    void ChecksumVersion(BundleCatalogue& assetsManifest) const;
    // Copies origin, version, size and loaded flag of the entry named like `copyBundle`.
    bool CopyBundleHashFromName(BundleHash& copyBundle) const;

    // Marks every entry with that origin and presence.
    void MarkAll(AssetCacheType cache, bool loaded);
};
