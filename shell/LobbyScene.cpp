#include "shell/LobbyScene.h"

bool LobbyScene::OnMessage(const IMessage& msg) {
    return dynamic_cast<const FirebaseSigninCallback*>(&msg) != nullptr;
}

engine::Routine LobbyScene::LoadSceneBegin() {
    co_await GameScene::LoadSceneBegin();
    co_await LoadStageDataScene();
}
