#include "ui/SpringPanelCustom.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Spring.h"

namespace {

// Closer than this (squared) the panel is on its target.
constexpr float kRestSqrDistance = 0.01f;

float SqrDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Half to even, as the rounding mode leaves it.
engine::Vector3 RoundToWholeUnits(engine::Vector3 v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

}  // namespace

void SpringPanelCustom::OnEnable() {
    SpringPanel::OnEnable();
    prevSqrMagnitude = 0;
}

void SpringPanelCustom::Update() {
    mDelta += engine::Time::UnscaledDeltaTime();
    const engine::Vector3 before = GetTransform().GetLocalPosition();
    const engine::Vector3 target = GetTarget();
    const engine::Vector3 after = engine::Spring::Lerp(before, target, GetStrength(), mDelta);
    const float sqrDistance = SqrDistance(before, target);
    const bool finished =
        sqrDistance < kRestSqrDistance || sqrDistance == prevSqrMagnitude || after == target;
    engine::Vector3 next = target;
    if (finished) {
        SetEnabled(false);
    } else {
        prevSqrMagnitude = sqrDistance;
        next = RoundToWholeUnits(after);
        if (SqrDistance(next, before) < kRestSqrDistance) {
            return;  // not a whole unit yet: the next frame covers the longer time
        }
    }
    mDelta = 0;
    MoveTo(next);
    if (finished) {
        Finish();
    }
}
