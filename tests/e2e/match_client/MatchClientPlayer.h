#pragma once

#include "engine/core/Behaviour.h"
#include "tests/e2e/match_client/MatchClientOptions.h"
#include "tests/e2e/match_client/MatchReport.h"

namespace e2e {

// Plays one match through the shipped client's scenes as a player would, one step per frame: waits for the
// lobby after the sign-in, asks for a match, and ends once it is back in the lobby with a result.
class MatchClientPlayer final : public engine::Behaviour {
public:
    enum class Phase { SigningIn, InLobby, Done };

    void Configure(const MatchClientOptions& options, MatchReport& report) {
        mOptions = &options;
        mReport = &report;
    }

    void Update() override;
    bool IsDone() const { return mPhase == Phase::Done; }

    // The sign-in failed: there is nothing to play.
    void Stop(std::string end);

private:
    void Enter(Phase phase, std::string_view step);

    const MatchClientOptions* mOptions = nullptr;
    MatchReport* mReport = nullptr;
    Phase mPhase = Phase::SigningIn;
};

}  // namespace e2e
