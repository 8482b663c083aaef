/*
 * Looks up a tier by index and writes its icon, name, lowest point and daily reward rate, marking
 * the row if PotTiers matches the tier to the given score.
 */
#include "screens/progression/UIScrollItemTierPowerInfo.h"

#include <string>

#include "foundation/Text.h"
#include "screens/progression/PotTiers.h"
#include "tables/GameTableManager.h"

void UIScrollItemTierPowerInfo::SetInfo(std::int32_t tierIndex, std::int32_t currentArenaScore) {
    mTierIndex = tierIndex;
    mCurrentArenaScore = currentArenaScore;
    const TierTable* tier = GameTableManager::GetRow<TierTable>(tierIndex);
    // An unknown index leaves the widgets as they were.
    if (!tier)
        return;
    if (mRankIcon)
        mRankIcon->SetSpriteName(tier->icon);
    if (mRankName)
        mRankName->SetText(GameTableManager::GetText(tier->name));
    // Only the lower bound is shown, so a wpMin of 1200 reads "1200~".
    if (mBPText)
        mBPText->SetText(GameCore::Utils::Text::Format("{0}~", tier->wpMin));
    if (mRankPowerText)
        mRankPowerText->SetText(std::to_string(tier->dailyRewardRate));
    if (mSelectPanel)
        mSelectPanel->SetActive(PotTiers::IsPlayersTier(*tier, currentArenaScore));
}
