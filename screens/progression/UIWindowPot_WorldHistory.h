/*
 * Keeps a page number into the shared day list and a sorted copy of that day's tier rows. OnEnable
 * and the two arrow handlers change the number, then redraw through DrawUI.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "net/WorldRewardHistoryData.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// The pot's world history: one past day at a time, newest first, with each tier's players and reward.
class UIWindowPot_WorldHistory : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnClickPrev();
    void OnClickNext();
    int GetCurrentPage() const { return currentPage; }

    engine::Ref<UIListView> mTierListView;
    engine::Ref<engine::ui::Label> mPotAmountText;
    engine::Ref<engine::GameObject> mPrevArrow;
    engine::Ref<engine::GameObject> mNextArrow;
    engine::Ref<engine::ui::Label> mPrevDateText;
    engine::Ref<engine::ui::Label> mCurrentDateText;
    engine::Ref<engine::ui::Label> mNextDateText;
    engine::Ref<engine::GameObject> mEmptyLable;

private:
    void DrawUI();

    // Index into worldRewardHistoryList; -1 after the page was enabled without any history.
    int currentPage = 0;
    // A member and not a local, because the row source given to the list refers to it.
    std::vector<WorldTierRewardData> mTierRewardList;
    UIListRefresh mListRefresh;
};
