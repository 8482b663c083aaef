#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "ui/IUIInfoData.h"
#include "ui/UIBaseDialogWindow.h"

struct UIWindowDialogCommonData : IUIInfoData {
    DialogButtonOptionType mButtonOption = DialogButtonOptionType::None;
    std::string mTitleString;
    std::string mDescriptionString;
    std::string mSubDescriptionString;
    std::function<void(DialogButtonClickType)> mCallBack;
    bool mCloseDestory = false;
};

// The message dialog: a title, a description, an optional sub-description and the standard buttons. It
// answers Confirm or Cancel through one callback, which runs before the dialog closes. It opens
// modelessly, so dialogs stack; one on the top layer is destroyed when it closes.
class UIWindowDialogCommon : public UIBaseDialogWindow {
public:
    static constexpr const char* kWindowName = "UIWindowDialogCommon";
    static constexpr const char* kTemplatePath = "UI/UIWindowDialogCommon";
    static constexpr int32_t kDefaultTitleText = 100000099;
    static constexpr int32_t kResendText = 100000094;
    using ClickCallback = std::function<void(DialogButtonClickType)>;

    static UIWindowDialogCommon* Open(DialogButtonOptionType option, std::string description,
                                      ClickCallback callback, int layerType = -1, int orderType = -1);
    static UIWindowDialogCommon* Open(DialogButtonOptionType option, int32_t descriptionId,
                                      ClickCallback callback, int layerType = -1, int orderType = -1);
    static UIWindowDialogCommon* Open(DialogButtonOptionType option, std::string description,
                                      std::string subDescription, ClickCallback callback, int layerType = -1,
                                      int orderType = -1);
    static UIWindowDialogCommon* OpenCustomTitle(DialogButtonOptionType option, int32_t titleId,
                                                 int32_t descriptionId, int32_t subDescriptionId,
                                                 ClickCallback callback, int layerType = -1,
                                                 int orderType = -1);
    // On the top layer, front band.
    static UIWindowDialogCommon* SystemMessageOpen(DialogButtonOptionType option, int32_t descriptionId,
                                                   ClickCallback callback);
    static UIWindowDialogCommon* SystemMessageOpen(DialogButtonOptionType option, std::string description,
                                                   ClickCallback callback);

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void OnConfirmClick() override;
    void OnClose() override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    // Keeps the dialog open, its callback set, after a Confirm or a Cancel answer; each open clears both.
    void SetDontClose(bool confirm, bool cancel);
    // The description is the network resend message.
    bool IsResendPopup() const;

    void SetLabels(engine::ui::Label* title, engine::ui::Label* description,
                   engine::ui::Label* subDescription);
    DialogButtonOptionType GetButtonOption() const { return mButtonOption; }
    std::string GetTitle() const;
    std::string GetDescription() const;
    std::string GetSubDescription() const;
    bool IsSubDescriptionShown() const;

private:
    static UIWindowDialogCommon* OpenData(std::unique_ptr<UIWindowDialogCommonData> data, int layerType,
                                          int orderType);
    void Answer(DialogButtonClickType answer, bool dontClose);

    engine::Ref<engine::ui::Label> mTitle;
    engine::Ref<engine::ui::Label> mDescription;
    engine::Ref<engine::ui::Label> mSubDescription;
    bool mDontCloseConfirm = false;
    bool mDontCloseCancel = false;
    DialogButtonOptionType mButtonOption = DialogButtonOptionType::None;
    ClickCallback mCallBack;
};
