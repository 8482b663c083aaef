/*
 * Each update takes one spring step from the object's current local position, so moves made by
 * others between updates are carried along. The step goes through the object's scroll view when it
 * has one, and the spring switches itself off on arrival.
 */
#include "engine/ui/SpringPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Spring.h"
#include "engine/ui/CurrentScope.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

// Closer than this (squared) the spring snaps onto its target.
constexpr float kRestSqrDistance = 0.01f;

float SqrDistance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

SpringPanel& SpringPanel::Begin(GameObject& panelObject, Vector3 target, float strength) {
    SpringPanel& spring = panelObject.GetOrAddComponent<SpringPanel>();
    spring.mTarget = target;
    spring.mStrength = strength;
    spring.mOnFinished = nullptr;
    spring.SetEnabled(true);
    return spring;
}

void SpringPanel::Update() {
    const Vector3 before = GetTransform().GetLocalPosition();
    Vector3 after = Spring::Lerp(before, mTarget, mStrength, Time::UnscaledDeltaTime());
    // The limit is a squared distance: 0.09 units left gives 0.0081 and snaps, 0.11 gives 0.0121
    // and keeps easing.
    const bool atRest = SqrDistance(after, mTarget) < kRestSqrDistance;
    if (atRest) {
        after = mTarget;
        // Disabled before Finish runs the callback, so a callback that calls Begin on this object
        // leaves the spring enabled.
        SetEnabled(false);
    }
    MoveTo(after);
    if (atRest) {
        Finish();
    }
}

void SpringPanel::MoveTo(Vector3 position) {
    Transform& transform = GetTransform();
    if (ScrollView* scrollView = GetGameObject().GetComponent<ScrollView>()) {
        // MoveRelative takes an offset, not a position, hence the difference.
        scrollView->MoveRelative(position - transform.GetLocalPosition());
    } else {
        transform.SetLocalPosition(position);
    }
}

void SpringPanel::Finish() {
    const CurrentScope<SpringPanel> current(sCurrent, this);
    RunOnce(mOnFinished);
}

}  // namespace engine::ui
