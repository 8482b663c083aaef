#pragma once

class BattleStageManager;
namespace Duelframe {
class Player;
}

// A side's own turn logic, called by the driver when the side's player turn begins and when it is stopped:
// the local player's controls, the computer player's moves, a replay's recorded actions. A side passes with
// BattleStageManager::SendTurnEnd.
class ISideTurnHooks {
public:
    virtual ~ISideTurnHooks() = default;

    virtual void OnStartTurn(BattleStageManager& /*driver*/, Duelframe::Player& /*side*/) {}
    virtual void OnEndTurn(Duelframe::Player& /*side*/) {}
};
