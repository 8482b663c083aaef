#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UnitBase;

namespace online_test {

class GameServerStandIn;

// The opponent's client ends its side's unit phases: both clients compute unit turns alike, and the owner
// of the units sends the pass once the last of them has ended its turn. This watch sends it for the peer as
// soon as the local battle has reached that point (the unit phase is no longer running while a peer unit
// still holds the turn).
class PeerUnitPhaseWatch final : public engine::Behaviour {
public:
    void Bind(std::weak_ptr<GameServerStandIn> server) { mServer = std::move(server); }
    void Update() override;

private:
    std::weak_ptr<GameServerStandIn> mServer;
    const UnitBase* mWatched = nullptr;  // compared, never followed
    bool mSent = false;
};

}  // namespace online_test
