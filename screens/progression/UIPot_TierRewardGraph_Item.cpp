/*
 * Draws one bar of the graph from its tier row and the player's pot data. The slider and icon are
 * filled for whichever tier is given; a bar that is not the player's then takes its plain colour
 * and stops, while the player's own goes on to the mark, the text and a colour that depends on the
 * main mission.
 */
#include "screens/progression/UIPot_TierRewardGraph_Item.h"

#include "foundation/Text.h"
#include "screens/progression/PotTiers.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

void UIPot_TierRewardGraph_Item::SetInfo(std::int32_t tierIndex) {
    const PotTabData& pot = UserManager::Instance().mPotTabData;
    mTierIndex = tierIndex;
    mArenaScore = PotTiers::PlayerPoint(pot);
    mCompletedMainMission = pot.completeMainMission;
    const TierTable* tier = GameTableManager::GetRow<TierTable>(tierIndex);
    // An unknown tier leaves the widgets as they were last drawn.
    if (!tier)
        return;
    if (rewardSlider)
        rewardSlider->SetValue(tier->dailyRewardGraph);
    if (tierIcon)
        tierIcon->SetSpriteName(tier->icon);
    if (!PotTiers::IsPlayersTier(*tier, mArenaScore)) {
        if (selectPanel)
            selectPanel->SetActive(false);
        if (sliderBG)
            sliderBG->SetColor(kOtherTierColor);
        return;
    }
    if (selectPanel)
        selectPanel->SetActive(true);
    if (powerText) {
        // A rate below 1 gets the no-reward text, which takes neither tier name nor rate.
        powerText->SetText(tier->dailyRewardRate >= 1
                               ? GameCore::Utils::Text::Format(GameTableManager::GetText(kPowerText),
                                                               GameTableManager::GetText(tier->name),
                                                               tier->dailyRewardRate)
                               : GameTableManager::GetText(kNoRewardText));
    }
    const engine::Color colour = mCompletedMainMission ? kTakingPartColor : kNotTakingPartColor;
    // The cast gives the braced list one element type, as a label pointer beside widget pointers
    // would not deduce.
    for (engine::ui::Widget* widget :
         {static_cast<engine::ui::Widget*>(powerText.Get()), arrow.Get(), sliderBG.Get()}) {
        if (widget)
            widget->SetColor(colour);
    }
}
