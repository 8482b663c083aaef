#include "tests/battle/online/OnlineSides.h"

#include "battle/AIPlayer.h"
#include "battle/BattleStageManager.h"
#include "battle/Player.h"
#include "tests/battle/online/GameServerStandIn.h"

namespace online_test {

namespace {

// The board point a play at that target touches: the target's own point, or the whole field for none.
const BoardSlot* PointOf(BoardSlotRegistry& slots, const Duelframe::Player& side, UnitBase* target) {
    if (!target) {
        return slots.FindTouchPoint(InGameTouchPointAreaType::AllField, side.isMyteam, 0);
    }
    // A player is itself a UnitBase, so it is told apart here before the target is looked up among
    // the board units.
    if (dynamic_cast<Duelframe::Player*>(target)) {
        return slots.FindTouchPoint(InGameTouchPointAreaType::Player_Slot, target->isMyteam, 0);
    }
    return slots.FindUnitTouchPoint(target->isMyteam,
                                    slots.FindUnitTouchPointIndex(target->isMyteam, target));
}

// Owns the computer player together with the driver it plays through.
class NetworkedComputerHooks final : public ISideTurnHooks {
public:
    NetworkedComputerHooks(BattleStageManager& driver, ActionSink sink)
        : mNetworkDriver(driver, std::move(sink)), mPlayer(mNetworkDriver) {}
    void OnStartTurn(BattleStageManager& driver, Duelframe::Player& side) override {
        mPlayer.OnStartTurn(driver, side);
    }
    void OnEndTurn(Duelframe::Player& side) override { mPlayer.OnEndTurn(side); }

private:
    // The player is built on this driver, so it must stay declared first.
    NetworkedAIDriver mNetworkDriver;
    AIPlayer mPlayer;
};

}  // namespace

ActionSink LocalPlayerSink() {
    return [](BattleStageManager& driver, Duelframe::Player& side, const GamePlayActionData& action) {
        // A pass takes the driver's own turn-end path and gets no action number here.
        if (action.mActionType == GamePlayActionType::PassTurn) {
            driver.SendTurnEnd(&side);
            return;
        }
        GamePlayActionData move = action;
        // Numbers follow the last completed action: after action 6 completes, the next request is
        // 7.
        move.mActionNum = driver.GetLastCompleteActionNumber() + 1;
        driver.RequestGamePlayAction(move);
    };
}

ActionSink PeerSink(std::weak_ptr<GameServerStandIn> server) {
    return [server](BattleStageManager&, Duelframe::Player&, const GamePlayActionData& action) {
        // The sink holds no ownership of the server, so a move made after the server is gone is
        // dropped.
        if (const auto held = server.lock()) {
            held->SendPeerAction(action);
        }
    };
}

GamePlayActionData MakePassAction(const Duelframe::Player& side) {
    GamePlayActionData pass;
    pass.mActionType = GamePlayActionType::PassTurn;
    // True marks the pass of the whole turn; the pass that PeerUnitPhaseWatch sends for a unit
    // phase carries false.
    pass.misPlayerPassTurn = true;
    pass.mPlayerUserKey = side.playerInfo->userKey;
    return pass;
}

bool NextMoveGate::IsOpen(const BattleStageManager& driver) const {
    // If the last completed number was 3 when the side moved, the gate waits for notice 4, and
    // also for the driver to accept input.
    return driver.CheckValidGamePlayStatus() && driver.GetLastCompleteActionNoticeNumber() >= mAwaitedNumber;
}

void NextMoveGate::Moved(const BattleStageManager& driver) {
    mAwaitedNumber = driver.GetLastCompleteActionNumber() + 1;
}

void NetworkedAIDriver::SendTurnEnd(UnitBase* sUnitBase) {
    auto* side = dynamic_cast<Duelframe::Player*>(sUnitBase);
    if (!side) {
        return;
    }
    // The gate is marked before the sink runs, because a sink that completes the action at once
    // would push the awaited number one too far.
    mGate.Moved(mDriver);
    mSink(mDriver, *side, MakePassAction(*side));
}

ISystemEffectBattle& NetworkedAIDriver::GetSystemEffectBattle() {
    return mDriver;
}

bool NetworkedAIDriver::PlayCardAction(Duelframe::Player& side, const RuntimeCardPtr& card,
                                       const BoardSlot& touchPoint) {
    if (!card) {
        return false;
    }
    const GamePlayActionData action = mDriver.MakePlayCardAction(side, *card, touchPoint);
    mGate.Moved(mDriver);
    mSink(mDriver, side, action);
    return true;
}

bool NetworkedAIDriver::UseMagicCard(Duelframe::Player& side, const RuntimeCardPtr& card, UnitBase* sTarget) {
    const BoardSlot* point = PointOf(mDriver.GetTouchPointManager(), side, sTarget);
    // Without a touch point for the target nothing is sent and the gate stays as it was, so the
    // caller may choose another move.
    return point && PlayCardAction(side, card, *point);
}

void ScriptedTurnHooks::OnStartTurn(BattleStageManager& driver, Duelframe::Player& side) {
    side.StartCoroutine(
        PlayTurn(engine::Ref<BattleStageManager>(&driver), engine::Ref<Duelframe::Player>(&side)));
}

engine::Routine ScriptedTurnHooks::PlayTurn(engine::Ref<BattleStageManager> driver,
                                            engine::Ref<Duelframe::Player> side) {
    while (!mMoves.empty()) {
        // Only trivially copyable captures in an awaited temporary: GCC 12 may destroy it twice.
        const engine::Ref<BattleStageManager>* held = &driver;
        // The wait also ends when the driver is destroyed, so that the check below can finish the
        // routine.
        co_await engine::WaitUntil{[this, held] { return !*held || mGate.IsOpen(**held); }};
        if (!driver || !side) {
            co_return;
        }
        const GamePlayActionData move = mMoves.front();
        mMoves.pop_front();
        mGate.Moved(*driver);
        mSink(*driver, *side, move);
        // Moves after the pass stay queued for the side's next turn: from card, card, pass, card
        // this turn takes three. If the queue runs out without a pass, the routine ends and the
        // turn stays open.
        if (move.mActionType == GamePlayActionType::PassTurn) {
            co_return;
        }
    }
}

BattleSideFactory::Side OnlineSideFactory::CreateSide(bool bIsMyteam, bool bComputer) {
    Side side = BattleSideFactory::CreateSide(bIsMyteam, bComputer);
    // With no maker the side keeps whatever hooks the base factory gave it.
    if (mMakeHooks) {
        side.hooks = mMakeHooks(bIsMyteam);
    }
    return side;
}

std::unique_ptr<ISideTurnHooks> MakeNetworkedComputer(BattleStageManager& driver, ActionSink sink) {
    return std::make_unique<NetworkedComputerHooks>(driver, std::move(sink));
}

}  // namespace online_test
