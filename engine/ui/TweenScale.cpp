/*
 * Blends linearly between two scales and writes the result to the transform, with no cached target
 * to look up.
 */
#include "engine/ui/TweenScale.h"

#include "engine/core/Transform.h"

namespace engine::ui {

Vector3 TweenScale::GetValue() const {
    return GetTransform().GetLocalScale();
}

void TweenScale::SetValue(Vector3 scale) {
    GetTransform().SetLocalScale(scale);
}

void TweenScale::OnUpdate(float factor, bool) {
    SetValue(from + (to - from) * factor);
}

}  // namespace engine::ui
