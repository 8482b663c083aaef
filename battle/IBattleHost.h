#pragma once

#include <cstdint>

#include "tables/TableEnums.h"

class BoardUnitBase;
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
    virtual std::int32_t GetCurrentPlayStageIndex() const = 0;
    virtual StageModeType GetCurrentPlayStageMode() const = 0;
};
