/*
 * Turns a sprite into one textured quad: corners are laid around the pivot, taken through the
 * transform and the camera projection, and added to the draw list with the material's shader and
 * sort key.
 */
#include "engine/core/SpriteRenderer.h"

#include <utility>

#include "engine/core/Material.h"
#include "engine/core/Transform.h"

namespace engine {

Vector2 SpriteRenderer::GetSize() const {
    if (mSize) {
        return *mSize;
    }
    // A scale of zero or less would divide by zero or mirror the quad; 200 pixels at 100 per unit
    // give 2.
    if (!mSprite || mSprite->pixelsPerUnit <= 0) {
        return {0, 0};
    }
    return {mSprite->rect.width / mSprite->pixelsPerUnit, mSprite->rect.height / mSprite->pixelsPerUnit};
}

void SpriteRenderer::Draw(const CameraProjection& view, DrawList& list) {
    if (!mSprite) {
        return;
    }
    const Vector2 size = GetSize();
    const float x0 = -mSprite->pivot.x * size.x;
    const float y0 = -mSprite->pivot.y * size.y;
    const Vector3 local[4] = {
        {x0, y0, 0}, {x0, y0 + size.y, 0}, {x0 + size.x, y0 + size.y, 0}, {x0 + size.x, y0, 0}};
    float u0 = mSprite->uvMin.x, u1 = mSprite->uvMax.x;
    // Texture rows run downwards: the top of the sprite is its smaller v.
    float vTop = mSprite->uvMin.y, vBottom = mSprite->uvMax.y;
    // Flipping swaps texture coordinates and leaves the corners alone, so an off-centre pivot
    // keeps the quad where it was.
    if (mFlipX) {
        std::swap(u0, u1);
    }
    if (mFlipY) {
        std::swap(vTop, vBottom);
    }
    const Vector2 uv[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
    const Matrix4x4 toWorld = GetTransform().GetLocalToWorldMatrix();
    DrawVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const auto point = view.ProjectInFront(toWorld.MultiplyPoint(local[i]));
        // One corner without a projected point drops the whole quad; nothing is clipped here.
        if (!point) {
            return;
        }
        corners[i] = {*point, uv[i], mColor};
    }
    const Material* material = GetSharedMaterial().get();
    const std::shared_ptr<const Texture> texture = mSprite->texture ? mSprite->texture : TextureOf(material);
    list.AddQuad(corners, texture, ShaderOf(material), std::nullopt, MakeSortKey(material));
}

}  // namespace engine
