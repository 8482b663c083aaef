#pragma once

#include "ui/UIBaseWindow.h"

// The settings popup over a battle, whose own part is the escape button that gives the battle up after a
// confirmation. The back key closes it.
class UIWindowStageSettingPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowStageSettingPopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowStageSettingPopup";
    static constexpr int32_t kEscapeConfirmText = 1017004;

    void onClickGameEscape();
    void OnEscape();
    void OnClickClose() { Close(); }
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    // Closes the open popup, if any.
    static void CloseOpen();
};
