#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTweenState.h"

namespace engine {

class GameObject;
class Transform;

// Making tweens. Every tween starts playing at once (its first step comes with the next frame) with the
// default ease, and is killed when it completes unless auto-kill is turned off. The transform tweens are
// bound to the transform's object and die with it.
class Tweens {
public:
    // From the getter's value when the tween starts to the end value. T: float, Vector2, Vector3, Color or
    // Quaternion.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return Start(std::make_unique<ValueTweenState<T>>(std::move(getter), std::move(setter), endValue,
                                                          endValue, duration));
    }
    // Between two fixed values; the setter sees the eased value.
    template <class T>
    static Tween FromTo(std::type_identity_t<std::function<void(T)>> setter, T from,
                        std::type_identity_t<T> to, float duration) {
        return Start(std::make_unique<ValueTweenState<T>>(nullptr, std::move(setter), from, to, duration));
    }

    static Tween LocalMove(Transform& transform, Vector3 to, float duration);
    static Tween Move(Transform& transform, Vector3 worldTo, float duration);
    static Tween LocalScale(Transform& transform, Vector3 to, float duration);
    static Tween LocalRotate(Transform& transform, Quaternion to, float duration);

    // Calls back after the delay (scaled time unless told otherwise).
    static Tween DelayedCall(float delaySeconds, std::function<void()> callback,
                             bool ignoreTimeScale = false);
    static Sequence CreateSequence();

    // Kills the tweens bound to the target (completing them first when asked); returns how many.
    static int Kill(const GameObject& target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const GameObject& target);
    static int ActiveCount();

private:
    static Tween Start(std::unique_ptr<TweenState> tween);
    static Tween StartBound(std::unique_ptr<TweenState> tween, Transform& transform);
};

}  // namespace engine
