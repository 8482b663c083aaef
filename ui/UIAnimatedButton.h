#pragma once

#include "engine/core/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

// Plays the press animation of the button on the same object at each click, and restarts it cleanly when
// clicked again during the animation. The button's own click handlers run as usual.
class UIAnimatedButton : public engine::Behaviour {
public:
    static constexpr const char* kPressedParameter = "Pressed";
    static constexpr float kHoldSeconds = 0.88f;
    static constexpr const char* kClickMessage = "OnButtonClick";

    UIAnimatedButton();

    void Start() override;
    void OnButtonClick();
    bool IsBlockInput() const { return blockInput; }

private:
    engine::Routine ButtonAniStart();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Button> mButton;
    bool blockInput = false;
    engine::RoutineHandle mPress;
};
