/*
 * Gives the achievement window its name and template path; UIBaseWindow supplies its behaviour.
 */
#pragma once

#include "ui/UIBaseWindow.h"

// The achievements and their rewards.
class UIWindowAchievement : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowAchievement";
    static constexpr const char* kTemplatePath = "UI/UIWindowAchievement";
};
