#pragma once

#include "tables/TableEnums.h"

class BattleStageManager;
class BoardUnitBase;

// What a board unit does in its own turn beyond the turn-start rules: its passive effects by timing (each
// returning the seconds its presentation takes), its on-death attack and its automatic attack. The battle
// driver runs the battle's own rules (BoardUnitAttack) unless given others; this base runs no passive and
// ends the unit's turn without an attack.
class IBoardUnitTurnActions {
public:
    virtual ~IBoardUnitTurnActions() = default;

    virtual float SystemEffectUnitPassive(BoardUnitBase& /*unit*/,
                                          UnitRepeatPassiveSystemEffectTimingType /*timing*/) {
        return 0;
    }
    virtual float DeadUnitAttackAnimation(BoardUnitBase& /*unit*/) { return 0; }
    // The unit attacks; it calls SendTurnEnd with itself when its attack is over.
    virtual void OnStartTurn(BattleStageManager& driver, BoardUnitBase& unit);
};
