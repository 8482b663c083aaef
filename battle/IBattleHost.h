#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/GamePlayStutas.h"
#include "battle/InGameCameraShakeType.h"
#include "tables/TableEnums.h"

class BoardUnitBase;
class RuntimeCard;
class ISystemEffectBattle;
class UnitBase;
struct BoardSlot;
namespace Duelframe {
class Player;
}

// What a battle side asks of the battle driver and of the player state behind it. The driver implements it.
class IBattleHost {
public:
    virtual ~IBattleHost() = default;

    // The side of that user key moves first.
    virtual bool CheckFirstTeam(std::int64_t userKey) const = 0;
    // Every timed wait of the battle passes through here.
    virtual float CalcurateModeDelay(float delay, bool /*bOriginal*/) const { return delay; }
    // The side's hit points reached 0 or less; may be told more than once for one blow.
    virtual void DeadPlayer(Duelframe::Player& /*side*/) {}
    // The input status lets the local player move.
    virtual bool IsPlayStatus() const { return true; }
    // A unit left the board: it leaves the turn order and its slot.
    virtual void RemoveUnitBaseOnSpawnPoint(BoardUnitBase& /*unit*/) {}
    // A new unit joins the turn order, on that slot when one is given.
    virtual void AddUnitBaseOnSpawnPoint(BoardUnitBase& /*unit*/, BoardSlot* /*spawnPoint*/) {}
    // The running battle as the effect engine sees it; null without one.
    virtual ISystemEffectBattle* GetSystemEffectBattle() { return nullptr; }
    // The input status after the mode-scaled delay; with bSendPacket the action counts as complete.
    virtual void SetGamePlayStatus(GamePlayStutas /*eStutas*/, float /*nDelay*/, bool /*bSendPacket*/) {}
    // The units that die during one card play are processed together at its end.
    virtual void ClearCurrentActionDeadUnit() {}
    virtual void AddCurrentActionDeadUnit(BoardUnitBase& /*unit*/) {}
    // Processes the action's dead units, then returns input with the completion report.
    virtual void StartSystemEffectDeadUnit() {}
    // The tutorial's step for the side's use of that card, opened when the battle has one: its duration
    // in unscaled seconds. None outside tutorial battles and without a step window.
    virtual std::optional<float> OpenCardUseTutorialStep(const Duelframe::Player& /*side*/,
                                                         const std::shared_ptr<RuntimeCard>& /*card*/) {
        return std::nullopt;
    }
    // A visual effect of the effect table on a side or unit.
    virtual void ShowUnitEffect(const UnitBase& /*unit*/, std::int32_t /*effectId*/) {}
    // The fight's shakes of the battle camera.
    virtual void PlayCameraShake(InGameCameraShakeType /*type*/) {}
    // Seconds left of the current turn.
    virtual std::int32_t GetTurnOverRemainTime() const { return 0; }
    virtual std::int32_t GetCurrentPlayStageIndex() const = 0;
    virtual StageModeType GetCurrentPlayStageMode() const = 0;
};
