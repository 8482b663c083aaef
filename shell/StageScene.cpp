#include "shell/StageScene.h"

#include <memory>
#include <utility>

#include "battle/BattleStageManager.h"
#include "engine/core/Time.h"
#include "net/WebManager.h"
#include "services/EffectManager.h"
#include "services/QuestManager.h"
#include "services/SoundManager.h"
#include "shell/GameSceneManager.h"
#include "shell/TutorialManager.h"
#include "shell/UserManager.h"
#include "shell/WebBattleServer.h"
#include "ui/UIFade.h"
#include "ui/UIManager.h"
#include "ui/UIWindowSceneLoading.h"

engine::Routine StageScene::EnterScene(std::optional<StageData> stageData) {
    // Nothing reaches the scene before its battle is set up.
    BeginLoading();
    UserManager& user = UserManager::Instance();
    user.mDrawQuickWindowUI = user.IsReplayGame() ? QuickUI::BattleLog : QuickUI::Ready;
    const float loadingStart = engine::Time::GameTime();
    UIWindowSceneLoading::Show();
    EffectManager::Instance()->Clear();
    // The battle counts its quests from nothing, against the player's daily quests of this moment.
    QuestManager::Instance().Init();
    co_await engine::WaitForSeconds{kLoadingWindowLeadSeconds};
    co_await GameScene::EnterScene(std::move(stageData));
    // A network game closes the loading window once both players are ready.
    if (!user.IsNeworkGame()) {
        BattleStageManager* battle = BattleStageManager::Instance();
        battle->StartCoroutine(battle->DelayCloseGamesceneLoading(engine::Time::GameTime() - loadingStart));
    }
}

engine::Routine StageScene::ExitScene() {
    UIManager::Instance().RemoveUISubTopLayer();
    BattleStageManager::Instance()->OnExitScene();
    co_await GameScene::ExitScene();
}

bool StageScene::OnMessage(const IMessage& msg) {
    return dynamic_cast<const FirebaseSigninCallback*>(&msg) != nullptr;
}

engine::Routine StageScene::LoadSceneBegin() {
    co_await GameScene::LoadSceneBegin();
    co_await EffectManager::Instance()->PreLoadingEffectInStage();
    co_await LoadStageDataScene();
}

engine::Routine StageScene::LoadSceneComplete() {
    co_await GameScene::LoadSceneComplete();
    co_await GameScene::LoadSceneBegin();
    BattleStageManager& battle = *BattleStageManager::Instance();
    // The driver sets the battle up from the play mode and stage the player state holds now.
    battle.SetUserState(UserManager::Instance().GetBattleUserState());
    // Every battle reports to the servers through the network client, when the client runs one.
    if (WebManager::IsInstance()) {
        battle.SetServer(std::make_shared<WebBattleServer>());
    }
    TutorialManager::Instance().InitializeBeCompleteData();
    battle.OnEnterScene();
}

void StageScene::ExitGame() {
    SoundManager::Instance()->StopBgmSound();
    StageData lobbyData{1, "lobby_bgm", "LobbyScene"};
    if (CallbackOnExit) {
        auto callback = std::move(CallbackOnExit);
        CallbackOnExit = nullptr;
        callback();
    }
    UIFade::FadeOut(
        [this, lobbyData = std::move(lobbyData)] {
            // The root owns this scene: without it there is nothing left to change.
            GameSceneManager* root = GameSceneManager::FindRoot();
            if (!root)
                return;
            GameSceneType target = TargetSceneOnExitGame;
            TargetSceneOnExitGame = GameSceneType::None;
            if (target == GameSceneType::None)
                target = GameSceneType::LobbyScene;
            root->ChangeScene(target, lobbyData, false);
        },
        kExitFadeSeconds, 0);
}

void StageScene::PauseGame(bool pause) {
    BattleStageManager::Instance()->PauseGame(pause);
}
