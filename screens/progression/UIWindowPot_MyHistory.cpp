#include "screens/progression/UIWindowPot_MyHistory.h"

#include "screens/progression/UIScrollItemMyRewardHistory.h"
#include "shell/UserManager.h"

void UIWindowPot_MyHistory::OnEnable() {
    mMyPotRewardList = UserManager::Instance().mPotTabData.myPotRewardHistoryList;
    if (mEmptyLable)
        mEmptyLable->SetActive(mMyPotRewardList.empty());
    if (!mTierListView)
        return;
    mTierListView->OnUpdateItem = [this](int index, engine::GameObject& row) { BindRow(index, row); };
    StartCoroutine(
        mListRefresh.Run(*mTierListView, static_cast<int>(mMyPotRewardList.size()), nullptr, false));
}

void UIWindowPot_MyHistory::BindRow(int index, engine::GameObject& row) {
    auto* item = row.GetComponent<UIScrollItemMyRewardHistory>();
    if (!item || index < 0 || index >= static_cast<int>(mMyPotRewardList.size()))
        return;
    item->SetInfo(mMyPotRewardList[static_cast<std::size_t>(index)]);
}
