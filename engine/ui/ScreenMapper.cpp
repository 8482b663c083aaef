/*
 * Converts local points to target pixels. For an orthographic camera the constructor measures how
 * the world origin and axes land in pixels, and Compose folds a transform's position, rotation and
 * scale into its parent's mapping, leaving an origin plus three axes to evaluate. For a
 * perspective camera a Mapping only remembers its transform and goes back to Project for each
 * point, so it must not outlive its mapper.
 */
#include "engine/ui/ScreenMapper.h"

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"

namespace engine::ui {

ScreenMapper::ScreenMapper(const Camera& camera)
    : mCamera(camera),
      mHeight(static_cast<float>(camera.GetPixelHeight())),
      mAffine(camera.IsOrthographic()) {
    if (!mAffine) {
        return;
    }
    // Long probes: a unit step would drown in the rounding of pixel coordinates in the thousands.
    constexpr float kProbe = 1024;
    const auto toPixels = [this](Vector3 world) {
        const Vector3 screen = mCamera.WorldToScreenPoint(world);
        // Screen y counts up from the bottom, target y down from the top: with a height of 1920, y
        // 1900 becomes 20.
        return Vector2{screen.x, mHeight - screen.y};
    };
    mWorld.mMapper = this;
    mWorld.mOrigin = toPixels({0, 0, 0});
    mWorld.mAxisX = (toPixels({kProbe, 0, 0}) - mWorld.mOrigin) / kProbe;
    mWorld.mAxisY = (toPixels({0, kProbe, 0}) - mWorld.mOrigin) / kProbe;
    mWorld.mAxisZ = (toPixels({0, 0, kProbe}) - mWorld.mOrigin) / kProbe;
}

ScreenMapper::Mapping ScreenMapper::For(const Transform& transform) {
    if (mAffine) {
        // Widgets are leaves: only their parents are worth keeping for the pass.
        return Compose(transform.GetParent() ? Affine(*transform.GetParent()) : mWorld, transform);
    }
    Mapping projecting;
    projecting.mMapper = this;
    projecting.mTransform = &transform;
    return projecting;
}

const ScreenMapper::Mapping& ScreenMapper::Affine(const Transform& transform) {
    // Entries are never refreshed: a transform moved after its first lookup keeps its old mapping
    // here, so a pass over moved transforms needs a new mapper. References to entries survive
    // later insertions, as unordered_map does not relocate its elements.
    if (const auto found = mCache.find(&transform); found != mCache.end()) {
        return found->second;
    }
    const Mapping& parent = transform.GetParent() ? Affine(*transform.GetParent()) : mWorld;
    return mCache.emplace(&transform, Compose(parent, transform)).first->second;
}

ScreenMapper::Mapping ScreenMapper::Compose(const Mapping& parent, const Transform& transform) const {
    const Quaternion rotation = transform.GetLocalRotation();
    const Vector3 scale = transform.GetLocalScale();
    const auto linear = [&parent](Vector3 v) {
        return parent.mAxisX * v.x + parent.mAxisY * v.y + parent.mAxisZ * v.z;
    };
    const auto axis = [&](Vector3 unit) {
        return linear(rotation == Quaternion::Identity() ? unit : rotation * unit);
    };
    Mapping mapping;
    mapping.mMapper = this;
    // The position goes through the parent's whole mapping, origin included; the axes are
    // directions and take only its linear part, scaled before they are rotated.
    mapping.mOrigin = parent(transform.GetLocalPosition());
    mapping.mAxisX = axis({scale.x, 0, 0});
    mapping.mAxisY = axis({0, scale.y, 0});
    mapping.mAxisZ = axis({0, 0, scale.z});
    return mapping;
}

Vector2 ScreenMapper::Project(const Transform& transform, Vector3 local) const {
    const Vector3 screen = mCamera.WorldToScreenPoint(transform.TransformPoint(local));
    return {screen.x, mHeight - screen.y};
}

Vector2 ScreenMapper::Mapping::operator()(Vector3 local) const {
    if (mTransform) {
        return mMapper->Project(*mTransform, local);
    }
    return mOrigin + mAxisX * local.x + mAxisY * local.y + mAxisZ * local.z;
}

}  // namespace engine::ui
