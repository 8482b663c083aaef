/*
 * Computes the eased factor for a curve and a progress value. EvaluateEase clamps the progress and
 * picks the formula; most families are written once as an in curve, from which the out curve
 * follows as 1 - in(1 - t) and the in-out curve through InOut. Curves that do not fit this scheme
 * have a formula of their own. The functions are pure and share only constants.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;

// Four parabolas of the same steepness, each shifted to its own centre and raised so that
// neighbours meet at 1. At t = 0.5 the second applies: t becomes 0.5 - 0.5455 = -0.0455, and
// 7.5625 x 0.00207 + 0.75 gives about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out curves mirror the in curve over each half.
template <class InCurve>
float InOut(float t, InCurve in) {
    // With InQuad, t = 0.25 gives in(0.5) / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. Both
    // halves meet at 0.5 because in(1) is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InExpo(float t) {
    // The power alone would give 2^-10, about 0.001, at the start instead of 0.
    return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float InBack(float t) {
    // The subtracted square wins early on, so the curve first dips below 0: about -0.088 at t =
    // 0.5.
    return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
}
float InElastic(float t) {
    // The ends are returned as they are: at 0 the formula leaves a remainder of about -0.0005, and
    // at 1 it depends on the rounding of the sine.
    if (t == 0 || t == 1) {
        return t;
    }
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// Not built with InOut, since it uses a larger overshoot than InBack. Both branches give 0.5 at t
// = 0.5, whatever c is.
float InOutBack(float t) {
    constexpr float c = kBackInOutOvershoot;
    if (t < 0.5f) {
        return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
    }
    const float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}

float InOutElastic(float t) {
    if (t == 0 || t == 1) {
        return t;
    }
    // At t = 0.5 the angle is -1.125 x kElasticInOutPeriod, a quarter turn back, so the wave is -1
    // and both branches give 0.5.
    const float wave = std::sin((20 * t - 11.125f) * kElasticInOutPeriod);
    return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * wave) / 2
                    : (std::pow(2.0f, -20 * t + 10) * wave) / 2 + 1;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return 1 - InQuad(1 - t);
        case Ease::InOutQuad:
            return InOut(t, InQuad);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return 1 - InCubic(1 - t);
        case Ease::InOutCubic:
            return InOut(t, InCubic);
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            // Without the exact case the curve would end at 1 - 2^-10, about 0.999.
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return 1 - InElastic(1 - t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
    }
    // Reached only by a value outside the enumerators, which is then treated as linear.
    return t;
}

}  // namespace engine
