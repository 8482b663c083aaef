#pragma once

#include "ui/UIBaseWindow.h"

// The day's quests and their rewards.
class UIWindowDailyQuest : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowDailyQuest";
    static constexpr const char* kTemplatePath = "UI/UIWindowDailyQuest";
};
