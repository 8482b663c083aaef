#pragma once

#include <cstdint>

#include "battle/RuntimeCard.h"
#include "battle/UnitBase.h"
#include "engine/core/Ref.h"

namespace Duelframe {
class Player;
}

// What the battle rules need of a board unit; the battle screen's unit derives from it and draws.
class BoardUnit;

class BoardUnitBase : public UnitBase {
public:
    BoardUnitBase* AsBoardUnit() override { return this; }
    const BoardUnitBase* AsBoardUnit() const override { return this; }
    // The battle screen's unit, when this is one.
    virtual BoardUnit* AsShownUnit() { return nullptr; }

    // Puts the unit to sleep for that many turns and redraws its buff icons.
    virtual void AddSleepBuff(std::int32_t duration) = 0;
    virtual void DrawBuffUI() {}
    virtual void DrawPassiveUI() {}
    virtual void SetAfterAttackEffectEnable(bool /*enabled*/) {}
    void SetOnlyAttackUnit(bool bOnlyAttackUnit) { mOnlyAttackUnit = bOnlyAttackUnit; }

    // The unit's hit points reached 0: its card leaves the owner's board for the grave. Processed once: one
    // lethal blow reports the hit-point change twice (the base, then the effective value), and the second
    // report reaches a unit that is already dead.
    void Dead();

    RuntimeCardPtr runtimeCard;
    engine::Ref<Duelframe::Player> ownerPlayer;
    // With it set, a unit with no enemy unit in range does not attack the enemy side.
    bool mOnlyAttackUnit = true;

protected:
    // Death steps of the battle screen and the driver, before and after the card leaves the board.
    virtual void OnDying() {}
    virtual void OnDied() {}
};
