#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Camera.h"
#include "engine/core/Math.h"

namespace engine {

// How a camera maps world points onto its viewport and its draw-list pixels, with what stays the same from
// point to point worked out once: a frame's renderers send thousands of corners through one camera. Its
// answers are bit for bit the camera's own (Camera's projections are made through it) as long as the camera's
// settings, placement and target size are those it was made from, which Matches tells.
class CameraProjection {
public:
    explicit CameraProjection(const Camera& camera);

    bool Matches(const Camera& camera) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector2 WorldToDrawPoint(Vector3 world) const { return ViewportToDrawPoint(WorldToViewportPoint(world)); }
    // A world point in draw-list pixels; none behind the near plane of a perspective camera, where a
    // projection would mirror it.
    std::optional<Vector2> ProjectInFront(Vector3 world) const;
    // How many draw-list pixels one world unit across the view covers at the point.
    float PixelsPerUnitAt(Vector3 world) const;

private:
    Vector2 ViewportToDrawPoint(Vector3 viewport) const;

    // What the projection is made of, as the camera gave it.
    bool mOrthographic;
    float mOrthographicSize;
    float mFieldOfView;
    float mNearClipPlane;
    ViewportRect mRect;
    int mTargetWidth;
    int mTargetHeight;
    Vector3 mPosition;
    Quaternion mRotation;
    // Worked out from it.
    float mTanHalfFieldOfView = 0;
    Quaternion mInverseRotation;
    ViewportRect mPixels;
    float mAspect;
};

}  // namespace engine
