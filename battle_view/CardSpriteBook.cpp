/*
 * Keeps a process-wide map from names to one-pixel, one-colour sprites. Register fills it, Load
 * looks a name up and gives null when it is absent, and Clear empties it.
 */
#include "battle_view/CardSpriteBook.h"

#include <functional>
#include <map>

#include "engine/core/Sprite.h"
#include "engine/core/Texture.h"

namespace {

std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>>& Sprites() {
    // Built on first use, so Register does not depend on the initialisation order of other
    // globals.
    static std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> sprites;
    return sprites;
}

}  // namespace

void CardSpriteBook::Register(const std::string& name, engine::Color color) {
    auto texture = engine::Texture::Create(name, 1, 1);
    texture->Fill(color);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->rect = {0, 0, 1, 1};
    sprite->pixelsPerUnit = 1;
    sprite->texture = std::move(texture);
    // Registering a name again replaces its entry, while holders of the earlier sprite keep it
    // alive through their shared pointer.
    Sprites()[name] = std::move(sprite);
}

std::shared_ptr<const engine::Sprite> CardSpriteBook::Load(std::string_view name) {
    const auto found = Sprites().find(name);
    return found != Sprites().end() ? found->second : nullptr;
}

void CardSpriteBook::Clear() {
    Sprites().clear();
}
