#pragma once

#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

// Plays a press animation on the state machine of its object at each click of the button there, and
// restarts it cleanly when clicked again during the animation: the bool parameter is held for the hold time
// (scaled game time). The button's own click handlers run as usual.
class UIAnimatedButtonBase : public engine::Behaviour {
public:
    static constexpr const char* kClickMessage = "OnButtonClick";

    void Start() override;
    void OnButtonClick();
    bool IsBlockInput() const { return blockInput; }

protected:
    UIAnimatedButtonBase(std::string parameter, float holdSeconds);
    // The button on the object whose clicks animate; null when there is none.
    virtual engine::ui::Button* FindButton() = 0;

private:
    engine::Routine ButtonAniStart();

    const std::string mParameter;
    const float mHoldSeconds;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Button> mButton;
    bool blockInput = false;
    engine::RoutineHandle mPress;
};
