#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The kinds of asset a bundle holds, told by the file extension.
enum class AssetType {
    Texture,
    GameObject,  // an object template: a ".prefab" naming a builder registered in code
    AudioClip,
    Material,
    PhysicMaterial,
    AnimationClip,
    Sprite,
    TextAsset,
    Binary,
};

// One asset read out of a bundle.
struct BundleAsset {
    std::string path;
    AssetType type = AssetType::Binary;
    std::vector<uint8_t> bytes;
    // The registered template a GameObject asset names.
    std::string templatePath;

    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

    static AssetType TypeOfPath(std::string_view path);
};
