#pragma once

#include "ui/UIBaseWindow.h"

// The notice board the lobby shows on the first visit of the day.
class UIWindowNoticePopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowNoticePopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowNoticePopup";
};
