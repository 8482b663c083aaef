/*
 * Loads the tables for the current country code, then the fonts, then prepares the account manager
 * and the clock before asking the root for the login scene.
 */
#include "shell/StartScene.h"

#include "services/LocailManager.h"
#include "services/SoundManager.h"
#include "services/TimeManager.h"
#include "shell/GameAccountManager.h"
#include "shell/GameSceneManager.h"
#include "tables/GameTableManager.h"

engine::Routine StartScene::LoadSceneComplete() {
    co_await GameScene::LoadSceneComplete();
    LocailManager& locail = LocailManager::Instance();
    co_await GameTableManager::Instance().LoadResourcesTables(locail.mCountryCode);
    locail.LoadResourceFont();
    GameAccountManager::Instance()->Initialize();
    TimeManager::Instance()->StartTime();
    // The pause lasts only until ChangeLoginScene lifts it, just before the change to the scene
    // with its own track.
    SoundManager::Instance()->PauseBGMSound(true);
    ChangeLoginScene();
}

void StartScene::ChangeLoginScene() {
    // Resuming leaves the music paused while it is muted.
    SoundManager::Instance()->PauseBGMSound(false);
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->ChangeScene(GameSceneType::LoginScene, StageData{1, "login_bgm", "LoginScene"}, false);
    }
}
