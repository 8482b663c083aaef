#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/MyPotRewardHistoryData.h"

// One day of the player's own pot rewards: date, tier, power, reward and whether it waits in the mailbox
// or was deleted. A press asks for the day's detail.
class UIScrollItemMyRewardHistory : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemMyRewardHistory";
    static constexpr std::int32_t kWaitingInMailbox = 0;
    static constexpr std::int32_t kDeleted = 2;

    void SetInfo(const MyPotRewardHistoryData& data);
    void OnClickDetailData();

    engine::Ref<engine::ui::Label> dataText;
    engine::Ref<engine::GameObject> deleteIcon;
    engine::Ref<engine::GameObject> remainendIcon;
    engine::Ref<engine::ui::AtlasSprite> TierIcon;
    engine::Ref<engine::ui::Label> myPowerText;
    engine::Ref<engine::ui::Label> rewardText;

private:
    MyPotRewardHistoryData mMyPotRewardHistoryData;
};
