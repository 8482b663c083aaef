#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

// One shake: smooth noise of the given magnitude whose speed grows with its roughness, under an envelope that
// fades in over its fade-in seconds, holds, and fades out to nothing. A shake made with a fade-out plays once
// (fade in, then out at once; with no fade-in it starts at full strength); a sustained one holds until told
// to fade out. The noise is fixed by the seed, so equal seeds shake alike.
class CameraShakeInstance {
public:
    // Plays once: fades in, then fades out.
    CameraShakeInstance(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds);
    // Sustained: fades in and holds until StartFadeOut.
    static CameraShakeInstance Sustained(float magnitude, float roughness, float fadeInSeconds);

    float GetMagnitude() const { return mMagnitude; }
    float GetRoughness() const { return mRoughness; }
    Vector3 GetPositionInfluence() const { return mPositionInfluence; }
    void SetPositionInfluence(Vector3 influence) { mPositionInfluence = influence; }
    // Degrees of rotation about each axis at full strength and magnitude 1.
    Vector3 GetRotationInfluence() const { return mRotationInfluence; }
    void SetRotationInfluence(Vector3 influence) { mRotationInfluence = influence; }
    void SetSeed(std::uint64_t seed) { mSeed = seed; }

    // From the strength it has now down to nothing over the seconds (at once for zero).
    void StartFadeOut(float seconds);
    // The envelope, 0 to 1.
    float GetStrength() const;
    bool IsFinished() const;

    void Advance(float seconds) { mElapsed += seconds; }
    Vector3 GetPositionOffset() const;
    // Euler angles in degrees.
    Vector3 GetRotationOffset() const;

private:
    struct FadeOut {
        double start;
        float fromStrength;
        float seconds;
    };

    CameraShakeInstance(float magnitude, float roughness, float fadeInSeconds,
                        std::optional<FadeOut> fadeOut);
    float Noise(int axis) const;
    float FadeInStrength(double time) const;

    float mMagnitude;
    float mRoughness;
    float mFadeIn;
    std::optional<FadeOut> mFadeOut;
    Vector3 mPositionInfluence{0.25f, 0.25f, 0.25f};
    Vector3 mRotationInfluence{1, 1, 1};
    std::uint64_t mSeed = 0;
    double mElapsed = 0;
};

}  // namespace engine
