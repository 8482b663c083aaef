/*
 * Loads the sign-in scene behind the loading window, then swaps that window for the login window
 * and starts the socket connection.
 */
#include "shell/LoginScene.h"

#include "net/WebManager.h"
#include "ui/UIManager.h"
#include "ui/UIWindowLoading.h"

engine::Routine LoginScene::ExitScene() {
    UIManager::Instance().RemoveUISubTopLayer();
    co_await GameScene::ExitScene();
}

bool LoginScene::OnMessage(const IMessage& msg) {
    return dynamic_cast<const FirebaseSigninCallback*>(&msg) != nullptr;
}

engine::Routine LoginScene::LoadSceneBegin() {
    co_await GameScene::LoadSceneBegin();
    co_await LoadStageDataScene();
}

engine::Routine LoginScene::LoadSceneComplete() {
    ShowLoadingWindowAfterFade();
    co_await GameScene::LoadSceneComplete();
    UIWindowLoading::End();
    UIManager::Instance().OpenModalWindow(kLoginWindow);
    // Connecting comes after the login window is opened; with no web manager the window still
    // opens and no connection is started.
    if (WebManager* web = WebManager::Instance())
        web->ConnectToSocket({});
}
