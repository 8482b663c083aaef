#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

// A clipping panel: what lies outside its clip region (in the panel's local space, shifted by the clip
// offset) is not shown.
class Panel : public Behaviour {
public:
    void SetClipRegion(Vector2 center, Vector2 size) {
        mClipCenter = center;
        mClipSize = size;
    }
    Vector2 GetClipCenter() const { return mClipCenter; }
    Vector2 GetClipSize() const { return mClipSize; }
    Vector2 GetClipOffset() const { return mClipOffset; }
    void SetClipOffset(Vector2 offset) { mClipOffset = offset; }

    // Bottom-left, top-left, top-right, bottom-right corners of the clip region in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The shift, in local space, that brings the box [min, max] into place: a box larger than the clip region
    // must cover it, a smaller one must lie inside it.
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;

private:
    Vector2 mClipCenter{};
    Vector2 mClipSize{};
    Vector2 mClipOffset{};
};

}  // namespace engine::ui
