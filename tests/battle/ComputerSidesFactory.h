#pragma once

#include <memory>

#include "battle/AIPlayer.h"
#include "battle/BattleSideFactory.h"
#include "battle/IAIPlayerDriver.h"

// Both sides moved by the computer player, so that a battle plays itself to its end: for tests, replays and
// benchmarks of whole battles.
class ComputerSidesFactory final : public BattleSideFactory {
public:
    explicit ComputerSidesFactory(IAIPlayerDriver& driver) : mDriver(driver) {}
    Side CreateSide(bool bIsMyteam, bool bComputer) override {
        Side side = BattleSideFactory::CreateSide(bIsMyteam, bComputer);
        side.hooks = std::make_unique<AIPlayer>(mDriver);
        return side;
    }

private:
    IAIPlayerDriver& mDriver;
};
