#include "screens/progression/UIWindowRankRewardPopup.h"

#include "screens/progression/UIScrollItemRankReward.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIBoolInfoData.h"

void UIWindowRankRewardPopup::SetInfo(std::unique_ptr<IUIInfoData> record) {
    if (const auto* flag = dynamic_cast<const UIBoolInfoData*>(record.get())) {
        mCurrentSeasonTab = flag->mboolVal;
        const RankTabData& data = UserManager::Instance().mRankTabData;
        const std::int32_t season = mCurrentSeasonTab ? data.mSeasonID : data.mPrevSeasonID;
        if (seasonNumberText)
            seasonNumberText->SetText(GameCore::Utils::UIUtils::GetSeasonName(kSeasonNameText, season));
        const std::vector<RankRewardTable>* rows = GameTableManager::Instance().GetSeasonRewardList(season);
        lRankRewardTableList = rows ? std::optional(*rows) : std::nullopt;
        if (lRankRewardTableList && mRankListView) {
            mRankListView->OnUpdateItem = [this](int index, engine::GameObject& row) { BindRow(index, row); };
            StartCoroutine(mListRefresh.Run(*mRankListView, static_cast<int>(lRankRewardTableList->size()),
                                            nullptr, false));
        }
    }
    UIBaseWindow::SetInfo(std::move(record));
}

bool UIWindowRankRewardPopup::OnKeyEscapeExcute() {
    Close();
    return true;
}

void UIWindowRankRewardPopup::BindRow(int index, engine::GameObject& row) {
    auto* item = row.GetComponent<UIScrollItemRankReward>();
    if (!item || !lRankRewardTableList || index < 0 ||
        index >= static_cast<int>(lRankRewardTableList->size()))
        return;
    item->SetInfo((*lRankRewardTableList)[static_cast<std::size_t>(index)]);
}
