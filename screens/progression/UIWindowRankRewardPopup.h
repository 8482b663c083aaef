#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "tables/RankRewardTable.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// The rank brackets of one season with their rewards, over the ranking window.
class UIWindowRankRewardPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowRankRewardPopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowRankRewardPopup";
    static constexpr std::int32_t kSeasonNameText = 1020002;

    // A flag record chooses the season (true: the current one); any other record only reaches the base.
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }
    void OnClickClose() { Close(); }

    int GetRewardCount() const {
        return lRankRewardTableList ? static_cast<int>(lRankRewardTableList->size()) : 0;
    }

    engine::Ref<engine::ui::Label> seasonNumberText;
    engine::Ref<UIListView> mRankListView;

private:
    // The copied rows; none for a season without them.
    const std::vector<RankRewardTable>& RewardRows() const;

    bool mCurrentSeasonTab = true;
    // A copy of the season's rows, so a table reload under the open popup leaves it whole; none for a season
    // without rows.
    std::optional<std::vector<RankRewardTable>> lRankRewardTableList;
    UIListRefresh mListRefresh;
};
