#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Widget.h"

// One bar of the today page's tier reward graph: the tier's share as its height, and on the player's own
// tier a mark with the tier's reward power.
class UIPot_TierRewardGraph_Item : public engine::Behaviour {
public:
    static constexpr std::int32_t kPowerText = 1029012;
    static constexpr std::int32_t kNoRewardText = 1029014;
    static constexpr engine::Color kTakingPartColor{0.26666668f, 1, 0.69411767f, 1};
    static constexpr engine::Color kNotTakingPartColor{0.6f, 0.6f, 0.6f, 1};
    static constexpr engine::Color kOtherTierColor{1, 0.7529412f, 0, 1};

    void SetInfo(std::int32_t tierIndex);

    engine::Ref<engine::ui::ProgressBar> rewardSlider;
    engine::Ref<engine::ui::Widget> sliderBG;
    engine::Ref<engine::ui::Label> powerText;
    engine::Ref<engine::ui::Widget> arrow;
    engine::Ref<engine::GameObject> selectPanel;
    engine::Ref<engine::ui::AtlasSprite> tierIcon;

private:
    std::int32_t mTierIndex = 0;
    std::int32_t mArenaScore = 0;
    bool mCompletedMainMission = false;
};
