#include "ui/UINetworkErrorPopup.h"

#include <utility>

#include "tables/GameTableManager.h"
#include "ui/UIManager.h"

UINetworkErrorPopup* UINetworkErrorPopup::Open(int32_t title, int32_t descripition, int32_t buttonName,
                                               std::function<void()> callBack, int32_t errNum) {
    auto* popup = UIManager::Instance().OpenModalWindow<UINetworkErrorPopup>();
    popup->mTitle = GameTableManager::GetText(title);
    popup->mDescription = GameTableManager::GetText(descripition);
    popup->mButtonName = GameTableManager::GetText(buttonName);
    popup->mDescriptionTextId = descripition;
    popup->mErrorNumber = errNum;
    popup->mCallBack = std::move(callBack);
    return popup;
}

void UINetworkErrorPopup::OnClickConfirm() {
    std::function<void()> callBack = std::move(mCallBack);
    mCallBack = nullptr;
    Close();
    if (callBack)
        callBack();
}
