#pragma once

#include "shell/GameScene.h"

// The first scene: it runs on the first engine scene, which already holds the root, loads the built-in
// tables and fonts, prepares sign-in and the clock, and hands over to sign-in.
class StartScene : public GameScene {
public:
    StartScene() : GameScene(GameSceneType::StartScene) {}

protected:
    engine::Routine LoadSceneComplete() override;

private:
    void ChangeLoginScene();
};
