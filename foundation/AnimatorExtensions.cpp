/*
 * Guards animator parameter writes with a liveness check, so callers need no test of their own.
 */
#include "foundation/AnimatorExtensions.h"

#include "engine/core/Animator.h"

namespace GameCore::Utils {

void AnimatorExtensions::SetIntegerEvent(engine::Animator* animator, std::string_view name, int value) {
    if (engine::IsAlive(animator)) {
        animator->SetInteger(name, value);
    }
}

void AnimatorExtensions::SetBoolEvent(engine::Animator* animator, std::string_view name, bool value) {
    if (engine::IsAlive(animator)) {
        animator->SetBool(name, value);
    }
}

bool AnimatorExtensions::SetBoolValue(engine::Animator* animator, std::string_view name, bool value) {
    // The liveness test must stay first, as GetBool is called through the pointer; false therefore
    // means either a dead animator or an unchanged value.
    if (!engine::IsAlive(animator) || animator->GetBool(name) == value) {
        return false;
    }
    animator->SetBool(name, value);
    return true;
}

}  // namespace GameCore::Utils
