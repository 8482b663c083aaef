#pragma once

#include <optional>

#include "engine/core/Behaviour.h"

namespace client {

// Follows a run towards the lobby: notes when the lobby is reached, turns a server connection that stays
// down into the run's failure, and ends the run through the game's quit path as soon as any subsystem has
// reported why it cannot go on.
class RunWatcher final : public engine::Behaviour {
public:
    // Reconnects are tried each second; this many seconds without one that holds means the server is gone.
    static constexpr double kServerLostSeconds = 5.0;

    // A run that signs in needs its server for as long as it runs.
    void SetWatchesServer(bool watches) { mWatchesServer = watches; }
    bool HasReachedLobby() const { return mReachedLobby; }

    void Update() override;

private:
    void WatchServer();

    bool mWatchesServer = false;
    bool mReachedLobby = false;
    bool mWasConnected = false;
    bool mEnding = false;
    std::optional<double> mDisconnectedSince;  // real time
};

}  // namespace client
