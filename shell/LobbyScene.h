#pragma once

#include "shell/GameScene.h"

// The lobby hub, entered after patching and after every battle.
class LobbyScene : public GameScene {
public:
    LobbyScene() : GameScene(GameSceneType::LobbyScene) {}

    bool OnMessage(const IMessage& msg) override;

protected:
    engine::Routine LoadSceneBegin() override;
};
