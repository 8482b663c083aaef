/*
 * Fills one tier's row of a world reward day: icon and name come from the tier table, player count
 * and reward from the given data, and the reward's colour from both numbers together.
 */
#include "screens/progression/UIScrollItemWorldRewardHistory.h"

#include <string>

#include "shell/UIUtils.h"
#include "tables/GameTableManager.h"

void UIScrollItemWorldRewardHistory::SetInfo(const WorldTierRewardData& data) {
    mWorldTierRewardData = data;
    const TierTable* tier = GameTableManager::GetRow<TierTable>(data.tierIndex);
    // Without a tier row nothing is drawn, not even the count and reward.
    if (!tier)
        return;
    if (TierIcon)
        TierIcon->SetSpriteName(tier->icon);
    if (TierText)
        TierText->SetText(GameTableManager::GetText(tier->name));
    if (TierUserCountText)
        TierUserCountText->SetText(std::to_string(data.usercount));
    if (TierRewardText) {
        TierRewardText->SetText(GameCore::Utils::UIUtils::GetCountComma(data.reward));
        // A reward that no player of the tier took reads greyed.
        TierRewardText->SetColor(data.usercount < 1 && data.reward > 0 ? kUnclaimedRewardColor
                                                                       : kRewardColor);
    }
}
