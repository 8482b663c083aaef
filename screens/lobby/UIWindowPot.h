#pragma once

#include "ui/UIBaseWindow.h"

// The reward pot with its tiers and histories.
class UIWindowPot : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowPot";
    static constexpr const char* kTemplatePath = "UI/UIWindowPot";
};
