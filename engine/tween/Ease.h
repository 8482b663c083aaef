#pragma once

namespace engine {

// Easing curves: each maps progress 0..1 to an eased factor with f(0) = 0 and f(1) = 1. Back and elastic
// curves overshoot the range in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a value tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased factor at progress t; t is clamped to 0..1.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
