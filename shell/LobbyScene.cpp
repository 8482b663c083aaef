/*
 * Runs the lobby's entry and exit around the GameScene steps, which it awaits, then opens the
 * window that UserManager's mDrawQuickWindowUI names. That field is the state shared with whatever
 * sent the player here: ShowLobbyWindows reads it once loading is complete and puts it back to
 * None. The two static callbacks leave the lobby by asking the root for another scene, and do
 * nothing when there is no root.
 */
#include "shell/LobbyScene.h"

#include <memory>
#include <utility>

#include "services/EffectManager.h"
#include "services/SoundManager.h"
#include "shell/GameSceneManager.h"
#include "shell/UserManager.h"
#include "ui/UIFade.h"
#include "ui/UIInfoBattleLogData.h"
#include "ui/UIManager.h"
#include "ui/UIWindowCallBackData.h"
#include "ui/UIWindowLoading.h"

engine::Routine LobbyScene::EnterScene(std::optional<StageData> stageData) {
    EffectManager::Instance()->Clear();
    SoundManager::Instance()->PlaySound(kEnterSound, false);
    co_await GameScene::EnterScene(std::move(stageData));
}

engine::Routine LobbyScene::ExitScene() {
    SoundManager::Instance()->StopBgmSound();
    UIManager::Instance().RemoveUISubTopLayer();
    co_await GameScene::ExitScene();
}

bool LobbyScene::OnMessage(const IMessage& msg) {
    // The pointer form of dynamic_cast gives null for other message types instead of throwing. The
    // sign-in callback is reported as handled, though nothing is done with it here.
    return dynamic_cast<const FirebaseSigninCallback*>(&msg) != nullptr;
}

engine::Routine LobbyScene::LoadSceneBegin() {
    co_await GameScene::LoadSceneBegin();
    co_await LoadStageDataScene();
}

engine::Routine LobbyScene::LoadSceneComplete() {
    co_await GameScene::LoadSceneComplete();
    co_await GameScene::LoadSceneBegin();
    ShowLobbyWindows();
    co_await engine::NextFrame{};
}

void LobbyScene::ShowLobbyWindows() {
    UIFade::FadeIn(kFadeInSeconds, 0);
    UIWindowLoading::End();
    UserManager& user = UserManager::Instance();
    UIManager& ui = UIManager::Instance();
    switch (user.mDrawQuickWindowUI) {
        case QuickUI::Ready:
            ui.OpenModalWindow(kReadyWindow,
                               std::make_unique<UIWindowCallBackData>(&ChangeStageScneneCallback));
            break;
        case QuickUI::BattleLog: {
            // The profile window opens before the battle log. The log's data is copied from the
            // user data and moved into the call, so battleLog is empty afterwards.
            ui.OpenModalWindow(kProfileWindow, std::make_unique<UIWindowCallBackData>());
            auto battleLog = std::make_unique<UIInfoBattleLogData>();
            battleLog->mShowUserKey = user.mUserData.mLastShowArenaBattleLogUSN;
            battleLog->mArenaBattleLogDatas = user.mUserData.mArenaBattleLogDatas;
            ui.OpenModalWindow(kBattleLogWindow, std::move(battleLog));
            break;
        }
        case QuickUI::None:
            ui.OpenModalWindow(kLobbyWindow);
            break;
    }
    // Without this reset, a lobby entered later with no new request would open the same window
    // again, for example the battle log a second time.
    user.mDrawQuickWindowUI = QuickUI::None;
    StartCoroutine(UnloadUnusedAssets());
}

void LobbyScene::ChangeStageScneneCallback() {
    if (GameSceneManager* root = GameSceneManager::FindRoot())
        root->ChangeScene(GameSceneType::StageScene, StageData{0, "login_bgm", "StageScene"}, false);
}

void LobbyScene::ChangeLoginSceneCallback() {
    if (GameSceneManager* root = GameSceneManager::FindRoot())
        root->ChangeScene(GameSceneType::LoginScene, StageData{1, "login_bgm", "LoginScene"}, false);
}
