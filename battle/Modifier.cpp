/*
 * Builds a modifier from an effect's data and its table row, settling in the constructor when it
 * will lose turns.
 */
#include "battle/Modifier.h"

#include "battle/BattleTables.h"

namespace Duelframe {

Modifier::Modifier(std::int32_t value1, std::int32_t value2, const SystemEffectData& sSystemEffectData)
    : eSystemEffectType(sSystemEffectData.eSystemEffectType),
      eSystemEffectTimingType(sSystemEffectData.eSystemEffectTimingType),
      value(value1),
      value2(value2),
      duration(sSystemEffectData.nDuration) {
    const auto row = BattleTables::FindSystemEffect(eSystemEffectType);
    // Type, timing, values and duration are already copied here; only isGood and the decrease
    // timing keep their defaults.
    if (!row) {
        return;
    }
    isGood = row->isGood > 0;
    // Tested before PERMANENT, so an Attack effect recorded with duration 255 still becomes 1 and
    // IsPermanent answers false.
    if (eSystemEffectTimingType == UnitRepeatPassiveSystemEffectTimingType::Attack) {
        // Lasts for the attack during which it was laid, whatever the record says.
        eBuffDecreaseTimingType = BuffDecreaseTimingType::After_Attack;
        duration = 1;
    } else if (duration == PERMANENT) {
        eBuffDecreaseTimingType = BuffDecreaseTimingType::None;
    } else if (IsDefinedEnumValue<BuffDecreaseTimingType>(row->stackSubTime)) {
        eBuffDecreaseTimingType = static_cast<BuffDecreaseTimingType>(row->stackSubTime);
    } else {
        eBuffDecreaseTimingType = BuffDecreaseTimingType::End_Turn;
    }
}

}  // namespace Duelframe
