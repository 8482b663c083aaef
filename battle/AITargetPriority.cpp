/*
 * Scores one effect record on one object as the change its stat can still take, times the row's
 * weight. Rows that read no stat are answered before any stat is looked up, and hit points driven
 * to their minimum add the unit's own strength.
 */
#include "battle/AITargetPriority.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleTables.h"
#include "battle/EffectTargetKinds.h"
#include "battle/StatType.h"

// An attack of 4 with 9 hit points gives 6.
float AITargetPriority::UnitStrength(double atk, double hp) {
    return static_cast<float>(std::sqrt(std::abs(atk * hp)));
}

float AITargetPriority::GetAITargetSystemEffectPriorityPoint(const SystemEffectData& sEffectData,
                                                             const UnitBase& target) {
    return GetAITargetSystemEffectPriorityPoint(BattleTables::FindSystemEffect(sEffectData.eSystemEffectType),
                                                sEffectData, target);
}

float AITargetPriority::GetAITargetSystemEffectPriorityPoint(const SystemEffectTable* row,
                                                             const SystemEffectData& sEffectData,
                                                             const UnitBase& target) {
    if (const auto point = GetTargetFreePoint(row, sEffectData)) {
        return *point;
    }
    // A null row never gets here, since GetTargetFreePoint answers it with 0.
    const float weight = row->weight;
    const auto amount = static_cast<float>(sEffectData.nValue1);
    const auto statType = static_cast<StatType>(row->aiRef);
    // Scoring changes no stats.
    const StatManager* stats = EffectTargetKinds::StatsIn(target);
    const Duelframe::StatPtr stat = stats ? stats->GetStat(statType) : nullptr;
    if (!stat) {
        return 0;
    }
    // In double: table values near the int range must not overflow.
    const double current = stat->GetEffectiveValue();
    if (row->IsGood()) {
        // A gain counts only up to the maximum: 25 of 30 with a gain of 10 scores 5 times the
        // weight.
        if (current + sEffectData.nValue1 >= stat->maxValue) {
            return static_cast<float>(std::max(0.0, stat->maxValue - current)) * weight;
        }
        return amount * weight;
    }
    // The test is strict, so a loss that lands exactly on the minimum goes on to the kill scoring:
    // 8 hit points less 8, with a minimum of 0.
    if (current - sEffectData.nValue1 > stat->minValue) {
        return amount * weight;
    }
    const auto capped = static_cast<float>(std::max(0.0, current - stat->minValue));
    if (statType != StatType::HP) {
        return capped * weight;
    }
    const Duelframe::StatPtr atk = stats->GetStat(StatType::ATK);
    if (!atk) {
        // A side: its hit points alone, unweighted.
        return capped;
    }
    const float kill = std::max(
        0.0f, UnitStrength(atk->GetBaseValue(), stats->GetHp()) * BattleTables::GetSystemConf().aiKillWeight);
    return (capped + kill) * weight;
}
