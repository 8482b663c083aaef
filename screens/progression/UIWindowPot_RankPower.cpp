/*
 * Collects the tier indices for the list, looks up the player's tier among them and scrolls there
 * after the fill. The row lambdas read members, so the point and the indices are set before the
 * list is filled.
 */
#include "screens/progression/UIWindowPot_RankPower.h"

#include <algorithm>

#include "screens/progression/BoundList.h"
#include "screens/progression/PotTiers.h"
#include "screens/progression/UIScrollItemTierPowerInfo.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

void UIWindowPot_RankPower::OnEnable() {
    mArenaPoint = UserManager::Instance().GetArenaPoint(true);
    mTierIndex.clear();
    for (const TierTable& tier : PotTiers::RankedTiers(false))
        mTierIndex.push_back(tier.index);

    // Several rows may cover the point; the list scrolls to the last of them in table order.
    std::int32_t playersTier = 0;
    bool found = false;
    if (const Table<TierTable>* table = GameTableManager::Instance().FindTable<TierTable>()) {
        for (const auto& [key, row] : *table) {
            // Rows whose wpMax is zero or less are passed over, so they can't become the player's
            // tier.
            if (row.wpMax > 0 && PotTiers::IsPlayersTier(row, mArenaPoint)) {
                playersTier = row.index;
                found = true;
            }
        }
    }
    // With indices 9, 8, 7 and player's tier 8 the position is 1. It is -1 when no row matched or
    // the list lacks that tier, and then nothing scrolls.
    const auto position = std::find(mTierIndex.begin(), mTierIndex.end(), playersTier);
    mCurrentIndex =
        found && position != mTierIndex.end() ? static_cast<int>(position - mTierIndex.begin()) : -1;

    if (!mTierListView)
        return;
    FillBoundList<UIScrollItemTierPowerInfo>(
        *this, mListRefresh, *mTierListView, [this]() -> const auto& { return mTierIndex; },
        [this](UIScrollItemTierPowerInfo& item, std::int32_t tier) { item.SetInfo(tier, mArenaPoint); },
        {.onFilled = [this] {
            if (mCurrentIndex >= 0 && mTierListView)
                mTierListView->SetFocus(mCurrentIndex, kFocusStrength, nullptr);
        }});
}
