#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BoardSlotRegistry.h"
#include "battle/BoardUnit.h"
#include "tests/battle/driver/DriverTestFixture.h"

namespace play_test {

constexpr std::int64_t kScout = 2001;         // cost 1, 1 attack, 2 hit points
constexpr std::int64_t kShieldBearer = 2002;  // cost 2, 1 attack, 4 hit points
constexpr std::int64_t kFireBolt = 3001;      // cost 2, 3 damage to the chosen enemy, by bullet
constexpr std::int64_t kLaidBolt = 3099;      // cost 2, 3 damage to enemy units, laid at each target
constexpr double kToFirstPlayerTurn = 1.0 + 3.0 + 1.8 + 0.1;

// Sides whose turn logic is a function of the test (none: the local side waits, the computer passes).
class PlaySideFactory final : public BattleSideFactory {
public:
    using TurnLogic = std::function<void(BattleStageManager&, Duelframe::Player&)>;

    PlaySideFactory(TurnLogic localLogic, TurnLogic computerLogic)
        : mLocal(std::move(localLogic)), mComputer(std::move(computerLogic)) {}
    Side CreateSide(bool bIsMyteam, bool bComputer) override;

private:
    TurnLogic mLocal;
    TurnLogic mComputer;
};

// The driver fixture with a laid test card in the tables and helpers to put cards in play.
class PlayFixture : public driver_test::DriverTestFixture {
protected:
    std::string EditTable(std::string_view path, std::string text) override;

    // Enters a stage where the local side moves first and the computer passes, up to the local turn.
    void EnterLocalTurn(PlaySideFactory::TurnLogic computerLogic = nullptr);
    RuntimeCardPtr AddToHand(Duelframe::Player& side, std::int64_t cardIndex);
    // A unit of a new card on that slot, as a summon puts it there.
    BoardUnit& PlaceUnit(Duelframe::Player& side, std::int64_t cardIndex, std::int32_t slot);
    BoardSlot& Slot(InGameTouchPointAreaType area, bool team, std::int32_t slot = 0);
    void Play(Duelframe::Player& side, const RuntimeCardPtr& card, const BoardSlot& touchPoint);
    bool IsTurnObject(const UnitBase& object) const;

};

}  // namespace play_test
