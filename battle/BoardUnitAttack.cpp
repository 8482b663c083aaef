/*
 * Runs a board unit's attack turn as a chain of deferred steps. OnStartTurn picks the target,
 * resolves the passives due before the blow and chooses a motion from a forecast of the fight. The
 * first deferred step strikes the blow, the second resolves the after-attack passive and spends
 * buff turns, and Finish sends the turn end after a last wait. The steps pass on handles and test
 * them again, because the battle, the attacker or the target may be gone when a step runs.
 */
#include "battle/BoardUnitAttack.h"

#include <utility>

#include "battle/BattleBoardLayout.h"
#include "battle/BattleStageManager.h"
#include "battle/BattleTables.h"
#include "battle/BoardUnit.h"
#include "battle/CardPlayTimings.h"
#include "battle/EffectTargetKinds.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/LentUnitList.h"
#include "battle/Player.h"
#include "battle/SystemEffect.h"
#include "battle/TargetSelection.h"
#include "engine/core/SmallObjectPool.h"
#include "tables/GameTableManager.h"

namespace {

constexpr std::int32_t kHitEffectWeak = 100101;
constexpr std::int32_t kHitEffectStrong = 100102;
constexpr std::int32_t kHitEffectKillUnit = 100103;
constexpr std::int32_t kHitEffectSide = 100104;
constexpr std::int32_t kHitEffectKillSide = 100105;

// The defenders of a passive resolved without a target: no list needs lending for it.
const LentUnitList::List kNoDefenders;

// Null when AsShownUnit gives null. A BoardUnit without a shown view returns the silent one, so a
// result that is not null does not mean that anything is drawn.
IBoardUnitView* ViewOf(BoardUnitBase& unit) {
    auto* shown = unit.AsShownUnit();
    return shown ? &shown->GetView() : nullptr;
}

}  // namespace

BoardUnitAttack::CombatMotion BoardUnitAttack::ChooseMotion(bool bPreCheckDead, bool targetIsSide,
                                                            std::int32_t sourceAtk) {
    // A forecast kill decides the motion before the kind of target or the attack value is looked
    // at. The last number of each motion is a delay in seconds, which OnStartTurn adds to the time
    // until the blow lands.
    if (bPreCheckDead) {
        return targetIsSide ? CombatMotion{"_attack3", kHitEffectKillSide, 0.4f}
                            : CombatMotion{"_attack2", kHitEffectKillUnit, 0.2f};
    }
    if (targetIsSide) {
        return {"_attack2", kHitEffectSide, 0.2f};
    }
    // The limit itself counts as strong: with a limit of 5, attack 5 plays the strong motion and
    // attack 4 the weak one. Before the configuration is loaded the limit is 0, so an attack of 0
    // or more is strong.
    if (static_cast<float>(sourceAtk) >= BattleTables::GetSystemConf().unitAttackStrongMotion) {
        return {"_attack2", kHitEffectStrong, 0.2f};
    }
    return {"_attack1", kHitEffectWeak, 0.0f};
}

float BoardUnitAttack::SystemEffectUnitPassive(BoardUnitBase& unit,
                                               UnitRepeatPassiveSystemEffectTimingType timing) {
    return ResolvePassive(mBattle, unit, timing, nullptr);
}

float BoardUnitAttack::ResolvePassive(ISystemEffectBattle& battle, BoardUnitBase& unit,
                                      UnitRepeatPassiveSystemEffectTimingType timing, UnitBase* sTarget) {
    // Most units have no passive of the timing asked: that answer sets up none of the resolving.
    const SystemEffectData* passive = FindPassive(unit, timing);
    return passive ? ResolveFoundPassive(battle, unit, *passive, sTarget) : 0.0f;
}

float BoardUnitAttack::ResolveFoundPassive(ISystemEffectBattle& battle, BoardUnitBase& unit,
                                           const SystemEffectData& passive, UnitBase* sTarget) {
    // Held: the effect may take the unit, and its last other reference to the card, off the board.
    const RuntimeCardPtr card = unit.runtimeCard;
    LentUnitList targets;
    TargetSelection(battle).FindMagicTarget(*card, sTarget, passive, nullptr, targets.Get());
    // Without a target the shared empty list stands in for the defenders; with one, the list holds
    // just that target.
    if (!sTarget) {
        return SystemEffect(battle).SystemEffect_Resolve(card, passive, &unit, targets.Get(), &kNoDefenders);
    }
    LentUnitList defenders;
    defenders.Get().push_back(sTarget);
    return SystemEffect(battle).SystemEffect_Resolve(card, passive, &unit, targets.Get(), &defenders.Get());
}

