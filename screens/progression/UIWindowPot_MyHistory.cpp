/*
 * Fills the list of reward days whenever the page is enabled, from a copy of the records in
 * UserManager. The empty label is set before the list view is tested, so it works without one.
 */
#include "screens/progression/UIWindowPot_MyHistory.h"

#include "screens/progression/BoundList.h"
#include "screens/progression/UIScrollItemMyRewardHistory.h"
#include "shell/UserManager.h"

void UIWindowPot_MyHistory::OnEnable() {
    mMyPotRewardList = UserManager::Instance().mPotTabData.myPotRewardHistoryList;
    if (mEmptyLable)
        mEmptyLable->SetActive(mMyPotRewardList.empty());
    if (!mTierListView)
        return;
    FillBoundList<UIScrollItemMyRewardHistory>(
        *this, mListRefresh, *mTierListView, [this]() -> const auto& { return mMyPotRewardList; },
        [](UIScrollItemMyRewardHistory& item, const MyPotRewardHistoryData& history) {
            item.SetInfo(history);
        });
}
