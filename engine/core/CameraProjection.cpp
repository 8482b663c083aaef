#include "engine/core/CameraProjection.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Transform.h"

namespace engine {

CameraProjection::CameraProjection(const Camera& camera)
    : mOrthographic(camera.IsOrthographic()),
      mOrthographicSize(camera.GetOrthographicSize()),
      mFieldOfView(camera.GetFieldOfView()),
      mNearClipPlane(camera.GetNearClipPlane()),
      mRect(camera.GetRect()),
      mTargetWidth(camera.GetTargetWidth()),
      mTargetHeight(camera.GetTargetHeight()),
      mPosition(camera.GetTransform().GetPosition()),
      mRotation(camera.GetTransform().GetRotation()),
      mInverseRotation(mRotation.Inverse()),
      mPixels(camera.GetPixelRect()),
      mAspect(mPixels.height > 0 ? mPixels.width / mPixels.height : 1.0f) {
    if (!mOrthographic) {
        constexpr float kHalfDegreeInRadians = 3.14159265358979f / 360.0f;
        mTanHalfFieldOfView = std::tan(mFieldOfView * kHalfDegreeInRadians);
    }
}

namespace {

// Bit for bit: a zero's sign or a NaN counts.
bool Same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool Same(Vector3 a, Vector3 b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

bool Same(Quaternion a, Quaternion b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

}  // namespace

bool CameraProjection::Matches(const Camera& camera) const {
    const ViewportRect& rect = camera.GetRect();
    return camera.IsOrthographic() == mOrthographic &&
           Same(camera.GetOrthographicSize(), mOrthographicSize) &&
           Same(camera.GetFieldOfView(), mFieldOfView) && Same(camera.GetNearClipPlane(), mNearClipPlane) &&
           Same(rect.x, mRect.x) && Same(rect.y, mRect.y) && Same(rect.width, mRect.width) &&
           Same(rect.height, mRect.height) && camera.GetTargetWidth() == mTargetWidth &&
           camera.GetTargetHeight() == mTargetHeight &&
           Same(camera.GetTransform().GetPosition(), mPosition) &&
           Same(camera.GetTransform().GetRotation(), mRotation);
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = mInverseRotation * (world - mPosition);
    // Half the view's width and height at the point's distance (which plays no part when orthographic).
    Vector2 half{mOrthographicSize * mAspect, mOrthographicSize};
    if (!mOrthographic) {
        const float halfHeight = local.z * mTanHalfFieldOfView;
        half = {halfHeight * mAspect, halfHeight};
    }
    // A zero size (or a point in the camera's own plane) sees a single point; keep the answer finite rather
    // than dividing by zero.
    const float x = half.x != 0 ? local.x / half.x : 0;
    const float y = half.y != 0 ? local.y / half.y : 0;
    return {(x + 1) / 2, (y + 1) / 2, local.z};
}

Vector2 CameraProjection::ViewportToDrawPoint(Vector3 viewport) const {
    // Screen pixels count from the bottom-left corner, draw-list pixels from the top-left.
    const float screenY = mPixels.y + viewport.y * mPixels.height;
    return {mPixels.x + viewport.x * mPixels.width, static_cast<float>(mTargetHeight) - screenY};
}

std::optional<Vector2> CameraProjection::ProjectInFront(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    if (!mOrthographic && viewport.z < mNearClipPlane) {
        return std::nullopt;
    }
    return ViewportToDrawPoint(viewport);
}

float CameraProjection::PixelsPerUnitAt(Vector3 world) const {
    const Vector3 up = mRotation * Vector3{0, 1, 0};
    return (WorldToDrawPoint(world + up) - WorldToDrawPoint(world)).Magnitude();
}

}  // namespace engine
