/*
 * Builds the list of tier indexes from the tier table, highest first, and finds the player's own
 * tier in it. The list view is then filled with one item per tier, the player's marked, and
 * scrolled to that item. Each SetInfo rebuilds everything, so a change of tier shows at the next
 * opening.
 */
#include "screens/progression/UIWindowDailyQuestBonus.h"

#include <algorithm>
#include <utility>

#include "screens/progression/BoundList.h"
#include "screens/progression/UIScrollItemDailyQuestBonus.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

void UIWindowDailyQuestBonus::SetInfo(std::unique_ptr<IUIInfoData> data) {
    UIBaseWindow::SetInfo(std::move(data));
    MakeList();
}

void UIWindowDailyQuestBonus::MakeList() {
    mTierIndex.clear();
    const GameTableManager& tables = GameTableManager::Instance();
    if (const Table<TierTable>* tiers = tables.FindTable<TierTable>()) {
        for (const auto& [index, tier] : *tiers)
            mTierIndex.push_back(tier.index);
    }
    std::sort(mTierIndex.begin(), mTierIndex.end(), std::greater<>());
    const std::optional<TierTable> own =
        tables.GetCurrentTierTableByPoint(UserManager::Instance().GetArenaPoint(true));
    const auto found = own ? std::find(mTierIndex.begin(), mTierIndex.end(), own->index) : mTierIndex.end();
    // Turns the iterator into a list position: with indexes 5, 4, 3, 2, 1 and an own tier of 4,
    // the result is 1. A missing tier gives -1, which matches no item.
    mCurrentIndex = found == mTierIndex.end() ? -1 : static_cast<int>(found - mTierIndex.begin());
    if (!mTierListView)
        return;
    FillBoundList<UIScrollItemDailyQuestBonus>(
        *this, mListRefresh, *mTierListView, [this]() -> const auto& { return mTierIndex; },
        [this](UIScrollItemDailyQuestBonus& item, std::int32_t tier, int index) {
            item.SetInfo(tier, index == mCurrentIndex);
        },
        {.isReset = true, .onFilled = [this] {
             // Focusing waits for the fill to finish, as the target item must be in the list
             // first; -1 skips it.
             if (mTierListView && mCurrentIndex >= 0)
                 mTierListView->SetFocus(mCurrentIndex, kFocusStrength, nullptr);
         }});
}

bool UIWindowDailyQuestBonus::OnKeyEscapeExcute() {
    Close();
    return true;
}
