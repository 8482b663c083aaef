#pragma once

#include "tables/TableEnums.h"

#include <cstdint>

// One effect of a card, built from a magic row's slot: condition, effect, target and timing.
struct SystemEffectData {
    SystemEffectConditionType eConditionType{};
    std::int32_t nConditionValue1 = 0;
    std::int32_t nConditionValue2 = 0;
    SystemEffectType eSystemEffectType{};
    std::int32_t nValue1 = 0;
    std::int32_t nValue2 = 0;
    std::int32_t nFilterIndex = 0;
    std::int32_t nDuration = 0;  // 255: permanent
    TargetType eSkillTargetType{};
    std::int32_t nTargetCount = 0;
    std::int32_t nAICalculateType = 0;  // a SystemEffectAIType code
    float nEffectDelayTime = 0.0f;
    UnitRepeatPassiveSystemEffectTimingType eSystemEffectTimingType{};
    RandomSeedType eRandomSeedType{};
};
