#include "screens/progression/UIWindowDailyQuestBonus.h"

#include <algorithm>
#include <utility>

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
    mCurrentIndex = found == mTierIndex.end() ? -1 : static_cast<int>(found - mTierIndex.begin());
    if (!mTierListView)
        return;
    mTierListView->OnUpdateItem = [this](int index, engine::GameObject& row) { BindRow(index, row); };
    StartCoroutine(
        mListRefresh.Run(*mTierListView, static_cast<int>(mTierIndex.size()), nullptr, true, [this] {
            if (mTierListView && mCurrentIndex >= 0)
                mTierListView->SetFocus(mCurrentIndex, kFocusStrength, nullptr);
        }));
}

void UIWindowDailyQuestBonus::BindRow(int index, engine::GameObject& row) {
    auto* item = row.GetComponent<UIScrollItemDailyQuestBonus>();
    if (!item || index < 0 || index >= static_cast<int>(mTierIndex.size()))
        return;
    item->SetInfo(mTierIndex[static_cast<std::size_t>(index)], index == mCurrentIndex);
    row.SetActive(true);
}

bool UIWindowDailyQuestBonus::OnKeyEscapeExcute() {
    Close();
    return true;
}
