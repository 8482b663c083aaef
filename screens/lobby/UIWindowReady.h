#pragma once

#include "ui/UIBaseWindow.h"

// The battle-ready window: stage and deck choice before a battle. It opens with the change to the battle
// scene as its one action.
class UIWindowReady : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowReady";
    static constexpr const char* kTemplatePath = "UI/UIWindowReady";
};
