#pragma once

#include <atomic>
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
    ~BoardUnitBase() override;

    BoardUnitBase* AsBoardUnit() override { return this; }
    const BoardUnitBase* AsBoardUnit() const override { return this; }
    // The battle screen's unit, when this is one.
    virtual BoardUnit* AsShownUnit() { return nullptr; }

    // Puts the unit to sleep for that many turns and redraws its buff icons.
    virtual void AddSleepBuff(std::int32_t duration) = 0;
    // Redraws the unit's buff icons, for a unit that draws them.
    void DrawBuffUI() {
        if (mDrawsBuffs) {
            RedrawBuffs();
        }
    }
    // Whether any unit alive draws its buff icons: without one, a redraw of every unit's icons is skipped
    // before it walks the board.
    static bool AnyDrawsBuffs() { return sBuffDrawingUnits.load(std::memory_order_relaxed) > 0; }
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
    // A unit that draws its buff icons says so while it does; only then does DrawBuffUI reach RedrawBuffs.
    void SetDrawsBuffs(bool draws);
    virtual void RedrawBuffs() {}

private:
    bool mDrawsBuffs = false;
    static std::atomic<std::int32_t> sBuffDrawingUnits;
};
