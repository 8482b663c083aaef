#include "shell/StartScene.h"

#include "services/SoundManager.h"
#include "shell/GameSceneManager.h"

engine::Routine StartScene::LoadSceneComplete() {
    co_await GameScene::LoadSceneComplete();
    SoundManager::Instance()->PauseBGMSound(true);
    ChangeLoginScene();
}

void StartScene::ChangeLoginScene() {
    SoundManager::Instance()->PauseBGMSound(false);
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->ChangeScene(GameSceneType::LoginScene, StageData{1, "login_bgm", "LoginScene"}, false);
    }
}
