#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Renderer.h"
#include "engine/core/Sprite.h"

namespace engine {

// Draws a sprite as one quad in the object's plane: its rectangle in world units (pixels over pixels per
// unit, or the size set), placed on the transform by the sprite's pivot (a fraction from the rectangle's
// bottom-left), tinted by the colour, with the sprite's texture (else the material's main texture).
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { mSprite = std::move(sprite); }
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    bool GetFlipX() const { return mFlipX; }
    void SetFlipX(bool flip) { mFlipX = flip; }
    bool GetFlipY() const { return mFlipY; }
    void SetFlipY(bool flip) { mFlipY = flip; }
    // The drawn size in world units; the sprite's own size until set.
    Vector2 GetSize() const;
    void SetSize(Vector2 size) { mSize = size; }

protected:
    void Draw(const CameraProjection& view, DrawList& list) override;

private:
    std::shared_ptr<const Sprite> mSprite;
    Color mColor = Color::White();
    bool mFlipX = false;
    bool mFlipY = false;
    std::optional<Vector2> mSize;
};

}  // namespace engine
