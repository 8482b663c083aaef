#include "engine/ui/Panel.h"

#include "engine/core/Transform.h"

namespace engine::ui {
namespace {

float ConstrainAxis(float min, float max, float clipMin, float clipMax) {
    const bool coversClip = max - min > clipMax - clipMin;
    if (coversClip ? min > clipMin : min < clipMin) {
        return clipMin - min;
    }
    if (coversClip ? max < clipMax : max > clipMax) {
        return clipMax - max;
    }
    return 0;
}

}  // namespace

std::array<Vector3, 4> Panel::GetWorldCorners() const {
    const Vector2 center = mClipCenter + mClipOffset;
    const Vector2 half = mClipSize * 0.5f;
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({center.x - half.x, center.y - half.y, 0}),
            transform.TransformPoint({center.x - half.x, center.y + half.y, 0}),
            transform.TransformPoint({center.x + half.x, center.y + half.y, 0}),
            transform.TransformPoint({center.x + half.x, center.y - half.y, 0})};
}

Vector3 Panel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    const Vector2 center = mClipCenter + mClipOffset;
    const Vector2 half = mClipSize * 0.5f;
    return {ConstrainAxis(min.x, max.x, center.x - half.x, center.x + half.x),
            ConstrainAxis(min.y, max.y, center.y - half.y, center.y + half.y), 0};
}

}  // namespace engine::ui
