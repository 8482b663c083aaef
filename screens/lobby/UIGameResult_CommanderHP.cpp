/*
 * Shows the panel that matches the pip's type when the object is enabled, and starts a delayed
 * animation for gained and lost pips. The parts and the type must be set before that, since a
 * later SetType changes nothing on screen until the next enable. An Empty pip hides all three
 * panels.
 */
#include "screens/lobby/UIGameResult_CommanderHP.h"

#include "battle_view/TemplateParts.h"
#include "engine/core/Routine.h"

void UIGameResult_CommanderHP::SetParts(engine::GameObject* normal, engine::GameObject* add,
                                        engine::GameObject* subtract, engine::Animator* animator) {
    normalPanel = normal;
    addPanel = add;
    subtractPanel = subtract;
    mAnimator = animator;
}

void UIGameResult_CommanderHP::SetType(CommanderHPType type, int32_t aniPlayIndex) {
    mHPType = type;
    mAniPlayIndex = aniPlayIndex;
}

void UIGameResult_CommanderHP::OnEnable() {
    TemplateParts::SetShown(normalPanel, mHPType == CommanderHPType::Normal);
    TemplateParts::SetShown(addPanel, mHPType == CommanderHPType::Add);
    TemplateParts::SetShown(subtractPanel, mHPType == CommanderHPType::Subtract);
    if (mHPType == CommanderHPType::Add) {
        StartCoroutine(PlayAfterDelay("_add"));
    } else if (mHPType == CommanderHPType::Subtract) {
        StartCoroutine(PlayAfterDelay("_subtract"));
    }
}

engine::Routine UIGameResult_CommanderHP::PlayAfterDelay(const char* trigger) {
    // Index 0 waits 0 seconds and index 3 waits 3 * 0.4 = 1.2, which staggers the pips.
    co_await engine::WaitForSeconds{static_cast<float>(mAniPlayIndex) * kStepSeconds};
    // Looked up after the wait, as the animator may be gone by then.
    if (engine::Animator* animator = mAnimator.Get()) {
        animator->SetTrigger(trigger);
    }
}
