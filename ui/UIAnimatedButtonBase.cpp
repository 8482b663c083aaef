#include "ui/UIAnimatedButtonBase.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "foundation/AnimatorExtensions.h"

namespace {

using GameCore::Utils::AnimatorExtensions;

}  // namespace

UIAnimatedButtonBase::UIAnimatedButtonBase(std::string parameter, float holdSeconds)
    : mParameter(std::move(parameter)), mHoldSeconds(holdSeconds) {
    RegisterMessage(kClickMessage, [this] { OnButtonClick(); });
}

void UIAnimatedButtonBase::Start() {
    animator = GetComponent<engine::Animator>();
    mButton = FindButton();
    if (engine::ui::Button* button = mButton.Get()) {
        // By name, as the button's listeners call their targets.
        button->GetOnClick().push_back([self = engine::Ref<UIAnimatedButtonBase>(this)] {
            if (UIAnimatedButtonBase* animated = self.Get())
                animated->CallMessage(kClickMessage);
        });
    }
    blockInput = false;
}

void UIAnimatedButtonBase::OnButtonClick() {
    StopCoroutine(mPress);
    if (GetGameObject().IsActiveInHierarchy())
        mPress = StartCoroutine(ButtonAniStart());
}

engine::Routine UIAnimatedButtonBase::ButtonAniStart() {
    if (blockInput) {
        // The previous press was cut off: let the state machine see the release first.
        AnimatorExtensions::SetBoolEvent(animator.Get(), mParameter, false);
        co_await engine::NextFrame{};
    } else {
        blockInput = true;
    }
    AnimatorExtensions::SetBoolEvent(animator.Get(), mParameter, true);
    co_await engine::WaitForSeconds{mHoldSeconds};
    AnimatorExtensions::SetBoolEvent(animator.Get(), mParameter, false);
    blockInput = false;
}
