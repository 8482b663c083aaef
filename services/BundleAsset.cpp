/*
 * Tells an asset's type from its path alone by looking the extension up in a fixed table; the
 * bytes play no part.
 */
#include "services/BundleAsset.h"

#include <array>
#include <utility>

AssetType BundleAsset::TypeOfPath(std::string_view path) {
    static constexpr std::array<std::pair<std::string_view, AssetType>, 16> kExtensions{{
        {".png", AssetType::Texture},
        {".jpg", AssetType::Texture},
        {".prefab", AssetType::GameObject},
        {".wav", AssetType::AudioClip},
        {".ogg", AssetType::AudioClip},
        {".mp3", AssetType::AudioClip},
        {".mat", AssetType::Material},
        {".physicmaterial", AssetType::PhysicMaterial},
        {".anim", AssetType::AnimationClip},
        {".sprite", AssetType::Sprite},
        {".txt", AssetType::TextAsset},
        {".json", AssetType::TextAsset},
        {".csv", AssetType::TextAsset},
        {".bytes", AssetType::TextAsset},
        {".smi", AssetType::TextAsset},
        {".xml", AssetType::TextAsset},
    }};
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/readme" has no extension and is
    // Binary.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return AssetType::Binary;
    const std::string_view extension = path.substr(dot);
    // The comparison is exact and case-sensitive, with the dot included: ".PNG" falls through to
    // Binary, and of "a.tar.png" only ".png" is compared.
    for (const auto& [known, type] : kExtensions) {
        if (extension == known)
            return type;
    }
    return AssetType::Binary;
}
