#pragma once

#include <memory>

#include "battle/BattleSideFactory.h"
#include "engine/core/Ref.h"

class BattleScreen;

// Puts the battle screen's avatar, counters and hand on each side that the turn-logic factory makes, and
// gives the side the view that draws them. The turn logic stays the wrapped factory's.
class BattleViewSideFactory final : public BattleSideFactory {
public:
    BattleViewSideFactory(BattleScreen& screen, std::unique_ptr<BattleSideFactory> turnLogic)
        : mScreen(&screen), mTurnLogic(std::move(turnLogic)) {}

    Side CreateSide(bool bIsMyteam, bool bComputer) override;
    void DestroySide(Duelframe::Player& side) override;

private:
    engine::Ref<BattleScreen> mScreen;
    std::unique_ptr<BattleSideFactory> mTurnLogic;
};
