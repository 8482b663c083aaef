/*
 * Turns the slot's stored type into a shown or hidden check panel and an animator trigger, each
 * time the object is enabled. The type has to be set first, because SetType alone redraws nothing.
 */
#include "screens/lobby/UIGameResult_PlacementRecordSlot.h"

#include "battle_view/TemplateParts.h"

void UIGameResult_PlacementRecordSlot::SetParts(engine::GameObject* checkPanel, engine::Animator* animator) {
    mCheckPanel = checkPanel;
    mAnimator = animator;
}

void UIGameResult_PlacementRecordSlot::OnEnable() {
    engine::Animator* animator = mAnimator.Get();
    switch (mResultType) {
        // A win and a loss look the same here; both fire the one trigger.
        case PlacementRecordType::Win:
        case PlacementRecordType::Lose:
            TemplateParts::SetShown(mCheckPanel, true);
            if (animator) {
                animator->SetTrigger("_checked");
            }
            break;
        case PlacementRecordType::Complete:
            TemplateParts::SetShown(mCheckPanel, true);
            if (animator) {
                animator->SetTrigger("_complete");
            }
            break;
        // No trigger is sent, so the animator is left as it is.
        case PlacementRecordType::Empty:
            TemplateParts::SetShown(mCheckPanel, false);
            break;
    }
}
