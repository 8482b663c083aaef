#pragma once

#include <string>

#include "ui/UIWindowDialogCommon.h"

struct UIWindowDialogPayData : UIWindowDialogCommonData {};

// The common dialog with a second label under the confirm button, for a paid action whose price the
// caller puts on the confirm button.
class UIWindowDialogPay : public UIWindowDialogCommon {
public:
    static constexpr const char* kWindowName = "UIWindowDialogPay";
    static constexpr const char* kTemplatePath = "UI/UIWindowDialogPay";

    static UIWindowDialogPay* Open(DialogButtonOptionType option, std::string title, std::string description,
                                   std::string subDescription, ClickCallback callback, int layerType = -1,
                                   int orderType = -1);

    void SetSubConfirmLabel(engine::ui::Label* label) { mSubComfirmText = label; }
    void SetButtonComfirmSubText(std::string text);
    std::string GetButtonComfirmSubText() const;

private:
    engine::Ref<engine::ui::Label> mSubComfirmText;
};
