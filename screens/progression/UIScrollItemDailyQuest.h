#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "net/DailyQuestData.h"
#include "screens/progression/QuestRowParts.h"

class UIWindowDailyQuest;

// One daily quest: its description, the reward with the tier's bonus, the progress and one of the claim,
// not-claimable and claimed looks. No screen places it.
class UIScrollItemDailyQuest : public engine::Behaviour, public QuestRowParts {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemDailyQuest";
    static constexpr std::int32_t kDataRenewedText = 1200075;
    static constexpr std::int32_t kPlacementFirstText = 1002010;
    static constexpr std::int32_t kNextTierText = 1002011;
    static constexpr float kToastSeconds = 1;

    void SetInfo(const DailyQuestData& questData, std::int64_t dailyDataExpireTime);
    void DrawUI();
    void OnClickReward();

    // The reward of a quest at a tier's rate: never below the quest's own count.
    static std::int32_t BonusReward(std::int32_t rewardCount, std::int32_t dailyRewardRate);

    engine::Ref<UIWindowDailyQuest> uiWindowDailyQuest;
    engine::Ref<engine::ui::Label> mOriginalRewardCountText;
    engine::Ref<engine::ui::Label> mRewardTierText;

private:
    void OnRewarded();

    std::int32_t mQuestIndex = 0;
    DailyQuestData mQuestdata;
    std::int64_t mDailyDataExpireTime = 0;
};
