/*
 * Redraws the page from UserManager's pot data whenever it is enabled. DrawUI fills the world
 * figures, pairs graph bars with tiers by position and turns the player's point into a tier. It
 * then hands the same point to DrawStanding, which picks one of two panels from the player's rank,
 * main mission and tier reward rate. Widgets that are not bound are skipped one by one.
 */
#include "screens/progression/UIWindowPot_Reward.h"

#include <string>

#include "foundation/Text.h"
#include "screens/progression/PotTiers.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

namespace {
using GameCore::Utils::Text;
using GameCore::Utils::UIUtils;

// Turns one panel on and the other off in the same step, so a standing replaces the one drawn
// before it. Either reference may be empty.
void ShowOne(const engine::Ref<engine::GameObject>& shown, const engine::Ref<engine::GameObject>& hidden) {
    if (shown)
        shown->SetActive(true);
    if (hidden)
        hidden->SetActive(false);
}
}  // namespace

void UIWindowPot_Reward::OnEnable() {
    DrawUI();
}

void UIWindowPot_Reward::DrawUI() {
    const PotTabData& pot = UserManager::Instance().mPotTabData;
    if (worldPowerText)
        worldPowerText->SetText(UIUtils::GetCountComma(pot.totalWorldPower));
    if (worldCommanderText)
        worldCommanderText->SetText(
            Text::Format(GameTableManager::GetText(kCommandersText), pot.totalUserCount));
    if (calculationCountText)
        calculationCountText->SetText(std::to_string(pot.estimatedReward));

    // Cleared first because DrawUI can run again, and the indices would otherwise pile up.
    mTierIndex.clear();
    for (const TierTable& tier : PotTiers::RankedTiers(true))
        mTierIndex.push_back(tier.index);
    // The template holds more bars than a table may have tiers: a bar without a tier is not shown.
    for (std::size_t i = 0; i < lRewardGraphItemList.size(); ++i) {
        // An empty entry still uses up its position, so later bars keep their tiers. With 3 tiers
        // and 5 bars, bars 0 to 2 are drawn and bars 3 and 4 are hidden.
        UIPot_TierRewardGraph_Item* bar = lRewardGraphItemList[i].Get();
        if (!bar)
            continue;
        bar->GetGameObject().SetActive(i < mTierIndex.size());
        if (i < mTierIndex.size())
            bar->SetInfo(mTierIndex[i]);
    }

    const std::int32_t point = PotTiers::PlayerPoint(pot);
    // When no tier covers the point, the icon and name keep what they showed before.
    if (const std::optional<TierTable> best =
            GameTableManager::Instance().GetCurrentTierTableByPoint(point)) {
        if (bestTierIcon)
            bestTierIcon->SetSpriteName(best->icon);
        if (bestTierText)
            bestTierText->SetText(GameTableManager::GetText(best->name));
    }
    DrawStanding(point);
}

// The first case that applies ends the method. An unranked player who also has the main mission
// open therefore sees the unranked text.
void UIWindowPot_Reward::DrawStanding(std::int32_t point) {
    const UserManager& user = UserManager::Instance();
    const PotTabData& pot = user.mPotTabData;
    if (user.checkArenaUnRank()) {
        ShowOne(notcompletedPanel, completedPanel);
        const std::optional<FEConfiguration>& conf = GameTableManager::Instance().ContentsConf();
        // The text gets the games still to play: with 10 required and 4 played it receives 6.
        const std::int32_t startGames = conf ? conf->seasonStartGames : 0;
        if (notcompletedText)
            notcompletedText->SetText(Text::Format(GameTableManager::GetText(kUnrankedText),
                                                   startGames - user.GetCurrentSeasonPlayCount()));
        return;
    }
    if (!pot.completeMainMission) {
        ShowOne(notcompletedPanel, completedPanel);
        if (notcompletedText)
            notcompletedText->SetText(GameTableManager::GetText(kMainMissionText));
        return;
    }
    // With the main mission done the standing reads the best tier's reward rate; without a tier row there
    // the panel has nothing to say and stays as it was.
    const std::optional<TierTable> best = GameTableManager::Instance().GetCurrentTierTableByPoint(point);
    if (!best)
        return;
    if (best->dailyRewardRate > 0) {
        ShowOne(completedPanel, notcompletedPanel);
        if (completedMyPowerText)
            completedMyPowerText->SetText(std::to_string(pot.myTotalPower));
        if (completedSubPowerText)
            completedSubPowerText->SetText(
                Text::Format(GameTableManager::GetText(kBonusText), std::to_string(pot.myTotalPowerBonus)));
        return;
    }
    ShowOne(notcompletedPanel, completedPanel);
    if (notcompletedText)
        notcompletedText->SetText(std::to_string(best->dailyRewardRate));
}
