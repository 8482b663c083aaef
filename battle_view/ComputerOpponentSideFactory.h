#pragma once

#include "battle/BattleSideFactory.h"

class IAIPlayerDriver;

// The sides of a battle against the computer: the computer's side is moved by the computer player, the
// local side waits for its player's touches.
class ComputerOpponentSideFactory final : public BattleSideFactory {
public:
    // The driver outlives the sides it makes.
    explicit ComputerOpponentSideFactory(IAIPlayerDriver& driver) : mDriver(driver) {}

    Side CreateSide(bool bIsMyteam, bool bComputer) override;

private:
    IAIPlayerDriver& mDriver;
};
