#pragma once

#include <memory>

#include "engine/core/Sprite.h"
#include "engine/ui/BasicSprite.h"

namespace engine::ui {

// A widget drawn from a sprite record (a picture cut from a texture) rather than from an atlas. A next
// sprite, when set, replaces the current one at the next update, which is how frame animations drive it.
class Sprite2D : public BasicSprite {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return mSprite; }
    // A different sprite leaves the panel and joins it again; the next sprite is cleared.
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    const std::shared_ptr<const Sprite>& GetNextSprite() const { return mNextSprite; }
    void SetNextSprite(std::shared_ptr<const Sprite> sprite) { mNextSprite = std::move(sprite); }

    // The slice border in the sprite's pixels.
    SpriteBorder GetBorder() const { return mBorder; }
    void SetBorder(SpriteBorder border);

    // The sprite's rectangle in pixels.
    void MakePixelPerfect() override;
    const std::shared_ptr<const Texture>& GetMainTexture() const override;

    void Update() override;

protected:
    void OnFill(WidgetGeometry& geometry) override;

private:
    std::shared_ptr<const Sprite> mSprite;
    std::shared_ptr<const Sprite> mNextSprite;
    SpriteBorder mBorder;
};

}  // namespace engine::ui
