/*
 * Shows one reward from a record copied into the window. SetInfo stores or clears that copy and
 * then draws; DrawUI closes the window when there is no copy or the item table does not know the
 * item.
 */
#include "screens/progression/UIWindowRewardPopup.h"

#include <utility>

#include "shell/UIUtils.h"
#include "tables/GameTableManager.h"

void UIWindowRewardPopup::SetInfo(std::unique_ptr<IUIInfoData> data) {
    if (const auto* reward = dynamic_cast<const UIRewardInventoryPopUpData*>(data.get()))
        mRewardPopupData = *reward;
    else
        mRewardPopupData.reset();
    // The reward is already copied, so moving the record away does not affect DrawUI.
    UIBaseWindow::SetInfo(std::move(data));
    DrawUI();
}

void UIWindowRewardPopup::DrawUI() {
    if (!mRewardPopupData) {
        Close();
        return;
    }
    const std::optional<ItemTable> item =
        GameTableManager::Instance().GetItemTable(mRewardPopupData->mReward.mIndex);
    if (!item) {
        Close();
        return;
    }
    if (mItemIcon) {
        mItemIcon->SetSpriteName(item->icon);
        mItemIcon->GetGameObject().SetActive(true);
    }
    if (mItemCount)
        mItemCount->SetText(GameCore::Utils::UIUtils::GetCountComma(mRewardPopupData->mReward.mCount));
    if (mDescText)
        mDescText->SetText(GameTableManager::GetText(mRewardPopupData->mDescKey));
}

bool UIWindowRewardPopup::OnKeyEscapeExcute() {
    Close();
    return true;
}
