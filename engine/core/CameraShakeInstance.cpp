/*
 * Works out one shake's strength and offsets from its elapsed time, which Advance moves. Each
 * offset is the product of the magnitude, the envelope from GetStrength and seeded noise, with
 * three noise channels for position and three for rotation. Reading changes nothing, so offsets
 * read twice at the same time are equal. Without a fade-out record the shake is sustained;
 * StartFadeOut supplies one or replaces it.
 */
#include "engine/core/CameraShakeInstance.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// A value in [-1, 1] fixed for each lattice point.
float LatticeValue(std::uint64_t seed, int axis, std::int64_t point) {
    const std::uint64_t hash = Mix(
        seed ^ Mix(static_cast<std::uint64_t>(axis) * 0x100000001B3ull ^ static_cast<std::uint64_t>(point)));
    // The top 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2, so the
    // result can be -1 but stays below 1; top bits of 0x800000 give 0.
    return static_cast<float>(hash >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

}  // namespace

CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, float fadeInSeconds,
                                         std::optional<FadeOut> fadeOut)
    : mMagnitude(magnitude),
      mRoughness(roughness),
      mFadeIn(std::max(fadeInSeconds, 0.0f)),
      mFadeOut(fadeOut) {}

// The fade-out starts where the fade-in ends, from full strength: with 0.5 in and 2 out, the
// strength is 1 at 0.5 s, 0.5 at 1.5 s and 0 at 2.5 s.
CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, float fadeInSeconds,
                                         float fadeOutSeconds)
    : CameraShakeInstance(magnitude, roughness, fadeInSeconds,
                          FadeOut{std::max(fadeInSeconds, 0.0f), 1.0f, std::max(fadeOutSeconds, 0.0f)}) {}

CameraShakeInstance CameraShakeInstance::Sustained(float magnitude, float roughness, float fadeInSeconds) {
    return CameraShakeInstance(magnitude, roughness, fadeInSeconds, std::nullopt);
}

float CameraShakeInstance::FadeInStrength(double time) const {
    return mFadeIn > 0 ? static_cast<float>(std::min(time / mFadeIn, 1.0)) : 1.0f;
}

void CameraShakeInstance::StartFadeOut(float seconds) {
    // Read before the record is replaced, since GetStrength itself reads mFadeOut. A fade begun
    // halfway through the fade-in starts from 0.5 instead of jumping to 1.
    const float strength = GetStrength();
    mFadeOut = FadeOut{mElapsed, strength, std::max(seconds, 0.0f)};
}

float CameraShakeInstance::GetStrength() const {
    if (!mFadeOut || mElapsed < mFadeOut->start) {
        return FadeInStrength(mElapsed);
    }
    // Keeps the division below from a zero length: such a fade-out is over as it starts.
    if (mFadeOut->seconds <= 0) {
        return 0;
    }
    const double left = 1.0 - (mElapsed - mFadeOut->start) / mFadeOut->seconds;
    return mFadeOut->fromStrength * static_cast<float>(std::clamp(left, 0.0, 1.0));
}

bool CameraShakeInstance::IsFinished() const {
    return mFadeOut && mElapsed >= mFadeOut->start + mFadeOut->seconds;
}

float CameraShakeInstance::Noise(int axis) const {
    // Value noise: lattice values blended by a smooth step, one lattice point per unit of rough time.
    const double time = mElapsed * mRoughness;
    const double floor = std::floor(time);
    const auto point = static_cast<std::int64_t>(floor);
    const auto t = static_cast<float>(time - floor);
    const float blend = t * t * (3 - 2 * t);
    const float a = LatticeValue(mSeed, axis, point);
    // The next cell begins from this same value, so the noise does not jump between cells.
    const float b = LatticeValue(mSeed, axis, point + 1);
    return a + (b - a) * blend;
}

Vector3 CameraShakeInstance::GetPositionOffset() const {
    const float amplitude = mMagnitude * GetStrength();
    return Vector3::Scale({Noise(0), Noise(1), Noise(2)}, mPositionInfluence) * amplitude;
}

Vector3 CameraShakeInstance::GetRotationOffset() const {
    const float amplitude = mMagnitude * GetStrength();
    return Vector3::Scale({Noise(3), Noise(4), Noise(5)}, mRotationInfluence) * amplitude;
}

}  // namespace engine
