#include "ui/UIWindowDialogCommon.h"

#include <utility>

#include "ui/UIManager.h"

UIWindowDialogCommon* UIWindowDialogCommon::Open(DialogButtonOptionType buttonOption, std::string description,
                                                 ClickCallback callback, int layerType, int orderType) {
    UIWindowDialogCommon* dialog =
        UIManager::Instance().OpenModelessWindow<UIWindowDialogCommon>(nullptr, layerType, orderType);
    dialog->mButtonOption = buttonOption;
    dialog->mDescription = std::move(description);
    dialog->mCallback = std::move(callback);
    return dialog;
}

void UIWindowDialogCommon::OnClickButton(DialogButtonClickType clickType) {
    ClickCallback callback = std::move(mCallback);
    mCallback = nullptr;
    Close();
    if (callback)
        callback(clickType);
}
