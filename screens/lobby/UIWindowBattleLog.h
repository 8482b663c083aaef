#pragma once

#include "ui/UIBaseWindow.h"

// The battle log window; it opens with whose log to show and the entries.
class UIWindowBattleLog : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowBattleLog";
    static constexpr const char* kTemplatePath = "UI/UIWindowBattleLog";
};
