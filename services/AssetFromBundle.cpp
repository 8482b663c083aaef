/*
 * Loads assets by name from one owned bundle and remembers them, so a repeated request is answered
 * from the map without reading the bundle or raising the count.
 */
#include "services/AssetFromBundle.h"

void AssetFromBundle::Unload(bool unloadAllLoadedObjects) {
    Assetbundle.reset();
    // Loaded objects go with the bundle only when asked; otherwise they stay usable.
    if (unloadAllLoadedObjects)
        mAssetMap.clear();
}

void AssetFromBundle::Unload(std::string_view /*assetName*/) {
    if (--mReferenceCount <= 0)
        Unload(true);
}

std::shared_ptr<const BundleAsset> AssetFromBundle::LoadAsset(std::string_view assetName, AssetType type) {
    if (assetName.empty())
        return nullptr;
    const auto held = mAssetMap.find(assetName);
    // A name held with null is no hit, so a failed load is tried again.
    if (held != mAssetMap.end() && held->second)
        return held->second;
    std::shared_ptr<const BundleAsset> loaded = Assetbundle ? Assetbundle->LoadAsset(assetName, type) : nullptr;
    mAssetMap.insert_or_assign(std::string(assetName), loaded);
    ++mReferenceCount;
    return loaded;
}
