#pragma once

#include <cstdint>
#include <vector>

#include "tables/SystemEffectData.h"

class UnitBase;

// The condition of an effect record, checked per target before the effect acts. Condition codes read
// S * 1000 + W * 10 + C: the quantity S, the subject W and the test C. Only board units have quantities here:
// a condition whose subject is missing or is a side fails.
class SystemEffectCondition {
public:
    using UnitList = std::vector<UnitBase*>;

    // Defenders flagged dead or at 0 hit points or less; 0 without a list.
    static std::int32_t GetDeadUnitCount(const UnitList* lDefender);

    static bool CheckCondition(const SystemEffectData& data, const UnitBase* sAttacker,
                               const UnitBase* sTarget, const UnitList* lDefender);
    static bool CheckConditionByAttacker(const SystemEffectData& data, const UnitBase* sAttacker,
                                         const UnitBase* sTarget, const UnitBase* sDefender);
    static bool CheckConditionByTarget(const SystemEffectData& data, const UnitBase* sAttacker,
                                       const UnitBase* sTarget, const UnitBase* sDefender);
    static bool CheckConditionCompare(const SystemEffectData& data, const UnitBase* sAttacker,
                                      const UnitBase* sTarget, const UnitBase* sDefender);
};
