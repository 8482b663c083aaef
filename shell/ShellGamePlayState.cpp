/*
 * Answers the network client's questions about the running game by asking the managers at the time
 * of the call. Where the time manager or the root may be absent, a query falls back to 0 or false,
 * and a command leaves out the part that needs the root.
 */
#include "shell/ShellGamePlayState.h"

#include "services/TimeManager.h"
#include "shell/GameSceneManager.h"
#include "shell/UserManager.h"
#include "ui/UIManager.h"

StageModeType ShellGamePlayState::GetPlayMode() const {
    return UserManager::Instance().mCurrentPlayStageMode;
}

std::int32_t ShellGamePlayState::GetCurrentPlayStageIndex() const {
    return UserManager::Instance().mCurrentPlayStageIndex;
}

std::optional<StageModeType> ShellGamePlayState::GetSelectStageMode() const {
    const UserData& data = UserManager::Instance().mUserData;
    // Index 0 stands for no selection; the stored mode then means nothing, so the caller gets
    // nullopt instead of a leftover mode.
    if (data.mLastSelectStageIndex == 0) {
        return std::nullopt;
    }
    return data.mLastSelectStageMode;
}

std::int32_t ShellGamePlayState::GetArenaPoint() const {
    return UserManager::Instance().GetArenaPoint(false);
}

void ShellGamePlayState::SetReplayGameData(const ReplayGameData& replay) {
    UserManager::Instance().SetReplayGameData(replay);
}

std::int64_t ShellGamePlayState::GetRealServerTimeLong() const {
    return TimeManager::IsInstance() ? TimeManager::Instance()->GetRealServerTimeLong() : 0;
}

bool ShellGamePlayState::IsBattleStageScene() const {
    const GameSceneManager* root = GameSceneManager::FindRoot();
    return root && root->GetCurSceneType() == GameSceneType::StageScene;
}

void ShellGamePlayState::GamePlayEnd() {
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->GamePlayEnd();
    }
}

void ShellGamePlayState::GoToLobby() {
    // Runs before the root is looked up, so the windows are dealt with even when there is no root
    // to change the background.
    UIManager::Instance().InActiveWindow(SortingLayerType::Default, SortingLayerType::Middle);
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->ChangeLobbyBG(Lobby_BG_MoveType::DEFAULT, true);
    }
}
