/*
 * Sums the running shakes in each LateUpdate and writes the rest pose plus that sum to the
 * object's transform. Shakes enter through Shake, which the other starting methods call, and are
 * shared with the caller, who can fade one out while it runs here. Enabled shakers stand in one
 * static list in order of enabling, so when the newest is disabled the one before it becomes the
 * instance again.
 */
#include "engine/core/CameraShaker.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<CameraShaker*>& EnabledShakers() {
    static std::vector<CameraShaker*> shakers;
    return shakers;
}

}  // namespace

// Keeps GetInstance from answering with a destroyed shaker; the erase does nothing if OnDisable
// already removed it.
CameraShaker::~CameraShaker() {
    std::erase(EnabledShakers(), this);
}

CameraShaker* CameraShaker::GetInstance() {
    const auto& shakers = EnabledShakers();
    return shakers.empty() ? nullptr : shakers.back();
}

void CameraShaker::OnEnable() {
    EnabledShakers().push_back(this);
}

void CameraShaker::OnDisable() {
    std::erase(EnabledShakers(), this);
    // Without a running shake the saved rest pose may be stale or never taken, so the transform is
    // left alone.
    if (IsShaking()) {
        mShakes.clear();
        GetTransform().SetLocalPosition(mRestPosition);
        GetTransform().SetLocalRotation(mRestRotation);
    }
}

std::shared_ptr<CameraShakeInstance> CameraShaker::Shake(CameraShakeInstance shake) {
    // Only a shake that starts from rest takes the pose. A later, overlapping one would save a
    // pose with offsets already in it, and the object would not return to its place.
    if (!IsShaking()) {
        mRestPosition = GetTransform().GetLocalPosition();
        mRestRotation = GetTransform().GetLocalRotation();
    }
    // Replaces any seed the caller gave the shake.
    shake.SetSeed(mNextSeed++);
    mShakes.push_back(std::make_shared<CameraShakeInstance>(shake));
    return mShakes.back();
}

std::shared_ptr<CameraShakeInstance> CameraShaker::ShakeOnce(float magnitude, float roughness,
                                                             float fadeInSeconds, float fadeOutSeconds) {
    return Shake(CameraShakeInstance(magnitude, roughness, fadeInSeconds, fadeOutSeconds));
}

std::shared_ptr<CameraShakeInstance> CameraShaker::ShakeOnce(float magnitude, float roughness,
                                                             float fadeInSeconds, float fadeOutSeconds,
                                                             Vector3 positionInfluence,
                                                             Vector3 rotationInfluence) {
    CameraShakeInstance shake(magnitude, roughness, fadeInSeconds, fadeOutSeconds);
    shake.SetPositionInfluence(positionInfluence);
    shake.SetRotationInfluence(rotationInfluence);
    return Shake(shake);
}

std::shared_ptr<CameraShakeInstance> CameraShaker::StartShake(float magnitude, float roughness,
                                                              float fadeInSeconds) {
    return Shake(CameraShakeInstance::Sustained(magnitude, roughness, fadeInSeconds));
}

void CameraShaker::LateUpdate() {
    if (!IsShaking()) {
        return;
    }
    const float delta = Time::DeltaTime();
    Vector3 position;
    Vector3 rotation;
    for (const auto& shake : mShakes) {
        shake->Advance(delta);
        position += shake->GetPositionOffset();
        rotation += shake->GetRotationOffset();
    }
    std::erase_if(mShakes, [](const auto& shake) { return shake->IsFinished(); });
    Transform& transform = GetTransform();
    // The last shake ended in this frame, so the saved pose is written back without the sums.
    if (!IsShaking()) {
        transform.SetLocalPosition(mRestPosition);
        transform.SetLocalRotation(mRestRotation);
        return;
    }
    transform.SetLocalPosition(mRestPosition + position);
    transform.SetLocalRotation(mRestRotation * Quaternion::Euler(rotation));
}

}  // namespace engine
