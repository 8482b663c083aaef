/*
 * Runs each wait as a coroutine on the host behaviour and keeps its handle in the slot of its
 * kind. The public calls build a routine and pass it to Restart, which stops the old one before
 * starting the new; once its condition holds, the routine sends or lets Execute pick the driver
 * call. The host and the driver slot are held by reference and must outlive the waits.
 */
#include "net/ActionSyncWaits.h"

#include <utility>

ActionSyncWaits::ActionSyncWaits(engine::Behaviour& host, const SeamSlot<NetworkBattleDriver>& driver)
    : mHost(host), mDriver(driver) {}

void ActionSyncWaits::Stop(Kind kind) {
    engine::RoutineHandle& slot = mWaits[static_cast<std::size_t>(kind)];
    mHost.StopCoroutine(slot);
    // Leaves the slot empty, so it no longer refers to the stopped routine.
    slot = {};
}

void ActionSyncWaits::StopAll() {
    for (std::size_t kind = 0; kind < mWaits.size(); ++kind) {
        Stop(static_cast<Kind>(kind));
    }
}

void ActionSyncWaits::SendWhenPreviousComplete(std::int32_t actionNum, std::function<void()> send) {
    Restart(Kind::OwnAction, SendOncePreviousIsComplete(actionNum, std::move(send)));
}

void ActionSyncWaits::ExecuteOnceInputIsBack(Kind kind, const GamePlayActionData& action) {
    Restart(kind, RunOnceInputIsBack(action));
}

void ActionSyncWaits::ExecuteOnceUnitPhaseIsOver(const GamePlayActionData& action) {
    Restart(Kind::UnitPass, RunOnceUnitPhaseIsOver(action));
}

void ActionSyncWaits::Restart(Kind kind, engine::Routine routine) {
    Stop(kind);
    mWaits[static_cast<std::size_t>(kind)] = mHost.StartCoroutine(std::move(routine));
}

engine::Routine ActionSyncWaits::SendOncePreviousIsComplete(std::int32_t actionNum,
                                                            std::function<void()> send) {
    // With 4 as the last completed number, action 5 leaves and action 6 keeps waiting.
    co_await engine::WaitUntil{
        [this, actionNum] { return mDriver->GetLastCompleteActionNoticeNumber() + 1 == actionNum; }};
    send();
}

// Taken by value, because the caller's action may be gone by the time the routine resumes.
engine::Routine ActionSyncWaits::RunOnceInputIsBack(GamePlayActionData action) {
    co_await engine::WaitUntil{[this] { return mDriver->GetGamePlayStatus() == GamePlayStutas::Play; }};
    co_await engine::WaitForSeconds{kPeerActionDelay};
    Execute(action);
}

engine::Routine ActionSyncWaits::RunOnceUnitPhaseIsOver(GamePlayActionData action) {
    co_await engine::WaitWhile{[this] { return mDriver->GetRunningAIUnitBattle(); }};
    co_await engine::WaitForSeconds{kPeerActionDelay};
    Execute(action);
}

void ActionSyncWaits::Execute(const GamePlayActionData& action) {
    // Every type other than PassTurn is played as a card.
    if (action.mActionType == GamePlayActionType::PassTurn) {
        mDriver->PassTurnAction(action);
    } else {
        mDriver->PlayCardAction(action);
    }
}
