#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "net/RankTabData.h"
#include "screens/progression/UIScrollItemRank.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"
#include "ui/UIOnOff.h"

// The arena ranking of the current and the previous season: the player's own place, tier and reward, and
// the ranked players a page of a hundred at a time under a bar of five page buttons and four end buttons.
// The pages live in the player's rank record; the window reads it each time it draws.
class UIWindowRank : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowRank";
    static constexpr const char* kTemplatePath = "UI/UIWindowRank";
    static constexpr int kRankLabelCount = 6;  // unranked, first, second, third, up to 100, beyond
    static constexpr int kPageButtonCount = 5;
    static constexpr std::int32_t kUpdateText = 1020019;
    static constexpr std::int32_t kSeasonNameText = 1020002;
    static constexpr std::int32_t kNothingToShowText = 1020029;
    static constexpr float kNothingToShowSeconds = 1;

    // The number on the first of the five page buttons while `page` is shown: 1..5, 6..10 and so on.
    static int FirstPageNumber(int page);

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void OnEnable() override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    // Actions of the template's buttons; the clicked look is passed where several buttons share one.
    void onClickTab(const engine::GameObject* sObject);
    void OnClickSelectPage(const engine::GameObject* sObject);
    void OnClickFirstRankPage();
    void OnClickPrevRankPage();
    void OnClickNextRankPage();
    void OnClickLastRankPage();
    void OnClickRewardInfo();
    void OnClickRefresh();
    void OnClickClose();

    RankTabType GetSelectTab() const { return mSelectTabType; }

    std::array<engine::Ref<engine::ui::Label>, kRankLabelCount> rankText;
    std::array<engine::Ref<engine::ui::Label>, kRankLabelCount> rankExtraText;
    engine::Ref<engine::ui::Label> userNameText;
    engine::Ref<engine::ui::AtlasSprite> currentTierIcon;
    engine::Ref<engine::ui::Label> currentTierText;
    engine::Ref<engine::ui::Label> currentTierPointText;
    engine::Ref<engine::ui::Label> rewardCountText;
    engine::Ref<engine::ui::Label> rewardBtnText;
    engine::Ref<UIListView> mRankListView;
    engine::Ref<engine::GameObject> mEmptyText;
    engine::Ref<engine::ui::Label> mUpdateText;
    std::array<UIOnOff, 2> lTabBtnList;  // by RankTabType
    engine::Ref<engine::ui::Grid> pageGrid;
    std::array<UIOnOffLabel, kPageButtonCount> lRankPageBtnList;
    std::array<engine::Ref<engine::GameObject>, kPageButtonCount> lRankPageBtnPanelList;
    UIOnOff firstRankPageBtn;  // on: usable, off: at its end
    UIOnOff prevRankPageBtn;
    UIOnOff nextRankPageBtn;
    UIOnOff lastRankPageBtn;
    engine::Ref<engine::GameObject> rankPageRoot;

private:
    static RankTabData& Data();
    bool IsCurrentSeason() const { return mSelectTabType == RankTabType::CurrentSeason; }
    const std::vector<RankData>& ShownRanks() const;
    int ShownPage() const;
    int LastPage() const;

    void Select(RankTabType tab);
    void DrawUI();
    void DrawRewardInfo();
    void DrawRankInfo();
    void DrawRankPage();
    void sendPacketSelectPage(bool bCurrentSeason, int nPage);
    // A new page: the window and its list drawn again.
    void Redraw();
    void ListReset();

    bool mUnRank = true;
    std::int32_t mArenaPoint = 0;
    RankTabType mSelectTabType = RankTabType::CurrentSeason;
    UIListRefresh mListRefresh;
};
