#pragma once

#include "shell/GameScene.h"

// The sign-in scene: it loads its engine scene, opens the login window and connects to the web server,
// and stays current while the login window runs sign-in.
class LoginScene : public GameScene {
public:
    static constexpr const char* kLoginWindow = "UIWindowLogin";

    LoginScene() : GameScene(GameSceneType::LoginScene) {}

    engine::Routine ExitScene() override;
    bool OnMessage(const IMessage& msg) override;

protected:
    engine::Routine LoadSceneBegin() override;
    engine::Routine LoadSceneComplete() override;
};
