/*
 * Opens the pay variant of the common dialog with a ready-made title and gives access to its extra
 * confirm label; filling, answering and closing are inherited.
 */
#include "ui/UIWindowDialogPay.h"

#include "ui/UIManager.h"

UIWindowDialogPay* UIWindowDialogPay::Open(DialogButtonOptionType option, std::string title,
                                           std::string description, std::string subDescription,
                                           ClickCallback callback, int layerType, int orderType) {
    auto data = std::make_unique<UIWindowDialogPayData>();
    data->mButtonOption = option;
    data->mTitleString = std::move(title);
    data->mDescriptionString = std::move(description);
    data->mSubDescriptionString = std::move(subDescription);
    data->mCallBack = std::move(callback);
    // This opener creates another window class and so bypasses OpenData, which means the
    // destroy-on-close flag must be set here too.
    data->mCloseDestory = layerType == static_cast<int>(SortingLayerType::Top);
    return UIManager::Instance().OpenModelessWindow<UIWindowDialogPay>(std::move(data), layerType, orderType);
}

// The inherited SetInfo leaves this label alone, so a reused dialog keeps its old text until this
// is called.
void UIWindowDialogPay::SetButtonComfirmSubText(std::string text) {
    if (engine::ui::Label* label = mSubComfirmText.Get())
        label->SetText(std::move(text));
}

std::string UIWindowDialogPay::GetButtonComfirmSubText() const {
    return mSubComfirmText ? mSubComfirmText->GetText() : std::string{};
}
