#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "battle/GamePlayActionData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// The server client's side of the action sync, as it drives the battle: an action notice above the last
// executed number is taken (stored as the action to report, the number raised) and executed at once when it
// is the local player's card or pass, once the input is back and 0.2 s more when it is the peer's, and once
// the unit phase is over and 0.2 s more when it ends a unit phase. An own action leaves only once every
// earlier action is complete on all peers. One wait of each kind; a new one replaces the pending one.
class GameServerRelay final : public engine::Behaviour {
public:
    static constexpr float kPeerActionDelay = 0.2f;

    void SetOwnUserKey(std::int64_t userKey) { mOwnUserKey = userKey; }
    // False when the notice was stale and changed nothing.
    bool OnActionNotice(const GamePlayActionData& action);
    void SendWhenPreviousComplete(GamePlayActionData action,
                                  std::function<void(const GamePlayActionData&)> send);
    // Runs on the next frame: what crosses the wire takes a frame.
    void Deliver(std::function<void()> arrival);

private:
    enum class WaitKind : std::size_t { OwnAction, PeerCard, UnitPass, PlayerPass, Count };

    void Restart(WaitKind kind, engine::Routine routine);
    engine::Routine ExecuteOnceInputIsBack(GamePlayActionData action);
    engine::Routine ExecuteOnceUnitPhaseIsOver(GamePlayActionData action);
    engine::Routine SendOncePreviousIsComplete(GamePlayActionData action,
                                               std::function<void(const GamePlayActionData&)> send);
    engine::Routine DeliverNextFrame(std::function<void()> arrival);
    static void Execute(const GamePlayActionData& action);

    std::array<engine::RoutineHandle, static_cast<std::size_t>(WaitKind::Count)> mWaits{};
    std::int64_t mOwnUserKey = 0;
};
