#pragma once

#include <cstdint>
#include <string_view>

#include "battle/IBoardUnitTurnActions.h"
#include "engine/core/Ref.h"

class ISystemEffectBattle;
class UnitBase;
struct SystemEffectData;

// The rules of a board unit's own turn: its passive effects by timing, its on-death bullets and its
// automatic attack (target, passives around it, the predicted and the applied blow, then the end of its
// turn). Every wait is a configured duration run on the battle's effect clock, so a headless battle takes
// the same time as a shown one; the unit's view only plays along.
class BoardUnitAttack final : public IBoardUnitTurnActions {
public:
    static constexpr float kNoTargetDelay = 0.2f;
    static constexpr std::int32_t kDeadBulletDirection = 2007;
    static constexpr std::int32_t kConfusedEffect = 100403;

    // The motion of a lunge: the chip's trigger, the hit effect and the wind-up before the move.
    struct CombatMotion {
        std::string_view trigger;
        std::int32_t hitEffect = 0;
        float startDelay = 0;
    };
    static CombatMotion ChooseMotion(bool bPreCheckDead, bool targetIsSide, std::int32_t sourceAtk);

    explicit BoardUnitAttack(ISystemEffectBattle& battle) : mBattle(battle) {}

    float SystemEffectUnitPassive(BoardUnitBase& unit,
                                  UnitRepeatPassiveSystemEffectTimingType timing) override;
    float DeadUnitAttackAnimation(BoardUnitBase& unit) override;
    void OnStartTurn(BattleStageManager& driver, BoardUnitBase& unit) override;

private:
    // The unit's passive effect when it has one of that timing and is not silenced.
    static const SystemEffectData* FindPassive(const BoardUnitBase& unit,
                                               UnitRepeatPassiveSystemEffectTimingType timing);
    static float ResolvePassive(ISystemEffectBattle& battle, BoardUnitBase& unit,
                                UnitRepeatPassiveSystemEffectTimingType timing, UnitBase* sTarget);
    static float ResolveFoundPassive(ISystemEffectBattle& battle, BoardUnitBase& unit,
                                     const SystemEffectData& passive, UnitBase* sTarget);
    // The deferred steps reach the battle through the driver, which outlives them; they keep no pointer
    // to this object, which may be replaced between two steps. The driver's handle, live at the call, is
    // handed on to the last step.
    static void Finish(engine::Ref<BattleStageManager> driverRef, engine::Ref<BoardUnitBase> unit,
                       float wait);

    ISystemEffectBattle& mBattle;
};
