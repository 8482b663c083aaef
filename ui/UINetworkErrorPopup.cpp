/*
 * Opens the network error popup and fills it from text ids. OpenModal refuses a second popup and
 * otherwise goes through Open, which creates the window and passes everything to SetData.
 */
#include "ui/UINetworkErrorPopup.h"

#include <utility>

#include "foundation/Text.h"
#include "tables/GameTableManager.h"
#include "ui/UIManager.h"

// When a popup is already found, the new callback is dropped without being run, so a caller that
// must go on has to check for null.
UINetworkErrorPopup* UINetworkErrorPopup::OpenModal(int32_t title, int32_t descripition, int32_t buttonName,
                                                    std::function<void()> callBack) {
    if (UIManager::Instance().FindUIWindow<UINetworkErrorPopup>(true))
        return nullptr;
    return Open(title, descripition, buttonName, std::move(callBack), kNoErrorNumber);
}

// Makes no check for a popup already showing; that is left to OpenModal.
UINetworkErrorPopup* UINetworkErrorPopup::Open(int32_t title, int32_t descripition, int32_t buttonName,
                                               std::function<void()> callBack, int32_t errNum) {
    auto* popup = UIManager::Instance().OpenModalWindow<UINetworkErrorPopup>();
    if (popup)
        popup->SetData(title, descripition, buttonName, std::move(callBack), errNum);
    return popup;
}

void UINetworkErrorPopup::SetLabels(engine::ui::Label* title, engine::ui::Label* description,
                                    engine::ui::Label* buttonName) {
    mTitle = title;
    mDescription = description;
    mButtonName = buttonName;
}

// The texts are kept as well as put on the labels, so the getters work even when a label is
// missing.
void UINetworkErrorPopup::SetData(int32_t title, int32_t descripition, int32_t buttonName,
                                  std::function<void()> callBack, int32_t errNum) {
    mTitleText = GameTableManager::GetText(title);
    mDescriptionText = GameTableManager::GetText(descripition);
    // Zero counts as an error number, and any negative value shows none. A description "Failed"
    // with number 504 becomes "Failed[504]".
    if (errNum >= 0)
        mDescriptionText = GameCore::Utils::Text::Format("{0}[{1}]", mDescriptionText, errNum);
    mButtonNameText = GameTableManager::GetText(buttonName);
    mDescriptionTextId = descripition;
    mErrorNumber = errNum;
    if (engine::ui::Label* label = mTitle.Get())
        label->SetText(mTitleText);
    if (engine::ui::Label* label = mDescription.Get())
        label->SetText(mDescriptionText);
    if (engine::ui::Label* label = mButtonName.Get())
        label->SetText(mButtonNameText);
    SetCloseCallback(std::move(callBack));
}

// Closes the same way as the button does, and returns true to report the key as handled.
bool UINetworkErrorPopup::OnKeyEscapeExcute() {
    Close();
    return true;
}
