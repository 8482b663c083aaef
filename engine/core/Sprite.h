#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace engine {

// A picture cut out of a texture: its rectangle in the texture's pixels (x, y from the top-left), the part of
// the texture it covers as uv (0..1, v down), and its pivot as a fraction of the rectangle (0.5, 0.5: centre).
struct SpriteRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct Sprite {
    std::string name;
    SpriteRect rect;
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    std::shared_ptr<const Texture> texture;
};

}  // namespace engine
