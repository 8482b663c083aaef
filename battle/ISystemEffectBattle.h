#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleSides.h"
#include "battle/RuntimeCard.h"

class BoardSlotRegistry;
class BoardUnitBase;
class ISystemEffectPresenter;
class RandomSyncReader;
class UnitBase;
namespace Duelframe {
class Player;
class PlayerInfo;
}  // namespace Duelframe

// What the effect engine and the target selection ask of the running battle: its sides, its shared random
// values, its board slots, its clock and its presentation. The battle driver implements it.
class ISystemEffectBattle {
public:
    virtual ~ISystemEffectBattle() = default;

    // The battle's sides in their fixed order.
    virtual BattleSides GetPlayers() const = 0;
    virtual const RandomSyncReader& GetRandomSync() const = 0;
    virtual BoardSlotRegistry& GetTouchPointManager() = 0;
    virtual ISystemEffectPresenter& GetPresenter() = 0;
    virtual float CalcurateModeDelay(float delay, bool /*bOriginal*/) const { return delay; }
    // Runs the step after that many seconds of game time; steps run in the order their delays end. The
    // steps reach this battle, so they must end with it.
    virtual void Defer(float delaySeconds, std::function<void()>&& step) = 0;

    // Places up to summonCount new units of cardIndex for the side at once, on seeded empty slots; returns
    // the number it set out to place (0 for a card that is not a unit).
    virtual std::int32_t SummonUnit(Duelframe::Player& side, const RuntimeCardPtr& attackerRuntimeCard,
                                    std::int64_t cardIndex, std::int32_t summonCount) = 0;
    // After the mode-scaled delay, makes each card in order a unit of the side (a copy with the card's stats
    // and buffs) and stops at the first that cannot be placed.
    virtual void FromCardsToFieldSummonUnit(Duelframe::Player& side, float delay,
                                            std::vector<RuntimeCardPtr> cards) = 0;

    // Look-ups over GetPlayers.
    Duelframe::Player* GetPlayer(const Duelframe::PlayerInfo* sPlayerInfo) const;
    Duelframe::Player* GetOponentPlayer(const Duelframe::PlayerInfo* sPlayerInfo) const;
    Duelframe::Player* GetPlayerByTeam(bool bTeam) const;
    std::int32_t GetAllBoardUnitCount() const;
    void DrawAllUnitBuffUI() const;
};
