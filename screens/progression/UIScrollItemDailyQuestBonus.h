#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"

// One tier of the daily tier bonus list in the tier's colours: its lowest point and its reward rate,
// marked when it is the player's.
class UIScrollItemDailyQuestBonus : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemDailyQuestBonus";
    static constexpr std::int32_t kPointText = 1003001;
    static constexpr std::int32_t kRateText = 1003002;

    void SetInfo(std::int32_t tierIndex, bool selected);

    engine::Ref<engine::ui::AtlasSprite> mTierIcon;
    engine::Ref<engine::ui::AtlasSprite> mHeadBG;
    engine::Ref<engine::ui::AtlasSprite> mBodyBG;
    engine::Ref<engine::ui::Label> mTierNameText;
    engine::Ref<engine::ui::Label> mPointText;
    engine::Ref<engine::ui::Label> mRateText;
    engine::Ref<engine::GameObject> mSelectPanel;
};