const SystemEffectData* BoardUnitAttack::FindPassive(const BoardUnitBase& unit,
                                                     UnitRepeatPassiveSystemEffectTimingType timing) {
    const RuntimeCard* card = unit.runtimeCard.get();
    const auto row = card ? card->Row() : nullptr;
    if (!row || row->lUnitSystemEffectData.empty()) {
        return nullptr;
    }
    // Only the row's first effect is considered as the unit's passive; later entries are not
    // looked at here.
    const SystemEffectData& passive = row->lUnitSystemEffectData.front();
    // The two timings are different enum types compared by number, so their values must stay
    // aligned. Silence is read last, only for a passive whose timing matches.
    if (static_cast<std::int32_t>(passive.eSystemEffectTimingType) != static_cast<std::int32_t>(timing) ||
        card->GetStatManager().GetStatValue(StatType::Silence) > 0) {
        return nullptr;
    }
    return &passive;
}

// Only measures the wait and does not resolve the effect. The result is 0 when there is no
// dead-timing passive, no target, no direction row, or no board position for either end of the
// flight.
float BoardUnitAttack::DeadUnitAttackAnimation(BoardUnitBase& unit) {
    const SystemEffectData* passive = FindPassive(unit, UnitRepeatPassiveSystemEffectTimingType::Dead);
    if (!passive) {
        return 0;
    }
    LentUnitList lent;
    std::vector<UnitBase*>& targets = lent.Get();
    TargetSelection(mBattle).FindMagicTarget(*unit.runtimeCard, nullptr, *passive, nullptr, targets);
    if (targets.empty()) {
        return 0;
    }
    const EffectDirectionTable* direction =
        GameTableManager::GetRow<EffectDirectionTable>(kDeadBulletDirection);
    if (!direction) {
        return 0;
    }
    // The bullets leave the dying unit's slot; the first one's flight is what the death waits on.
    const BoardSlotRegistry& slots = mBattle.GetTouchPointManager();
    const BattleBoardLayout layout(BattleTables::GetSystemConf().slotMax);
    const std::optional<engine::Vector3> from = layout.PositionOf(unit, slots);
    const std::optional<engine::Vector3> to = layout.PositionOf(*targets.front(), slots);
    if (!from || !to) {
        return 0;
    }
    return CardPlayTimings::BulletFlightSeconds(*direction, *from, *to);
}

