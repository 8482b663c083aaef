#include "tests/e2e/match_client/MatchClientPlayer.h"

#include "shell/GameSceneManager.h"
#include "shell/GameSceneType.h"

namespace e2e {
namespace {

bool InLobby() {
    const GameSceneManager* root = GameSceneManager::FindRoot();
    return root && !root->IsChangingScene() && root->GetCurSceneType() == GameSceneType::LobbyScene;
}

}  // namespace

void MatchClientPlayer::Enter(Phase phase, std::string_view step) {
    mPhase = phase;
    mReport->Step(step);
}

void MatchClientPlayer::Stop(std::string end) {
    mReport->SetEnd(std::move(end));
    Enter(Phase::Done, "stopped: " + mReport->End());
}

void MatchClientPlayer::Update() {
    switch (mPhase) {
        case Phase::SigningIn:
            if (InLobby()) {
                Enter(Phase::InLobby, "in the lobby");
            }
            break;
        case Phase::InLobby:
            Stop("lobby");
            break;
        case Phase::Done:
            break;
    }
}

}  // namespace e2e
