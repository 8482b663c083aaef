/*
 * Builds the ranking window, the season reward popup and the rows of their lists in code, and
 * registers each builder under its template path. A builder puts the window or row component on
 * the root, then creates the children and stores pointers to the ones the component updates later.
 * The tabs share one handler and the page buttons another, and the look passed in tells which was
 * pressed; the four end buttons each call a handler of their own. Looks, backgrounds and rank
 * labels that share a place are all built and none is hidden here, so the components must choose
 * what shows.
 */
#include "screens/progression/RankWindowTemplates.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Grid.h"
#include "screens/progression/ProgressionTemplateParts.h"
#include "screens/progression/UIScrollItemRank.h"
#include "screens/progression/UIScrollItemRankReward.h"
#include "screens/progression/UIWindowRank.h"
#include "screens/progression/UIWindowRankRewardPopup.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;
using ProgressionTemplateParts::AddOnOffButton;
using ProgressionTemplateParts::OffLook;

constexpr std::int32_t kRankingTitleText = 1020030;
constexpr std::int32_t kSeasonRewardsTitleText = 1020031;
constexpr std::int32_t kRefreshText = 1020032;
constexpr std::int32_t kCurrentSeasonText = 1018005;
constexpr std::int32_t kPreviousSeasonText = 1018008;

// The first three places in gold, silver and bronze.
constexpr engine::Color kPlaceColors[UIScrollItemRank::kBackgroundCount] = {
    {1.0f, 0.84f, 0.3f, 1}, {0.82f, 0.84f, 0.88f, 1}, {0.86f, 0.6f, 0.36f, 1}, {0.93f, 0.94f, 0.97f, 1}};
constexpr engine::Color kOwnRowColor{0.2f, 0.45f, 0.9f, 1};

constexpr engine::Vector2 kRankRowSize{900, 96};
constexpr engine::Vector2 kRewardRowSize{700, 90};
constexpr engine::Vector2 kPageButtonSize{90, 80};
// Buttons are 90 wide, so neighbours keep a gap of 10. Between the inner edges of Prev and Next,
// at x -285 and 285, five pages fit with a span of 490; six would need 590.
constexpr float kPageButtonStep = 100;

void BuildRankRow(engine::GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kRankRowSize);
    auto& row = root.AddComponent<UIScrollItemRank>();
    // The plates lie on top of each other at full row size, tinted by index from gold at 0 to near
    // white at 3. Each is kept as an object so the row can show just one.
    for (int i = 0; i < UIScrollItemRank::kBackgroundCount; ++i) {
        auto& background = AddSprite(root, "BG" + std::to_string(i), "button", kRankRowSize);
        background.SetColor(kPlaceColors[i]);
        row.mRankBG[static_cast<std::size_t>(i)] = &background.GetGameObject();
    }
    auto& mine = AddSprite(root, "MyRank", "frame", kRankRowSize);
    mine.SetColor(kOwnRowColor);
    mine.SetDepth(2);
    row.mMyRank = &mine.GetGameObject();
    row.mRankNumber = &AddLabel(root, "RankNumber", {}, {-390, 0});
    row.mRankIcon = &AddSprite(root, "TierIcon", "badge", {64, 64}, {-290, 0});
    row.mRankNameText = &AddLabel(root, "TierName", {}, {-160, 0});
    row.mUserNameText = &AddLabel(root, "UserName", {}, {60, 0});
    row.mRankScoreText = &AddLabel(root, "Score", {}, {260, 0});
    row.mRewardCountText = &AddLabel(root, "Reward", {}, {380, 0});
}

void BuildRankRewardRow(engine::GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kRewardRowSize);
    auto& row = root.AddComponent<UIScrollItemRankReward>();
    // Head spans x -345 to -65 and body -55 to 345, which leaves a seam of 10 inside the 700 wide
    // row.
    row.mRankHeadBG = &AddSprite(root, "Head", "button", {280, 84}, {-205, 0});
    row.mRankBodyBG = &AddSprite(root, "Body", "button", {400, 84}, {145, 0});
    row.mRankNameText = &AddLabel(root, "RankName", {}, {-205, 0});
    row.mRewardCountText = &AddLabel(root, "Reward", {}, {145, 0});
    // The brackets' colours are dark: their captions read in white.
    row.mRankNameText->SetColor(engine::Color::White());
    row.mRewardCountText->SetColor(engine::Color::White());
}

