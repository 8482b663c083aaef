/*
 * Steps an object towards its target in local or world space until it is close enough to snap,
 * then disables itself and runs the completion callback. Begin reuses a spring already on the
 * object.
 */
#include "engine/ui/SpringPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Spring.h"
#include "engine/ui/CurrentScope.h"
#include "engine/ui/HandlerList.h"

namespace engine::ui {
namespace {

// Closer than this (squared) the spring snaps onto its target.
constexpr float kRestSqrDistance = 0.01f;

}  // namespace

SpringPosition& SpringPosition::Begin(GameObject& object, Vector3 target, float strength) {
    SpringPosition& spring = object.GetOrAddComponent<SpringPosition>();
    // A callback left from an earlier run would otherwise report the arrival at the new target.
    spring.mTarget = target;
    spring.mStrength = strength;
    spring.mOnFinished = nullptr;
    spring.SetEnabled(true);
    return spring;
}

void SpringPosition::Update() {
    Transform& transform = GetTransform();
    const float deltaTime = mIgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Read in the same space as the target and written back in it below.
    const Vector3 before = mWorldSpace ? transform.GetPosition() : transform.GetLocalPosition();
    Vector3 after = Spring::Lerp(before, mTarget, mStrength, deltaTime);
    const Vector3 left = mTarget - after;
    const bool arrived = left.x * left.x + left.y * left.y + left.z * left.z < kRestSqrDistance;
    if (arrived) {
        after = mTarget;
        // Comes before the callback, which may call Begin again and needs its SetEnabled(true) to
        // last.
        SetEnabled(false);
    }
    if (mWorldSpace) {
        transform.SetPosition(after);
    } else {
        transform.SetLocalPosition(after);
    }
    if (arrived) {
        const CurrentScope<SpringPosition> current(sCurrent, this);
        RunOnce(mOnFinished);
    }
}

}  // namespace engine::ui
