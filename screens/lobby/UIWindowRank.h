#pragma once

#include "ui/UIBaseWindow.h"

// The rankings of this season and the last.
class UIWindowRank : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowRank";
    static constexpr const char* kTemplatePath = "UI/UIWindowRank";
};
