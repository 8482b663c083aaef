#pragma once

#include "ui/UIBaseWindow.h"

// The player's profile window.
class UIWindowProfile : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowProfile";
    static constexpr const char* kTemplatePath = "UI/UIWindowProfile";
};
