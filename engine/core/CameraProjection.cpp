#include "engine/core/CameraProjection.h"

#include <bit>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

CameraProjection::CameraProjection(const Camera& camera)
    : mInputs(InputsOf(camera)),
      mOrthographic(camera.IsOrthographic()),
      mOrthographicSize(camera.GetOrthographicSize()),
      mNearClipPlane(camera.GetNearClipPlane()),
      mPosition(camera.GetTransform().GetPosition()),
      mInverseRotation(camera.GetTransform().GetRotation().Inverse()),
      mUp(camera.GetTransform().GetRotation() * Vector3{0, 1, 0}),
      mPixels(camera.GetPixelRect()),
      mAspect(camera.GetAspect()),
      mTargetHeight(static_cast<float>(camera.GetTargetHeight())) {
    if (!mOrthographic) {
        constexpr float kHalfDegreeInRadians = 3.14159265358979f / 360.0f;
        mTanHalfFieldOfView = std::tan(camera.GetFieldOfView() * kHalfDegreeInRadians);
    }
}

CameraProjection::Inputs CameraProjection::InputsOf(const Camera& camera) {
    const Transform& transform = camera.GetTransform();
    const Vector3 position = transform.GetPosition();
    const Quaternion rotation = transform.GetRotation();
    const ViewportRect& rect = camera.GetRect();
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    return {camera.IsOrthographic() ? 1u : 0u,
            bits(camera.GetOrthographicSize()),
            bits(camera.GetFieldOfView()),
            bits(camera.GetNearClipPlane()),
            bits(rect.x),
            bits(rect.y),
            bits(rect.width),
            bits(rect.height),
            static_cast<std::uint32_t>(camera.GetTargetWidth()),
            static_cast<std::uint32_t>(camera.GetTargetHeight()),
            bits(position.x),
            bits(position.y),
            bits(position.z),
            bits(rotation.x),
            bits(rotation.y),
            bits(rotation.z),
            bits(rotation.w)};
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
    return {mPixels.x + viewport.x * mPixels.width, mTargetHeight - screenY};
}

std::optional<Vector2> CameraProjection::ProjectInFront(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    if (!mOrthographic && viewport.z < mNearClipPlane) {
        return std::nullopt;
    }
    return ViewportToDrawPoint(viewport);
}

float CameraProjection::PixelsPerUnitAt(Vector3 world) const {
    return (WorldToDrawPoint(world + mUp) - WorldToDrawPoint(world)).Magnitude();
}

}  // namespace engine
