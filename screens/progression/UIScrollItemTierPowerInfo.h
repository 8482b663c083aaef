#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"

// One tier of the pot's tier table: its lowest point and its reward power, marked when it is the player's.
class UIScrollItemTierPowerInfo : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemTierPowerInfo";

    void SetInfo(std::int32_t tierIndex, std::int32_t currentArenaScore);

    engine::Ref<engine::ui::AtlasSprite> mRankIcon;
    engine::Ref<engine::ui::Label> mRankName;
    engine::Ref<engine::ui::Label> mBPText;
    engine::Ref<engine::ui::Label> mRankPowerText;
    engine::Ref<engine::GameObject> mSelectPanel;

private:
    std::int32_t mTierIndex = 0;
    std::int32_t mCurrentArenaScore = 0;
};
