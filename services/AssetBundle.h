#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/ZipArchive.h"
#include "services/BundleAsset.h"

// An open content bundle: a zip archive held in memory whose "bundle.json" gives the format, the bundle's
// name and its asset paths in order. A bundle that fails any check does not open.
class AssetBundle {
public:
    static constexpr std::string_view kIndexEntry = "bundle.json";
    static constexpr std::string_view kAssetPrefix = "assets/datas/";
    static constexpr int kFormat = 1;

    static std::unique_ptr<AssetBundle> Open(std::vector<uint8_t> bytes);
    // The index text Open reads, naming the bundle and its asset paths in order.
    static std::string MakeIndex(std::string_view name, const std::vector<std::string>& assetPaths);

    const std::string& GetName() const { return mName; }
    // Lower-case full paths, in the bundle's order.
    const std::vector<std::string>& GetAllAssetNames() const { return mAssetNames; }
    // The asset at that path in any letter case, when it is of that type; null otherwise.
    std::shared_ptr<const BundleAsset> LoadAsset(std::string_view assetName, AssetType type) const;

private:
    AssetBundle(engine::storage::ZipArchive archive, std::string name, std::vector<std::string> assetNames)
        : mArchive(std::move(archive)), mName(std::move(name)), mAssetNames(std::move(assetNames)) {}

    engine::storage::ZipArchive mArchive;
    std::string mName;
    std::vector<std::string> mAssetNames;
};
