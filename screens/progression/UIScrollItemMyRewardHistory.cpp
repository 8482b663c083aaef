/*
 * Shows one day of the player's pot reward history and requests that day's details on a click.
 */
#include "screens/progression/UIScrollItemMyRewardHistory.h"

#include "net/WebManager.h"
#include "screens/progression/WindowReply.h"
#include "shell/UIUtils.h"
#include "tables/GameTableManager.h"

using GameCore::Utils::UIUtils;

void UIScrollItemMyRewardHistory::SetInfo(const MyPotRewardHistoryData& data) {
    // The whole record is copied because the click needs its date long after SetInfo has returned.
    mMyPotRewardHistoryData = data;
    if (dataText)
        dataText->SetText(UIUtils::GetStrDateFromIntDate(data.date));
    if (myPowerText)
        myPowerText->SetText(UIUtils::GetCountComma(data.power));
    if (rewardText)
        rewardText->SetText(UIUtils::GetCountComma(data.rewardAmount));
    // A day without a known best tier leaves the icon's sprite unchanged.
    if (const TierTable* tier = GameTableManager::GetRow<TierTable>(data.bestTierIndex); tier && TierIcon)
        TierIcon->SetSpriteName(tier->icon);
    // Each icon answers to its own state, so a reward in neither state shows neither icon.
    if (remainendIcon)
        remainendIcon->SetActive(data.receive == kWaitingInMailbox);
    if (deleteIcon)
        deleteIcon->SetActive(data.receive == kDeleted);
}

void UIScrollItemMyRewardHistory::OnClickDetailData() {
    if (!WebManager::IsInstance())
        return;
    // The reply opens the detail popup; a refusal only needs telling.
    WebManager::Instance()->RequestGetPotRewardHistoryDetailData(
        mMyPotRewardHistoryData.date, WindowReply<UIScrollItemMyRewardHistory>(*this, nullptr));
}
