#pragma once

#include "shell/GameScene.h"

// The sign-in scene: it loads its engine scene and stays current while sign-in runs.
class LoginScene : public GameScene {
public:
    LoginScene() : GameScene(GameSceneType::LoginScene) {}

    bool OnMessage(const IMessage& msg) override;

protected:
    engine::Routine LoadSceneBegin() override;
};
