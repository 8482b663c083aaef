#pragma once

#include <cstdint>

#include "tables/TableEnums.h"

struct SystemEffectData;

namespace Duelframe {

// One buff or debuff laid on a stat by a card effect. A modifier lasting PERMANENT turns never loses turns
// and is not a buff. Modifiers are values: a stat holds its own copies.
class Modifier {
public:
    static constexpr std::int32_t PERMANENT = 255;

    Modifier() = default;
    // Takes the effect's type, timing and duration; the effect's table row decides whether it is good and
    // when it loses turns. Without a row it stays a debuff that never expires by turns.
    Modifier(std::int32_t value1, std::int32_t value2, const SystemEffectData& sSystemEffectData);

    bool IsPermanent() const { return duration == PERMANENT; }
    Modifier Clone() const { return *this; }

    SystemEffectType eSystemEffectType{};
    BuffDecreaseTimingType eBuffDecreaseTimingType = BuffDecreaseTimingType::None;
    UnitRepeatPassiveSystemEffectTimingType eSystemEffectTimingType{};
    bool isGood = false;
    std::int32_t value = 0;
    std::int32_t value2 = 0;
    std::int32_t duration = 0;
};

}  // namespace Duelframe
