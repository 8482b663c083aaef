#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "tests/e2e/match_client/MatchClientOptions.h"
#include "tests/e2e/match_client/MatchClientView.h"
#include "tests/e2e/match_client/MatchReport.h"

class BattleStageManager;

namespace e2e {

// Plays one match through the shipped client's scenes as a player would, looking once per frame: waits for
// the lobby after the sign-in, asks for a match as the ready screen does, answers the mulligan with a
// seeded choice, plays the scripted player by touch on its own turns (escaping after the given number of
// actions), and ends once it is back in the lobby with a result.
class MatchClientPlayer final : public engine::Behaviour {
public:
    enum class Phase { SigningIn, Lobby, Matching, Battle, Leaving, FetchingReplay, Replaying, Done };

    void Configure(const MatchClientOptions& options, MatchReport& report);

    void Update() override;
    void OnDestroy() override;
    bool IsDone() const { return mPhase == Phase::Done; }
    bool IsReplaying() const { return mPhase == Phase::Replaying; }

    // Nothing more to play: the sign-in failed, the match was refused, or the run is over.
    void Stop(std::string end);

private:
    void Enter(Phase phase, std::string_view step);
    // Presses the button of a dialog the lobby opened; true while the lobby still settles.
    bool SettleLobby();
    void RequestMatch();
    void RequestReplay();
    void WatchReplay(BattleStageManager& driver);
    void PlayBattle(BattleStageManager& driver);
    void ChooseMulligan();
    void NoteEnd(BattleStageManager& driver);

    const MatchClientOptions* mOptions = nullptr;
    MatchReport* mReport = nullptr;
    std::unique_ptr<MatchClientView> mView;
    Phase mPhase = Phase::SigningIn;
    bool mMulliganSent = false;
    bool mEscaped = false;
    // The local turn the scripted player was started on: its round, so that it starts once per turn.
    std::int32_t mPlayedRound = -1;
    // Real seconds at which the lobby counts as settled: no dialog for a while.
    double mLobbySettledAt = 0;
};

}  // namespace e2e
