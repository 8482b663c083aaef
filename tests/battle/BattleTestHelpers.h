#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/Modifier.h"
#include "battle/Stat.h"

namespace battle_test {

inline Duelframe::Modifier MakeModifier(std::int32_t value, std::int32_t duration, bool isGood = true,
                                        BuffDecreaseTimingType timing = BuffDecreaseTimingType::End_Turn,
                                        SystemEffectType type = SystemEffectType::U_Atk_Add) {
    Duelframe::Modifier modifier;
    modifier.value = value;
    modifier.duration = duration;
    modifier.isGood = isGood;
    modifier.eBuffDecreaseTimingType = timing;
    modifier.eSystemEffectType = type;
    return modifier;
}

// Records every value-changed call of a stat.
struct ValueChanges {
    explicit ValueChanges(Duelframe::Stat& stat) {
        stat.onValueChanged.Subscribe(
            [this](std::int32_t from, std::int32_t to) { calls.emplace_back(from, to); });
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> calls;
};

}  // namespace battle_test
