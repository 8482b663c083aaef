#pragma once

#include <vector>

#include "battle/RuntimeCard.h"
#include "tables/SystemEffectData.h"

class ISystemEffectBattle;
struct SystemEffectTable;
class UnitBase;
namespace Duelframe {
class Player;
}

// The computer player's worth of one effect record of a card on the objects it would hit, by the record's
// calculation type: a summon by the units that fit, a draw or mana effect by its row's base worth when the
// side can use it, anything else by the targets' worth on each team. Never below 0.
class AIEffectPriority {
public:
    using UnitList = std::vector<UnitBase*>;

    explicit AIEffectPriority(const ISystemEffectBattle& battle) : mBattle(battle) {}

    float GetAITargetListSystemEffectPriorityPoint(const RuntimeCard& sCard,
                                                   const SystemEffectData& sEffectData,
                                                   const UnitList& lTarget) const;
    // As above with the card owner's side already found (null when the battle has none).
    static float GetAITargetListSystemEffectPriorityPoint(const Duelframe::Player* own,
                                                          const SystemEffectData& sEffectData,
                                                          const UnitList& lTarget);
    // As above with the record's effect row already looked up (null when the table has none).
    static float GetAITargetListSystemEffectPriorityPoint(const Duelframe::Player* own,
                                                          const SystemEffectTable* row,
                                                          const SystemEffectData& sEffectData,
                                                          const UnitList& lTarget);
    // Whether the record's worth is its targets' worth. One that is, is worth 0 on no targets; one that is
    // not (a summon, a draw, mana) is worth the same whatever it would hit.
    static bool ScoresTargets(const SystemEffectData& sEffectData);

private:
    static float TargetsPoint(bool ownTeam, const SystemEffectTable& row, const SystemEffectData& sEffectData,
                              const UnitList& lTarget);

    const ISystemEffectBattle& mBattle;
};
