#include "shell/LoginScene.h"

bool LoginScene::OnMessage(const IMessage& msg) {
    return dynamic_cast<const FirebaseSigninCallback*>(&msg) != nullptr;
}

engine::Routine LoginScene::LoadSceneBegin() {
    co_await GameScene::LoadSceneBegin();
    co_await LoadStageDataScene();
}
