#pragma once

#include "ui/UIBaseWindow.h"

// The player's mailbox.
class UIWindowPopupMail : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowPopupMail";
    static constexpr const char* kTemplatePath = "UI/UIWindowPopupMail";
};
