#pragma once

#include "ui/UIBaseWindow.h"

// Asks a player who has no wallet yet to make one.
class UIWindowCheckWalletPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowCheckWalletPopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowCheckWalletPopup";
};
