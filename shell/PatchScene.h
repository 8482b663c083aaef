#pragma once

#include "shell/GameScene.h"

// Brings the assets and the downloaded tables up to date before the lobby.
class PatchScene : public GameScene {
public:
    PatchScene() : GameScene(GameSceneType::PatchScene) {}
};
