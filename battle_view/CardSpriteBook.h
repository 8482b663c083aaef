#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
struct Sprite;
}

// The sprites the card views load by name ("VK_Images/VKCard/star_on_3.png", atlas names such as
// "star_off_5"): plain one-colour pictures registered with the card templates. An unknown name loads none.
class CardSpriteBook {
public:
    static void Register(const std::string& name, engine::Color color);
    static std::shared_ptr<const engine::Sprite> Load(std::string_view name);
    static void Clear();
};
