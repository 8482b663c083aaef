/*
 * Fills a popup with one season's reward rows when a flag record arrives. The flag picks the
 * current or the previous season from the user's rank data, the season's rows are copied into the
 * window, and the list is bound to that copy through RewardRows.
 */
#include "screens/progression/UIWindowRankRewardPopup.h"

#include "screens/progression/BoundList.h"
#include "screens/progression/UIScrollItemRankReward.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIBoolInfoData.h"

void UIWindowRankRewardPopup::SetInfo(std::unique_ptr<IUIInfoData> record) {
    if (const auto* flag = dynamic_cast<const UIBoolInfoData*>(record.get())) {
        mCurrentSeasonTab = flag->mboolVal;
        const RankTabData& data = UserManager::Instance().mRankTabData;
        // With the flag false the previous season's id is taken, and it decides both the title and
        // the rows.
        const std::int32_t season = mCurrentSeasonTab ? data.mSeasonID : data.mPrevSeasonID;
        if (seasonNumberText)
            seasonNumberText->SetText(GameCore::Utils::UIUtils::GetSeasonName(kSeasonNameText, season));
        const std::vector<RankRewardTable>* rows = GameTableManager::Instance().GetSeasonRewardList(season);
        lRankRewardTableList = rows ? std::optional(*rows) : std::nullopt;
        if (lRankRewardTableList && mRankListView) {
            FillBoundList<UIScrollItemRankReward>(
                *this, mListRefresh, *mRankListView, [this]() -> const auto& { return RewardRows(); },
                [](UIScrollItemRankReward& item, const RankRewardTable& reward) { item.SetInfo(reward); });
        }
    }
    // The base gets the record last, because the move ends this method's right to read through
    // `flag`.
    UIBaseWindow::SetInfo(std::move(record));
}

const std::vector<RankRewardTable>& UIWindowRankRewardPopup::RewardRows() const {
    // A shared empty vector, so a reference can be returned when the season has no rows.
    static const std::vector<RankRewardTable> kNone;
    return lRankRewardTableList ? *lRankRewardTableList : kNone;
}

bool UIWindowRankRewardPopup::OnKeyEscapeExcute() {
    Close();
    return true;
}
