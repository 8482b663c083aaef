#pragma once

#include "ui/UIAnimatedButtonBase.h"
#include "ui/UICustomButton.h"

// The press animation of the custom button: "_touch" held 0.1 s.
class UIVkAnimatedButton : public UIAnimatedButtonBase {
public:
    static constexpr const char* kPressedParameter = "_touch";
    static constexpr float kHoldSeconds = 0.1f;

    UIVkAnimatedButton() : UIAnimatedButtonBase(kPressedParameter, kHoldSeconds) {}

protected:
    engine::ui::Button* FindButton() override { return GetComponent<UICustomButton>(); }
};
