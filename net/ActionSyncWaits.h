#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "net/GamePlayActionData.h"
#include "net/GameSeams.h"

// The four waits of the action sync, each tested once per frame on the network client's behaviour: an own
// action leaves once every earlier action is complete on all peers; a peer's card or pass runs once the
// input is back, and a unit's pass once the unit's attack is over, each 0.2 s of game time later. One slot
// per kind: a new wait stops the pending one of its kind.
class ActionSyncWaits {
public:
    enum class Kind : std::size_t { OwnAction, PeerCard, UnitPass, PlayerPass, Count };

    static constexpr float kPeerActionDelay = 0.2f;

    ActionSyncWaits(engine::Behaviour& host, const SeamSlot<NetworkBattleDriver>& driver);

    void Stop(Kind kind);
    void StopAll();

    // send runs once the driver's last completed-notice number + 1 is actionNum.
    void SendWhenPreviousComplete(std::int32_t actionNum, std::function<void()> send);
    // For a peer's card (PeerCard) or a peer's pass (PlayerPass).
    void ExecuteOnceInputIsBack(Kind kind, const GamePlayActionData& action);
    void ExecuteOnceUnitPhaseIsOver(const GamePlayActionData& action);

private:
    void Restart(Kind kind, engine::Routine routine);
    engine::Routine SendOncePreviousIsComplete(std::int32_t actionNum, std::function<void()> send);
    engine::Routine RunOnceInputIsBack(GamePlayActionData action);
    engine::Routine RunOnceUnitPhaseIsOver(GamePlayActionData action);
    void Execute(const GamePlayActionData& action);

    engine::Behaviour& mHost;
    const SeamSlot<NetworkBattleDriver>& mDriver;
    std::array<engine::RoutineHandle, static_cast<std::size_t>(Kind::Count)> mWaits{};
};
