#pragma once

#include <optional>

#include "battle/StatType.h"
#include "tables/SystemEffectData.h"
#include "tables/SystemEffectTable.h"

class UnitBase;

// The computer player's worth of one effect record on one object: only the part of the change that the
// object's stat bounds let through counts, and bringing a unit's hit points to their minimum (a kill) is
// worth the unit's strength on top.
class AITargetPriority {
public:
    static float GetAITargetSystemEffectPriorityPoint(const SystemEffectData& sEffectData,
                                                      const UnitBase& target);
    // As above with the record's effect row already looked up (null when the table has none).
    static float GetAITargetSystemEffectPriorityPoint(const SystemEffectTable* row,
                                                      const SystemEffectData& sEffectData,
                                                      const UnitBase& target);
    // The worth of one record of that row (null when the table has none) on object after object: when the
    // row reads no stat of its targets, worked out once.
    class PointOnEach {
    public:
        PointOnEach(const SystemEffectTable* row, const SystemEffectData& sEffectData)
            : mRow(row), mEffectData(sEffectData), mSameOnEach(GetTargetFreePoint(row, sEffectData)) {}
        float operator()(const UnitBase& target) const {
            return mSameOnEach ? *mSameOnEach
                               : GetAITargetSystemEffectPriorityPoint(mRow, mEffectData, target);
        }

    private:
        const SystemEffectTable* mRow;
        const SystemEffectData& mEffectData;
        std::optional<float> mSameOnEach;
    };
    // The strength of a card or unit of that attack and those hit points. Rows with a negative value score
    // the size of the product rather than no number at all.
    static float UnitStrength(double atk, double hp);

private:
    // The worth of the record on every object alike when the row reads no stat of its target (no row, no
    // stat or StatType::NONE); none when each target's own stats decide it.
    static std::optional<float> GetTargetFreePoint(const SystemEffectTable* row,
                                                   const SystemEffectData& sEffectData) {
        if (!row || !IsDefinedStatType(row->aiRef)) {
            return 0.0f;
        }
        if (static_cast<StatType>(row->aiRef) == StatType::NONE) {
            return static_cast<float>(sEffectData.nValue1) * row->weight;
        }
        return std::nullopt;
    }
};
