/*
 * Declares a page that keeps almost no state of its own: the figures come from UserManager on each
 * draw, and only the tier indices are stored. OnEnable runs DrawUI, which ends in DrawStanding.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "screens/progression/UIPot_TierRewardGraph_Item.h"

// The pot's today page: the world's power and players, the tier reward graph, the player's best tier and
// whether the player takes part in today's reward.
class UIWindowPot_Reward : public engine::Behaviour {
public:
    // Text table ids. This one, kUnrankedText and kBonusText are patterns that take one value,
    // while kMainMissionText is shown as it is.
    static constexpr std::int32_t kCommandersText = 1029006;
    static constexpr std::int32_t kUnrankedText = 1002008;
    static constexpr std::int32_t kBonusText = 1029009;
    static constexpr std::int32_t kMainMissionText = 1029013;

    void OnEnable() override;
    void DrawUI();
    void OnClickWorldPowerInfo() {}
    void OnClickMyPowerInfo() {}

    engine::Ref<engine::ui::Label> worldPowerText;
    engine::Ref<engine::ui::Label> worldCommanderText;
    engine::Ref<engine::ui::AtlasSprite> bestTierIcon;
    engine::Ref<engine::ui::Label> bestTierText;
    // Shows the pot's estimatedReward as plain digits.
    engine::Ref<engine::ui::Label> calculationCountText;
    engine::Ref<engine::GameObject> completedPanel;
    engine::Ref<engine::GameObject> notcompletedPanel;
    engine::Ref<engine::ui::Label> notcompletedText;
    engine::Ref<engine::ui::Label> completedMyPowerText;
    engine::Ref<engine::ui::Label> completedSubPowerText;
    // Matched with mTierIndex by position, so the order of the bars decides which tier each one
    // shows.
    std::vector<engine::Ref<UIPot_TierRewardGraph_Item>> lRewardGraphItemList;

private:
    void DrawStanding(std::int32_t point);

    // Rebuilt by each DrawUI; its size decides how many bars are visible.
    std::vector<std::int32_t> mTierIndex;
};