// The two tabs share a width of 920, so each gets a step of 460: they stand at x -230 and 230, 440
// wide and 20 apart.
void BuildRankWindow(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowRank>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(kRankingTitleText), [&window] { window.OnClickClose(); },
             {1000, 1800});

    // By tab type: the previous season first.
    ProgressionTemplateParts::AddTabs<2>(
        root, window.lTabBtnList,
        {GameTableManager::GetText(kPreviousSeasonText), GameTableManager::GetText(kCurrentSeasonText)}, 660,
        920, [&window](const engine::GameObject* look) { window.onClickTab(look); });

    engine::GameObject& own = AddChild(root, "MyRank", {0, 520});
    AddSprite(own, "BG", "dialog", {900, 150});
    // The labels of each kind share one place, so only one rank label and one extra label can show
    // at a time without overlapping.
    for (int i = 0; i < UIWindowRank::kRankLabelCount; ++i) {
        window.rankText[static_cast<std::size_t>(i)] =
            &AddLabel(own, "Rank" + std::to_string(i), {}, {-390, 20});
        window.rankExtraText[static_cast<std::size_t>(i)] =
            &AddLabel(own, "RankExtra" + std::to_string(i), {}, {-320, 20});
    }
    window.userNameText = &AddLabel(own, "UserName", {}, {-340, -40});
    window.currentTierIcon = &AddSprite(own, "TierIcon", "badge", {96, 96}, {-120, 0});
    window.currentTierText = &AddLabel(own, "TierName", {}, {60, 25});
    window.currentTierPointText = &AddLabel(own, "TierPoint", {}, {60, -35});
    window.rewardCountText = &AddLabel(own, "RewardCount", {}, {330, 0});

    engine::ui::Label* label = nullptr;
    AddButton(root, "RewardInfo", &label, {-240, 390}, {420, 80}).GetOnClick().push_back([&window] {
        window.OnClickRewardInfo();
    });
    // Stored before the next AddButton call overwrites the pointer. No caption is set here; that
    // is left to the window through rewardBtnText.
    window.rewardBtnText = label;
    AddButton(root, "Refresh", &label, {330, 390}, {240, 80}).GetOnClick().push_back([&window] {
        window.OnClickRefresh();
    });
    label->SetText(GameTableManager::GetText(kRefreshText));
    window.mUpdateText = &AddLabel(root, "UpdateText", {}, {200, 320});

    window.mRankListView =
        &AddListView(window, root, "RankList", {920, 980}, UIScrollItemRank::kTemplatePath, {0, -210});
    // Kept as an object and placed at the list's centre, so the window can show it in place of an
    // empty list.
    window.mEmptyText =
        &AddLabel(root, "EmptyText", GameTableManager::GetText(UIWindowRank::kNothingToShowText), {0, -210})
             .GetGameObject();

    engine::GameObject& bar = AddChild(root, "PageBar", {0, -770});
    window.rankPageRoot = &bar;
    // The ends of the bar take no press while they are at their end, so no page outside the season is asked.
    const auto endButton = [&bar](std::string name, std::string caption, float x,
                                  std::function<void()> action) {
        // The inner lambda takes the action over by move, since it outlives this helper. The
        // helper itself is used only inside this builder, so it may capture bar by reference.
        return AddOnOffButton(
            bar, std::move(name), caption, {x, 0}, kPageButtonSize,
            [action = std::move(action)](const engine::GameObject*) { action(); }, OffLook::Inert);
    };
    window.firstRankPageBtn = endButton("First", "<<", -430, [&window] { window.OnClickFirstRankPage(); });
    window.prevRankPageBtn = endButton("Prev", "<", -330, [&window] { window.OnClickPrevRankPage(); });
    window.nextRankPageBtn = endButton("Next", ">", 330, [&window] { window.OnClickNextRankPage(); });
    window.lastRankPageBtn = endButton("Last", ">>", 430, [&window] { window.OnClickLastRankPage(); });
    engine::GameObject& pages = AddChild(bar, "Pages");
    auto& grid = pages.AddComponent<engine::ui::Grid>();
    grid.SetCellSize(kPageButtonStep, kPageButtonSize.y);
    // Hidden page holders take no cell, and with the centred pivot three shown pages stand at x
    // -100, 0 and 100.
    grid.SetHideInactive(true);
    grid.SetPivot(engine::ui::Pivot::Center);
    grid.SetMaxPerLine(0);
    window.pageGrid = &grid;
    for (int i = 0; i < UIWindowRank::kPageButtonCount; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i);
        engine::GameObject* holder = nullptr;
        // Each page runs the same callback, so the look it passes is what tells the pages apart.
        window.lRankPageBtnList[slot] = AddOnOffButton(
            pages, "Page" + std::to_string(i), {}, {}, kPageButtonSize,
            [&window](const engine::GameObject* look) { window.OnClickSelectPage(look); },
            OffLook::TakesPress, &holder);
        // The holder is the grid's direct child: hiding it takes the page out of the row, while
        // hiding one look would leave its cell in place.
        window.lRankPageBtnPanelList[slot] = holder;
    }
}

void BuildRankRewardPopup(engine::GameObject& root) {
    auto& popup = AddWindow<UIWindowRankRewardPopup>(root, SortingLayerType::Top);
    AddFrame(root, GameTableManager::GetText(kSeasonRewardsTitleText), [&popup] { popup.OnClickClose(); },
             {820, 1300});
    popup.seasonNumberText = &AddLabel(root, "SeasonNumber", {}, {0, 460});
    popup.mRankListView =
        &AddListView(popup, root, "RewardList", {720, 940}, UIScrollItemRankReward::kTemplatePath, {0, -110});
}

}  // namespace

void RegisterRankWindowTemplates() {
    using engine::Resources;
    // The row paths registered here are the ones the list views above were given, so dropping a
    // row's line would leave its list without a template.
    Resources::RegisterTemplate(UIWindowRank::kTemplatePath, &BuildRankWindow);
    Resources::RegisterTemplate(UIScrollItemRank::kTemplatePath, &BuildRankRow);
    Resources::RegisterTemplate(UIWindowRankRewardPopup::kTemplatePath, &BuildRankRewardPopup);
    Resources::RegisterTemplate(UIScrollItemRankReward::kTemplatePath, &BuildRankRewardRow);
}
