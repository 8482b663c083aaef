#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "services/AssetBundle.h"

// A source of assets registered under a bundle name; the base serves nothing.
class AssetsObject {
public:
    explicit AssetsObject(std::string category) : mCategory(std::move(category)) {}
    virtual ~AssetsObject() = default;

    virtual void Unload(bool /*unloadAllLoadedObjects*/) {}
    virtual void Unload(std::string_view /*assetName*/) {}
    virtual std::shared_ptr<const BundleAsset> LoadAsset(std::string_view /*assetName*/, AssetType /*type*/) {
        return nullptr;
    }
    // The bundle whose paths this source serves; none for the base.
    virtual const AssetBundle* GetBundle() const { return nullptr; }

    std::string mCategory;
};

// Serves one open bundle and owns it: unloading this unloads the bundle.
class AssetFromBundle : public AssetsObject {
public:
    AssetFromBundle(std::string category, std::unique_ptr<AssetBundle> bundle)
        : AssetsObject(std::move(category)), Assetbundle(std::move(bundle)) {}

    using AssetsObject::Unload;
    void Unload(bool unloadAllLoadedObjects) override;
    // Gives one load back; the last one unloads the bundle with everything loaded from it.
    void Unload(std::string_view assetName) override;
    // Keeps what it loads under the name as asked; each load from the bundle counts one reference.
    std::shared_ptr<const BundleAsset> LoadAsset(std::string_view assetName, AssetType type) override;
    const AssetBundle* GetBundle() const override { return Assetbundle.get(); }

    std::unique_ptr<AssetBundle> Assetbundle;
    int32_t mReferenceCount = 0;
    std::map<std::string, std::shared_ptr<const BundleAsset>, std::less<>> mAssetMap;
};
