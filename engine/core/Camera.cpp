#include "engine/core/Camera.h"

#include <algorithm>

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
    mEnableOrder = NextEnableOrder();
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

std::vector<Camera*> Camera::GetAllCameras() {
    std::vector<Camera*> cameras = EnabledCameras();
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        return a->mDepth != b->mDepth ? a->mDepth < b->mDepth : a->mEnableOrder < b->mEnableOrder;
    });
    return cameras;
}

int Camera::GetPixelWidth() const {
    return Screen::Width();
}

int Camera::GetPixelHeight() const {
    return Screen::Height();
}

float Camera::GetAspect() const {
    return static_cast<float>(GetPixelWidth()) / static_cast<float>(GetPixelHeight());
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(GetPixelWidth()), screen.y / static_cast<float>(GetPixelHeight()),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(GetPixelWidth()),
            viewport.y * static_cast<float>(GetPixelHeight()), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 viewport = ScreenToViewportPoint(screen);
    const float halfHeight = mOrthographicSize;
    const float halfWidth = halfHeight * GetAspect();
    const Vector3 local{(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z};
    const Transform& transform = GetTransform();
    return transform.GetPosition() + transform.GetRotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& transform = GetTransform();
    const Vector3 local = transform.GetRotation().Inverse() * (world - transform.GetPosition());
    const float halfHeight = mOrthographicSize;
    const float halfWidth = halfHeight * GetAspect();
    // A zero size sees a single point; keep the answer finite rather than dividing by zero.
    const float x = halfWidth != 0 ? local.x / halfWidth : 0;
    const float y = halfHeight != 0 ? local.y / halfHeight : 0;
    return ViewportToScreenPoint({(x + 1) / 2, (y + 1) / 2, local.z});
}

}  // namespace engine
