#pragma once

#include "tables/SystemEffectData.h"

struct SystemEffectTable;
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
    // The strength of a card or unit of that attack and those hit points. Rows with a negative value score
    // the size of the product rather than no number at all.
    static float UnitStrength(double atk, double hp);
};
