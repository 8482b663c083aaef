/*
 * Carries action notices to the battle driver and holds back actions whose moment has not come.
 * OnActionNotice filters by number and then executes at once or starts a wait; own actions queue
 * behind the previous action's complete notice. The pending waits share one handle slot for each
 * kind, and all of them look the driver up again when they wake.
 */
#include "tests/battle/online/GameServerRelay.h"

#include "battle/BattleStageManager.h"

namespace {

// May be null, since a wait can outlive the battle; callers check it.
BattleStageManager* Driver() {
    return BattleStageManager::Instance();
}

}  // namespace

bool GameServerRelay::OnActionNotice(const GamePlayActionData& action) {
    BattleStageManager* driver = Driver();
    // With 2 as the last number, 1 and 2 are dropped and 3 is taken. A jump to 4 would be taken
    // too, as gaps are not checked.
    if (!driver || action.mActionNum <= driver->GetLastCompleteActionNumber()) {
        return false;
    }
    driver->SetNoticeGamePlayActionData(action);
    // Raised before execution, so a repeat that arrives during the wait is already stale.
    driver->SetLastCompleteActionNumber(action.mActionNum);
    const bool own = action.mPlayerUserKey == mOwnUserKey;
    switch (action.mActionType) {
        case GamePlayActionType::PassTurn:
            if (!action.misPlayerPassTurn) {
                Restart(WaitKind::UnitPass, ExecuteOnceUnitPhaseIsOver(action));
            } else if (own) {
                // A peer's pass still waiting in this slot is dropped, just as a new wait would
                // replace it.
                StopCoroutine(mWaits[static_cast<std::size_t>(WaitKind::PlayerPass)]);
                driver->PassTurnAction(action);
            } else {
                Restart(WaitKind::PlayerPass, ExecuteOnceInputIsBack(action));
            }
            break;
        case GamePlayActionType::UseCard:
            if (own) {
                StopCoroutine(mWaits[static_cast<std::size_t>(WaitKind::PeerCard)]);
                driver->PlayCardAction(action);
            } else {
                Restart(WaitKind::PeerCard, ExecuteOnceInputIsBack(action));
            }
            break;
        case GamePlayActionType::None:
            break;
    }
    return true;
}

void GameServerRelay::SendWhenPreviousComplete(GamePlayActionData action,
                                               std::function<void(const GamePlayActionData&)> send) {
    Restart(WaitKind::OwnAction, SendOncePreviousIsComplete(action, std::move(send)));
}

// These handles are not kept, so many deliveries can be pending together and none replaces
// another.
void GameServerRelay::Deliver(std::function<void()> arrival) {
    StartCoroutine(DeliverNextFrame(std::move(arrival)));
}

void GameServerRelay::Restart(WaitKind kind, engine::Routine routine) {
    engine::RoutineHandle& slot = mWaits[static_cast<std::size_t>(kind)];
    // Stopped before the slot is overwritten, because the old handle would be lost and its wait
    // would still execute.
    StopCoroutine(slot);
    slot = StartCoroutine(std::move(routine));
}

// The action is taken by value because the coroutine runs on after the notice it came from is
// gone.
engine::Routine GameServerRelay::ExecuteOnceInputIsBack(GamePlayActionData action) {
    co_await engine::WaitUntil{[] {
        const BattleStageManager* driver = Driver();
        return !driver || driver->GetGamePlayStatus() == GamePlayStutas::Play;
    }};
    co_await engine::WaitForSeconds{kPeerActionDelay};
    Execute(action);
}

engine::Routine GameServerRelay::ExecuteOnceUnitPhaseIsOver(GamePlayActionData action) {
    co_await engine::WaitWhile{[] {
        const BattleStageManager* driver = Driver();
        return driver && driver->GetRunningAIUnitBattle();
    }};
    co_await engine::WaitForSeconds{kPeerActionDelay};
    Execute(action);
}

engine::Routine GameServerRelay::SendOncePreviousIsComplete(
    GamePlayActionData action, std::function<void(const GamePlayActionData&)> send) {
    // Action 3 leaves when the complete notice number is exactly 2.
    co_await engine::WaitUntil{[number = action.mActionNum] {
        const BattleStageManager* driver = Driver();
        return !driver || driver->GetLastCompleteActionNoticeNumber() + 1 == number;
    }};
    send(action);
}

engine::Routine GameServerRelay::DeliverNextFrame(std::function<void()> arrival) {
    co_await engine::NextFrame{};
    arrival();
}

void GameServerRelay::Execute(const GamePlayActionData& action) {
    BattleStageManager* driver = Driver();
    if (!driver) {
        return;
    }
    if (action.mActionType == GamePlayActionType::PassTurn) {
        driver->PassTurnAction(action);
    } else {
        driver->PlayCardAction(action);
    }
}
