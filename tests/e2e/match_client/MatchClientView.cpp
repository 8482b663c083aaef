/*
 * Stands in for the game's windows: it records what the network client asks of them in flags and a
 * result that the player polls, logs each call, and itself triggers the scene changes.
 */
#include "tests/e2e/match_client/MatchClientView.h"

#include <string>

#include "shell/GameSceneManager.h"
#include "shell/StageData.h"

namespace e2e {

void MatchClientView::EnterGame() {
    mMatchingOpen = false;
    mEntered = true;
    mLog("matched: entering the battle");
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->ChangeScene(GameSceneType::StageScene, StageData{0, "login_bgm", "StageScene"}, false);
    }
}

void MatchClientView::CloseMatchingWindow() {
    mMatchingOpen = false;
    // A closed window and a cancelled matching set the same flag, so the player treats both as not
    // matched.
    mTurnedAway = true;
    mLog("the matching window closed");
}

void MatchClientView::CancelMatching(bool bAutoCancel) {
    mMatchingOpen = false;
    mTurnedAway = true;
    mLog(bAutoCancel ? "matching cancelled by itself" : "matching cancelled");
}

void MatchClientView::OpenGameResult(const UIGameReultData& data) {
    // Stored before GamePlayEnd is called, so the result is already there when the battle winds
    // down.
    mResult = data;
    mLog("result " + std::to_string(static_cast<int>(data.mResult)));
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->GamePlayEnd();
    }
}

void MatchClientView::ErrPopup(std::int32_t code, std::function<void()> onClose) {
    mLog("error popup " + std::to_string(code));
    // Nobody is there to press a button, so the popup closes at once. Calling an empty
    // std::function would throw.
    if (onClose) {
        onClose();
    }
}

}  // namespace e2e
