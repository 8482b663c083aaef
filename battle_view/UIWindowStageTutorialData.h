#pragma once

#include <cstdint>
#include <memory>

#include "battle/RuntimeCard.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/IUIInfoData.h"

// What a battle tutorial step opens with: the step's key, the card it is about and the point it shows.
struct UIWindowStageTutorialData : IUIInfoData {
    int32_t mTutorialIndex = 0;
    RuntimeCardPtr mRuntimeCard;
    engine::Ref<engine::Transform> mPosTranfrom;
};
