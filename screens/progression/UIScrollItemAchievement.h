#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/RSCallBackData.h"
#include "screens/progression/QuestRowParts.h"

class UIWindowAchievement;

// One achievement chain at its current step: the step, its description, reward and tier requirement, the
// progress towards it, and one of the claim, not-claimable and claimed looks.
class UIScrollItemAchievement : public engine::Behaviour, public QuestRowParts {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemAchievement";

    void SetInfo(std::int32_t questIndex);
    void DrawUI();
    void OnClickReward();

    std::int32_t GetQuestIndex() const { return mQuestIndex; }

    engine::Ref<UIWindowAchievement> uiWindowAchievement;
    engine::Ref<engine::ui::Label> mStepText;
    engine::Ref<engine::ui::AtlasSprite> mTierIcon;
    engine::Ref<engine::ui::Label> mRequiredText;

private:
    void OnRewarded(const RSCallBackData& reply);

    std::int32_t mQuestIndex = 0;
};
