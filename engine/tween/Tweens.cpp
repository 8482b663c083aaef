/*
 * Wraps each request in a TweenState and passes it through Start to the runner, which owns it from
 * then on, while the caller gets a handle. The transform tweens go through StartBound first, whose
 * target lets Kill and IsTweening find them. Queries and kills use Find, so asking about tweens
 * never makes a runner.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/SequenceState.h"

namespace engine {

Tween Tweens::Start(std::unique_ptr<TweenState> tween) {
    return Tween(TweenRunner::Instance().Add(std::move(tween)));
}

Tween Tweens::StartBound(std::unique_ptr<TweenState> tween, Transform& transform) {
    // Bound before it is handed over, so the runner never holds a transform tween without its
    // target.
    tween->SetTarget(transform.GetGameObject());
    return Start(std::move(tween));
}

// The transform is captured by address: the tween is bound to its object, so it never runs after the object
// is destroyed.
Tween Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
    Transform* moved = &transform;
    // The end value also fills the start until the getter overwrites it when the tween starts.
    return StartBound(std::make_unique<ValueTweenState<Vector3>>(
                          [moved] { return moved->GetLocalPosition(); },
                          [moved](Vector3 v) { moved->SetLocalPosition(v); }, to, to, duration),
                      transform);
}

Tween Tweens::Move(Transform& transform, Vector3 worldTo, float duration) {
    Transform* moved = &transform;
    return StartBound(std::make_unique<ValueTweenState<Vector3>>(
                          [moved] { return moved->GetPosition(); },
                          [moved](Vector3 v) { moved->SetPosition(v); }, worldTo, worldTo, duration),
                      transform);
}

Tween Tweens::LocalScale(Transform& transform, Vector3 to, float duration) {
    Transform* scaled = &transform;
    return StartBound(std::make_unique<ValueTweenState<Vector3>>(
                          [scaled] { return scaled->GetLocalScale(); },
                          [scaled](Vector3 v) { scaled->SetLocalScale(v); }, to, to, duration),
                      transform);
}

Tween Tweens::LocalRotate(Transform& transform, Quaternion to, float duration) {
    Transform* turned = &transform;
    // The quaternion overload of Interpolate takes the shorter way round, so a rotation 270
    // degrees away is reached by turning 90 degrees the other way.
    return StartBound(std::make_unique<ValueTweenState<Quaternion>>(
                          [turned] { return turned->GetLocalRotation(); },
                          [turned](Quaternion q) { turned->SetLocalRotation(q); }, to, to, duration),
                      transform);
}

Tween Tweens::DelayedCall(float delaySeconds, std::function<void()> callback, bool ignoreTimeScale) {
    // An empty value tween as long as the delay: the wait and the call share the tween timeline.
    auto wait = std::make_unique<ValueTweenState<float>>(nullptr, nullptr, 0.0f, 0.0f, delaySeconds);
    // No target is bound here, so a kill by object does not find the wait. KillAll with complete
    // runs the callback early; without it the call is dropped. A delay of zero or less still waits
    // for the runner's step.
    wait->SetIgnoreTimeScale(ignoreTimeScale);
    wait->SetOnComplete(std::move(callback));
    return Start(std::move(wait));
}

Sequence Tweens::CreateSequence() {
    // Add returns the object it was given, so the reference is known to be a SequenceState.
    auto& state = static_cast<SequenceState&>(TweenRunner::Instance().Add(std::make_unique<SequenceState>()));
    return Sequence(state);
}

int Tweens::Kill(const GameObject& target, bool complete) {
    TweenRunner* runner = TweenRunner::Find();
    return runner ? runner->KillTarget(target, complete) : 0;
}

void Tweens::KillAll(bool complete) {
    if (TweenRunner* runner = TweenRunner::Find()) {
        runner->KillAll(complete);
    }
}

bool Tweens::IsTweening(const GameObject& target) {
    const TweenRunner* runner = TweenRunner::Find();
    return runner && runner->IsTweening(target);
}

int Tweens::ActiveCount() {
    const TweenRunner* runner = TweenRunner::Find();
    return runner ? runner->GetActiveCount() : 0;
}

}  // namespace engine
