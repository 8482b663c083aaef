/*
 * Keeps the list of enabled cameras and converts points between screen, viewport and world space.
 * The screen conversions start from GetPixelRect, which depends on the target's current size, so
 * results follow a resized screen or a swapped target texture at once. Screen to world is computed
 * here through HalfExtentsAt, while the world to viewport and draw directions build a
 * CameraProjection from the camera for each call.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CameraProjection.h"
#include "engine/core/RenderTexture.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

std::uint64_t NextEnableOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

void Camera::OnEnable() {
    // A fresh number on each enable puts a re-enabled camera behind the others of its depth.
    mEnableOrder = NextEnableOrder();
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

std::vector<Camera*> Camera::GetAllCameras() {
    // Sorts a copy, so the caller can enable or disable cameras while walking the result. The
    // pointers are not owning.
    std::vector<Camera*> cameras = EnabledCameras();
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // The enable order settles equal depths, as std::sort does not keep equal elements in
        // their order.
        return a->mDepth != b->mDepth ? a->mDepth < b->mDepth : a->mEnableOrder < b->mEnableOrder;
    });
    return cameras;
}

int Camera::GetTargetWidth() const {
    return mTargetTexture ? mTargetTexture->GetWidth() : Screen::Width();
}

int Camera::GetTargetHeight() const {
    return mTargetTexture ? mTargetTexture->GetHeight() : Screen::Height();
}

ViewportRect Camera::GetPixelRect() const {
    // Fractions outside the target are cut to it, as a viewport cannot draw beyond its target.
    const float x0 = Mathf::Clamp01(mRect.x);
    const float y0 = Mathf::Clamp01(mRect.y);
    // The far edge is clamped on its own, so a rect hanging over the edge shrinks rather than
    // shifts: x -0.25 with width 0.5 on an 800 pixel target gives pixels 0 to 200.
    const float x1 = Mathf::Clamp01(mRect.x + mRect.width);
    const float y1 = Mathf::Clamp01(mRect.y + mRect.height);
    const auto width = static_cast<float>(GetTargetWidth());
    const auto height = static_cast<float>(GetTargetHeight());
    // A negative width or height would put the far edge before the near one; Max turns that into
    // an empty rect.
    return {x0 * width, y0 * height, Mathf::Max(x1 - x0, 0) * width, Mathf::Max(y1 - y0, 0) * height};
}

int Camera::GetPixelWidth() const {
    return static_cast<int>(std::lround(GetPixelRect().width));
}

int Camera::GetPixelHeight() const {
    return static_cast<int>(std::lround(GetPixelRect().height));
}

float Camera::GetAspect() const {
    const ViewportRect pixels = GetPixelRect();
    // An empty rect gives 1, which avoids a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const ViewportRect pixels = GetPixelRect();
    // An empty rect maps every point to 0 on that axis.
    const float x = pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0;
    const float y = pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0;
    return {x, y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const ViewportRect pixels = GetPixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    if (mOrthographic) {
        return {mOrthographicSize * GetAspect(), mOrthographicSize};
    }
    constexpr float kHalfDegreeInRadians = 3.14159265358979f / 360.0f;
    // The field of view is the full vertical angle, so half of it is converted to radians: 60
    // degrees at distance 10 gives 10 * tan(30°), about 5.77.
    const float halfHeight = distance * std::tan(mFieldOfView * kHalfDegreeInRadians);
    return {halfHeight * GetAspect(), halfHeight};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 viewport = ScreenToViewportPoint(screen);
    const Vector2 half = HalfExtentsAt(viewport.z);
    // Viewport 0 to 1 becomes -1 to 1 around the view's centre. With orthographic size 5 and
    // aspect 2, viewport x 0.75 lies 0.5 * 10 = 5 units to the right.
    const Vector3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
    const Transform& transform = GetTransform();
    return transform.GetPosition() + transform.GetRotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return CameraProjection(*this).WorldToViewportPoint(world);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Vector3 onNearPlane = ScreenToWorldPoint({screen.x, screen.y, mNearClipPlane});
    const Transform& transform = GetTransform();
    if (mOrthographic) {
        // Orthographic rays are parallel, so the screen point moves only the origin.
        return {onNearPlane, transform.GetRotation() * Vector3{0, 0, 1}};
    }
    return {onNearPlane, onNearPlane - transform.GetPosition()};
}

Vector2 Camera::WorldToDrawPoint(Vector3 world) const {
    return CameraProjection(*this).WorldToDrawPoint(world);
}

}  // namespace engine
