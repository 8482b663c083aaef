#include "screens/progression/UIWindowPot_RankPower.h"

#include <algorithm>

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
            if (row.wpMax > 0 && PotTiers::IsPlayersTier(row, mArenaPoint)) {
                playersTier = row.index;
                found = true;
            }
        }
    }
    const auto position = std::find(mTierIndex.begin(), mTierIndex.end(), playersTier);
    mCurrentIndex =
        found && position != mTierIndex.end() ? static_cast<int>(position - mTierIndex.begin()) : -1;

    if (!mTierListView)
        return;
    mTierListView->OnUpdateItem = [this](int index, engine::GameObject& row) { BindRow(index, row); };
    StartCoroutine(
        mListRefresh.Run(*mTierListView, static_cast<int>(mTierIndex.size()), nullptr, false, [this] {
            if (mCurrentIndex >= 0 && mTierListView)
                mTierListView->SetFocus(mCurrentIndex, kFocusStrength, nullptr);
        }));
}

void UIWindowPot_RankPower::BindRow(int index, engine::GameObject& row) {
    auto* item = row.GetComponent<UIScrollItemTierPowerInfo>();
    if (!item || index < 0 || index >= static_cast<int>(mTierIndex.size()))
        return;
    item->SetInfo(mTierIndex[static_cast<std::size_t>(index)], mArenaPoint);
}