void BoardUnitAttack::OnStartTurn(BattleStageManager& driver, BoardUnitBase& unit) {
    const BEConfiguration& conf = BattleTables::GetSystemConf();
    // The handles move on from step to step: each copy of one would count its liveness token up and down.
    engine::Ref<BattleStageManager> driverRef(&driver);
    engine::Ref<BoardUnitBase> unitRef(&unit);
    Duelframe::Player* owner = unit.ownerPlayer.Get();
    // A unit without an owner has no target either and takes the short path, which only waits and
    // then sends the turn end.
    UnitBase* target = owner ? TargetSelection(mBattle).FindUnitAttackTarget(unit) : nullptr;
    if (!target) {
        mBattle.Defer(mBattle.CalcurateModeDelay(kNoTargetDelay, false),
                      engine::Pooled([driverRef = std::move(driverRef), unitRef = std::move(unitRef)] {
                          if (BattleStageManager* still = driverRef.Get(); still && unitRef) {
                              still->SendTurnEnd(unitRef.Get());
                          }
                      }));
        return;
    }
    // This handle and the unit's exist before the passives run, so the test after them can tell
    // whether an effect removed either one.
    engine::Ref<UnitBase> targetRef(target);
    ResolvePassive(mBattle, unit, UnitRepeatPassiveSystemEffectTimingType::Before_Attack, target);
    ResolvePassive(mBattle, unit, UnitRepeatPassiveSystemEffectTimingType::Attack, target);
    // The order matters: the unit's handle is tested first, so the card is not read through a unit
    // that is gone. When any of the three is missing, the blow is skipped and Finish runs with no
    // wait.
    if (!unitRef || !targetRef || !unit.runtimeCard) {
        Finish(std::move(driverRef), std::move(unitRef), 0);
        return;
    }
    // Settled before the blow can change who stands on the board, then carried through both
    // deferred steps into the final wait.
    const float endRoundWait = owner->checkAllBoardUnitUsedTurn(&unit) ? conf.unitEndRoundDelay : 0.0f;
    IBoardUnitView* view = ViewOf(unit);
    // A confused unit gets the confusion effect in place of the range panel. Finish switches the
    // panel off in both cases.
    if (unit.statManager->GetStatValue(StatType::Confuse) <= 0) {
        driver.ShowAttackRangePanel(unit, true);
    } else if (view) {
        view->ShowEffect(kConfusedEffect);
    }
    auto* targetSide = EffectTargetKinds::AsPlayer(target);
    auto* targetUnit = EffectTargetKinds::AsBoardUnit(target);
    float ignored = 0;
    // The result only chooses the motion. The blow itself is the same call made with false in the
    // deferred step, and only that call's buff wait is used.
    const bool predicted = targetSide ? owner->FightPlayer(true, unit.runtimeCard, targetSide)
                                      : owner->FightCreature(true, &unit, targetUnit, ignored);
    const CombatMotion motion = ChooseMotion(predicted, targetSide != nullptr, unit.statManager->GetAtk());
    if (view) {
        view->PlayLunge(*target, motion.trigger, motion.hitEffect);
    }
    // A start delay of 0.2 and a move time of 0.3 pass 0.5 to the mode delay. A weak attack has no
    // start delay, so it waits for the move alone.
    const float toHit = mBattle.CalcurateModeDelay(motion.startDelay + conf.unitAttackMoveTime, false);
    // The closure is mutable because it moves its handles on into the next step.
    mBattle.Defer(
        toHit, engine::Pooled([driverRef = std::move(driverRef), unitRef = std::move(unitRef),
                               targetRef = std::move(targetRef), endRoundWait]() mutable {
            BattleStageManager* battle = driverRef.Get();
            if (!battle) {
                return;
            }
            const BEConfiguration& timing = BattleTables::GetSystemConf();
            float defenderBuffWait = 0;
            BoardUnitBase* attacker = unitRef.Get();
            // A unit's side is set once, as it comes on the board: its handle answers for the side's life.
            Duelframe::Player* side = attacker ? attacker->ownerPlayer.Get() : nullptr;
            UnitBase* struck = targetRef.Get();
            // The attacker may have died or either unit may be gone since the lunge began. Then no
            // blow is struck, but the chain goes on, so that the step sending the turn end is
            // still reached.
            if (side && attacker && struck && !attacker->bDead) {
                if (auto* struckSide = EffectTargetKinds::AsPlayer(struck)) {
                    side->FightPlayer(false, attacker->runtimeCard, struckSide);
                } else {
                    // The fight may set defenderBuffWait, which lengthens the final wait; it stays
                    // 0 when a side is struck.
                    side->FightCreature(false, attacker, EffectTargetKinds::AsBoardUnit(struck),
                                        defenderBuffWait);
                }
            }
            const float toReturn = battle->CalcurateModeDelay(timing.unitAttackReturnTime, false);
            battle->Defer(
                toReturn,
                engine::Pooled([driverRef = std::move(driverRef), unitRef = std::move(unitRef),
                                targetRef = std::move(targetRef), endRoundWait, defenderBuffWait]() mutable {
                    BattleStageManager* driverNow = driverRef.Get();
                    if (!driverNow) {
                        return;
                    }
                    // An attacker that fell in the exchange neither resolves its after-attack
                    // passive nor spends buff turns. If the target is gone its handle gives null,
                    // and the passive is resolved as one without a target.
                    if (BoardUnitBase* attacker = unitRef.Get(); attacker && !attacker->bDead) {
                        ResolvePassive(*driverNow, *attacker,
                                       UnitRepeatPassiveSystemEffectTimingType::After_Attack,
                                       targetRef.Get());
                        // Fetched again, because the passive just resolved may have removed the
                        // attacker.
                        if (BoardUnitBase* still = unitRef.Get(); still && still->statManager) {
                            still->statManager->SpendBuffTurn(BuffDecreaseTimingType::After_Attack);
                        }
                    }
                    // Comes after the buff turns are spent, so the redraw shows the state they
                    // leave behind.
                    driverNow->DrawAllUnitBuffUI();
                    // The waits add up: an end-of-round delay of 1.0, an end time of 0.5 and a
                    // defender's buff wait of 0.3 make 1.8. Without the end of a round the first
                    // part is 0.
                    Finish(std::move(driverRef), std::move(unitRef),
                           endRoundWait + BattleTables::GetSystemConf().unitAttackEndTime + defenderBuffWait);
                }));
        }));
}

void BoardUnitAttack::Finish(engine::Ref<BattleStageManager> driverRef, engine::Ref<BoardUnitBase> unit,
                             float wait) {
    // The handle is used without a test, so callers must pass a live driver. The reference is
    // taken first because the closure below moves the handle away, possibly before the delay is
    // worked out.
    BattleStageManager& driver = *driverRef;
    driver.Defer(driver.CalcurateModeDelay(wait, false),
                 engine::Pooled([driverRef = std::move(driverRef), unit = std::move(unit)] {
                     // The turn ends once, also for a unit that fell to a counter-blow during its own attack.
                     if (BattleStageManager* still = driverRef.Get(); still && unit) {
                         still->SendTurnEnd(unit.Get());
                         // Read again after the turn end, which may have removed the unit; the
                         // range panel is switched off only for a unit that is still there.
                         if (BoardUnitBase* attacker = unit.Get()) {
                             still->ShowAttackRangePanel(*attacker, false);
                         }
                     }
                 }));
}
