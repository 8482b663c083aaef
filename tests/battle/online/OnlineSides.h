#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "battle/BattleSideFactory.h"
#include "battle/GamePlayActionData.h"
#include "battle/IAIPlayerDriver.h"
#include "battle/ISideTurnHooks.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class BattleStageManager;

namespace online_test {

class GameServerStandIn;

// Where a side's moves go: the local player's through the driver's request path, the peer's to the game
// server as its client sends them.
using ActionSink = std::function<void(BattleStageManager&, Duelframe::Player&, const GamePlayActionData&)>;
ActionSink LocalPlayerSink();
// The side's pass of its turn, as its client writes it.
GamePlayActionData MakePassAction(const Duelframe::Player& side);
ActionSink PeerSink(std::weak_ptr<GameServerStandIn> server);

// A side may move again: input is back, and every action it made is completed on all peers.
class NextMoveGate {
public:
    bool IsOpen(const BattleStageManager& driver) const;
    // The side has just made a move with the next action number.
    void Moved(const BattleStageManager& driver);

private:
    std::int32_t mAwaitedNumber = 0;
};

// The computer player's choices, made as moves of an online player: each card it picks becomes an action
// at a board point, handed to the sink.
class NetworkedAIDriver final : public IAIPlayerDriver {
public:
    NetworkedAIDriver(BattleStageManager& driver, ActionSink sink)
        : mDriver(driver), mSink(std::move(sink)) {}

    bool CheckValidGamePlayStatus() const override { return mGate.IsOpen(mDriver); }
    void SendTurnEnd(UnitBase* sUnitBase) override;
    ISystemEffectBattle& GetSystemEffectBattle() override;
    bool PlayCardAction(Duelframe::Player& side, const RuntimeCardPtr& card,
                        const BoardSlot& touchPoint) override;
    bool UseMagicCard(Duelframe::Player& side, const RuntimeCardPtr& card, UnitBase* sTarget) override;

private:
    BattleStageManager& mDriver;
    ActionSink mSink;
    NextMoveGate mGate;
};

// Plays a side's recorded moves in order: card plays until its next pass, one turn at a time.
class ScriptedTurnHooks final : public ISideTurnHooks {
public:
    ScriptedTurnHooks(std::deque<GamePlayActionData> moves, ActionSink sink)
        : mMoves(std::move(moves)), mSink(std::move(sink)) {}
    void OnStartTurn(BattleStageManager& driver, Duelframe::Player& side) override;

private:
    engine::Routine PlayTurn(engine::Ref<BattleStageManager> driver, engine::Ref<Duelframe::Player> side);

    std::deque<GamePlayActionData> mMoves;
    ActionSink mSink;
    NextMoveGate mGate;
};

// Both sides of an online battle are human to the driver; their turn logic comes from the test.
class OnlineSideFactory final : public BattleSideFactory {
public:
    using HooksMaker = std::function<std::unique_ptr<ISideTurnHooks>(bool bIsMyteam)>;
    explicit OnlineSideFactory(HooksMaker makeHooks) : mMakeHooks(std::move(makeHooks)) {}
    Side CreateSide(bool bIsMyteam, bool bComputer) override;

private:
    HooksMaker mMakeHooks;
};

// The computer player's turn logic over a networked driver.
std::unique_ptr<ISideTurnHooks> MakeNetworkedComputer(BattleStageManager& driver, ActionSink sink);

}  // namespace online_test
