/*
 * Declares the row for one tier's result, with the two colours SetInfo chooses between for the
 * reward text.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/WorldRewardHistoryData.h"

// One tier's share of a past day's world pot: its players and their reward.
class UIScrollItemWorldRewardHistory : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemWorldRewardHistory";
    // Used when the tier had fewer than one player but a reward above zero.
    static constexpr engine::Color kUnclaimedRewardColor{0.6f, 0.6f, 0.6f, 1};
    // Used in the remaining cases, including a reward of zero with no players.
    static constexpr engine::Color kRewardColor{1, 0.7529412f, 0, 1};

    void SetInfo(const WorldTierRewardData& data);

    engine::Ref<engine::ui::AtlasSprite> TierIcon;
    engine::Ref<engine::ui::Label> TierText;
    engine::Ref<engine::ui::Label> TierUserCountText;
    engine::Ref<engine::ui::Label> TierRewardText;

private:
    WorldTierRewardData mWorldTierRewardData;
};
