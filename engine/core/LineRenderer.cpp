/*
 * Projects each segment of a world-space line to the screen and widens it into a textured quad. A
 * first pass measures the whole line so that the second can give each segment its share of the
 * texture.
 */
#include "engine/core/LineRenderer.h"

#include "engine/core/Material.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < GetPositionCount()) {
        mPositions[static_cast<std::size_t>(index)] = position;
    }
}

void LineRenderer::Draw(const CameraProjection& view, DrawList& list) {
    if (mPositions.size() < 2 || mWidth <= 0) {
        return;
    }
    float total = 0;
    for (std::size_t i = 1; i < mPositions.size(); ++i) {
        total += (mPositions[i] - mPositions[i - 1]).Magnitude();
    }
    const Material* material = GetSharedMaterial().get();
    const auto texture = TextureOf(material);
    const TexturePlacement placement = PlacementOf(material);
    const DrawSortKey key = MakeSortKey(material);
    float travelled = 0;
    for (std::size_t i = 1; i < mPositions.size(); ++i) {
        const Vector3 from = mPositions[i - 1];
        const Vector3 to = mPositions[i];
        const float length = (to - from).Magnitude();
        // Segments of length 3 and 1 get u 0 to 0.75 and 0.75 to 1. The total is 0 when all points
        // coincide, hence the guard.
        const float u0 = total > 0 ? travelled / total : 0;
        // Advanced before the skips below, so a dropped segment does not shift the texture on the
        // rest.
        travelled += length;
        const float u1 = total > 0 ? travelled / total : 1;
        const auto start = view.ProjectInFront(from);
        const auto end = view.ProjectInFront(to);
        // A segment with either end not in front of the view is dropped whole, not clipped.
        if (!start || !end) {
            continue;
        }
        const Vector2 along = *end - *start;
        const float pixels = along.Magnitude();
        // A segment seen end-on has no direction on screen, and the division below would be by
        // zero.
        if (pixels <= 0) {
            continue;
        }
        // The unit vector across the segment: along (10, 0) gives (0, 1).
        const Vector2 side = Vector2{-along.y, along.x} / pixels;
        // Each end has its own scale, so the band can taper with depth. Width 2 at 50 pixels per
        // unit gives a half width of 50 pixels.
        const Vector2 startHalf = side * (mWidth * view.PixelsPerUnitAt(from) / 2);
        const Vector2 endHalf = side * (mWidth * view.PixelsPerUnitAt(to) / 2);
        const DrawVertex corners[4] = {{*start - startHalf, placement.Apply({u0, 1}), mColor},
                                       {*start + startHalf, placement.Apply({u0, 0}), mColor},
                                       {*end + endHalf, placement.Apply({u1, 0}), mColor},
                                       {*end - endHalf, placement.Apply({u1, 1}), mColor}};
        list.AddQuad(corners, texture, ShaderOf(material), std::nullopt, key);
    }
}

}  // namespace engine
