#pragma once

#include <functional>

#include "shell/GameScene.h"

// The battle scene. Leaving it fades out and returns to the lobby, or to the target the root stored.
class StageScene : public GameScene {
public:
    StageScene() : GameScene(GameSceneType::StageScene) {}

    bool OnMessage(const IMessage& msg) override;
    void ExitGame() override;

    // None means the lobby; reset when used.
    GameSceneType TargetSceneOnExitGame = GameSceneType::None;
    // Called once when the battle is left, then cleared.
    std::function<void()> CallbackOnExit;

protected:
    engine::Routine LoadSceneBegin() override;
};
