#pragma once

#include "ui/UIAnimatedButtonBase.h"

// The press animation of the toolkit's button: "Pressed" held 0.88 s.
class UIAnimatedButton : public UIAnimatedButtonBase {
public:
    static constexpr const char* kPressedParameter = "Pressed";
    static constexpr float kHoldSeconds = 0.88f;

    UIAnimatedButton() : UIAnimatedButtonBase(kPressedParameter, kHoldSeconds) {}

protected:
    engine::ui::Button* FindButton() override { return GetComponent<engine::ui::Button>(); }
};
