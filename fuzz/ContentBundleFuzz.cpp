/*
 * Opens the input as a bundle and, if that succeeds, loads every listed name as each of nine asset
 * types. A name's real type is not consulted, so mismatched loads are exercised too. Results are
 * dropped: a run fails only by crashing or tripping a sanitizer.
 */
#include <vector>

#include "fuzz/FuzzInput.h"
#include "services/AssetBundle.h"
#include "services/BundleAsset.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// A downloaded content bundle (zip), opened, and every asset it lists read as every type.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::unique_ptr<AssetBundle> bundle =
        AssetBundle::Open(std::vector<std::uint8_t>(data, data + size));
    if (!bundle)
        return 0;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        for (const AssetType type : {AssetType::Texture, AssetType::GameObject, AssetType::AudioClip,
                                     AssetType::Material, AssetType::PhysicMaterial, AssetType::AnimationClip,
                                     AssetType::Sprite, AssetType::TextAsset, AssetType::Binary})
            (void)bundle->LoadAsset(name, type);
    }
    return 0;
}
