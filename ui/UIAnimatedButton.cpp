#include "ui/UIAnimatedButton.h"

#include "engine/core/GameObject.h"
#include "foundation/AnimatorExtensions.h"

namespace {

using GameCore::Utils::AnimatorExtensions;

}  // namespace

UIAnimatedButton::UIAnimatedButton() {
    RegisterMessage(kClickMessage, [this] { OnButtonClick(); });
}

void UIAnimatedButton::Start() {
    animator = GetComponent<engine::Animator>();
    mButton = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* button = mButton.Get()) {
        // By name, as the button's listeners call their targets.
        button->GetOnClick().push_back([self = engine::Ref<UIAnimatedButton>(this)] {
            if (UIAnimatedButton* animated = self.Get())
                animated->CallMessage(kClickMessage);
        });
    }
    blockInput = false;
}

void UIAnimatedButton::OnButtonClick() {
    StopCoroutine(mPress);
    if (GetGameObject().IsActiveInHierarchy())
        mPress = StartCoroutine(ButtonAniStart());
}

engine::Routine UIAnimatedButton::ButtonAniStart() {
    if (blockInput) {
        // The previous press was cut off: let the state machine see the release first.
        AnimatorExtensions::SetBoolEvent(animator.Get(), kPressedParameter, false);
        co_await engine::NextFrame{};
    } else {
        blockInput = true;
    }
    AnimatorExtensions::SetBoolEvent(animator.Get(), kPressedParameter, true);
    co_await engine::WaitForSeconds{kHoldSeconds};
    AnimatorExtensions::SetBoolEvent(animator.Get(), kPressedParameter, false);
    blockInput = false;
}
