#include "shell/StageScene.h"

#include <utility>

#include "shell/GameSceneManager.h"
#include "ui/UIFade.h"

namespace {
constexpr float kExitFadeSeconds = 0.5f;
}

bool StageScene::OnMessage(const IMessage& msg) {
    return dynamic_cast<const FirebaseSigninCallback*>(&msg) != nullptr;
}

engine::Routine StageScene::LoadSceneBegin() {
    co_await GameScene::LoadSceneBegin();
    co_await LoadStageDataScene();
}

void StageScene::ExitGame() {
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
