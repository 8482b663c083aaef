#pragma once

#include <functional>

#include "shell/GameScene.h"

// The battle scene: it loads the battle's engine scene, hands it to the battle driver and forwards pause to
// it. Leaving it fades out and returns to the lobby, or to the target the root stored.
class StageScene : public GameScene {
public:
    static constexpr float kLoadingWindowLeadSeconds = 0.5f;
    static constexpr float kExitFadeSeconds = 0.5f;

    StageScene() : GameScene(GameSceneType::StageScene) {}

    engine::Routine EnterScene(std::optional<StageData> stageData) override;
    engine::Routine ExitScene() override;
    bool OnMessage(const IMessage& msg) override;
    void ExitGame() override;
    void PauseGame(bool pause) override;

    // None means the lobby; reset when used.
    GameSceneType TargetSceneOnExitGame = GameSceneType::None;
    // Called once when the battle is left, then cleared.
    std::function<void()> CallbackOnExit;

protected:
    engine::Routine LoadSceneBegin() override;
    engine::Routine LoadSceneComplete() override;
    PreloadList GetPreloadTables() override { return GetPreloadRows(PreLoadType::Stage); }
};
