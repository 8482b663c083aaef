#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

// The season head of the profile and the daily quests: the player's tier with its reward and the way to the
// next one, the last tier's point, or the placement games still to play.
class UITierInfomation : public engine::Behaviour {
public:
    static constexpr std::int32_t kUnrankedText = 1002008;
    static constexpr std::int32_t kRewardLabelText = 1002018;

    void SetInfo(std::int32_t playCount, std::int32_t arenaPoint);

    engine::Ref<engine::ui::Label> currentTierText;
    engine::Ref<engine::ui::Label> currentTierPointText;
    engine::Ref<engine::ui::Label> currentRewardLabelText;
    engine::Ref<engine::ui::Label> currentTierRewardText;
    engine::Ref<engine::ui::Label> tierNeedMinPointText;
    engine::Ref<engine::ui::Label> tierNeedMaxPointText;
    engine::Ref<engine::ui::Label> nextTierText;
    engine::Ref<engine::ui::Label> nextTierRewardText;
    engine::Ref<engine::ui::Label> unrankedText;
    engine::Ref<engine::ui::Label> unRankedTierPointText;
    engine::Ref<engine::ui::Label> maxTierPointText;
    engine::Ref<engine::ui::AtlasSprite> currentTierIcon;
    engine::Ref<engine::ui::AtlasSprite> nextTierIcon;
    engine::Ref<engine::ui::ProgressBar> slider;
    engine::Ref<engine::GameObject> normalPanel;
    engine::Ref<engine::GameObject> maxPanel;
    engine::Ref<engine::GameObject> unrankedPanel;

private:
    void Draw();
    void ShowPanel(const engine::Ref<engine::GameObject>& shown);

    bool mUnRank = false;
    std::int32_t mArenaPoint = 0;
    std::int32_t mPlayCount = 0;
};

// The head's template part under `parent`, its three panels laid over each other in a band of 900 by 260.
UITierInfomation& AddTierInfomation(engine::GameObject& parent, engine::Vector2 position);
