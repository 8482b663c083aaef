#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Texture.h"
#include "engine/ui/BasicSprite.h"

namespace engine::ui {

// What an atlas is built from: a sprite's name, its size in pixels and its slice border.
struct AtlasSpriteRecord {
    std::string name;
    int width = 0;
    int height = 0;
    SpriteBorder border;
};

// A sprite's place in its atlas texture (pixels from the top-left) and its border.
struct AtlasSpriteData {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SpriteBorder border;
};

// Sprites packed into one generated texture: each sprite is a block of a colour taken from its name, with its
// slice lines drawn where its borders end, so sliced and flipped drawing can be told apart in pictures.
// Atlases are known by name once registered.
class Atlas {
public:
    static constexpr const char* kShader = "Unlit/Transparent Colored";
    // The slice lines' width in texels.
    static constexpr int kLineWidth = 2;

    // Records of zero width or height are refused with a warning; a repeated name keeps its first record.
    static std::shared_ptr<Atlas> Build(std::string name, std::span<const AtlasSpriteRecord> records);

    const std::string& GetName() const { return mName; }
    const std::shared_ptr<const Texture>& GetTexture() const { return mTexture; }
    const std::vector<AtlasSpriteData>& GetSprites() const { return mSprites; }
    // The sprite of that name; the first sprite for an empty name; null when there is none.
    const AtlasSpriteData* GetSprite(std::string_view name) const;
    // The picture's uv in the atlas texture, border included.
    PictureUv GetUv(const AtlasSpriteData& sprite) const;

    // Registering under a taken name replaces the atlas there.
    static void Register(std::shared_ptr<const Atlas> atlas);
    static void Unregister(std::string_view name);
    // The registered atlas of that name; an unknown name gives none and is warned about once.
    static std::shared_ptr<const Atlas> Find(std::string_view name);

private:
    Atlas() = default;

    std::string mName;
    std::shared_ptr<const Texture> mTexture;
    std::vector<AtlasSpriteData> mSprites;
};

}  // namespace engine::ui
