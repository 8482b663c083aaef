#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CameraShakeInstance.h"
#include "engine/core/Math.h"

namespace engine {

// Shakes its object (usually a camera) by the sum of its running shakes on the scaled game clock. While it
// shakes it owns the object's local position and rotation: they are the rest pose, taken when a shake starts
// from rest, plus the summed offsets; when the last shake ends the object is put back at exactly the rest
// pose. Move a parent to move a shaking camera.
class CameraShaker : public Behaviour {
public:
    ~CameraShaker() override;

    // The shaker most recently enabled, the one shared presets play on; null when none is enabled.
    static CameraShaker* GetInstance();

    // Each new shake takes the next noise seed from this shaker's sequence, which starts from the seed.
    void SetSeed(std::uint64_t seed) { mNextSeed = seed; }

    std::shared_ptr<CameraShakeInstance> Shake(CameraShakeInstance shake);
    std::shared_ptr<CameraShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeInSeconds,
                                                   float fadeOutSeconds);
    std::shared_ptr<CameraShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeInSeconds,
                                                   float fadeOutSeconds, Vector3 positionInfluence,
                                                   Vector3 rotationInfluence);
    // Holds until the returned shake is told to fade out.
    std::shared_ptr<CameraShakeInstance> StartShake(float magnitude, float roughness, float fadeInSeconds);

    bool IsShaking() const { return !mShakes.empty(); }
    int GetShakeCount() const { return static_cast<int>(mShakes.size()); }
    Vector3 GetRestPosition() const { return mRestPosition; }
    Quaternion GetRestRotation() const { return mRestRotation; }

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<CameraShakeInstance>> mShakes;
    std::uint64_t mNextSeed = 0;
    Vector3 mRestPosition;
    Quaternion mRestRotation;
};

}  // namespace engine
