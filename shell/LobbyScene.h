#pragma once

#include <cstdint>

#include "shell/GameScene.h"

// The lobby hub, entered after patching and after every battle. After a battle it opens the window the
// battle asked for (the ready window, or the battle log after a replay) instead of the hub.
class LobbyScene : public GameScene {
public:
    static constexpr int32_t kEnterSound = 110000000;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr const char* kLobbyWindow = "UIWindowLobby";
    static constexpr const char* kReadyWindow = "UIWindowReady";
    static constexpr const char* kProfileWindow = "UIWindowProfile";
    static constexpr const char* kBattleLogWindow = "UIWindowBattleLog";

    LobbyScene() : GameScene(GameSceneType::LobbyScene) {}

    engine::Routine EnterScene(std::optional<StageData> stageData) override;
    engine::Routine ExitScene() override;
    bool OnMessage(const IMessage& msg) override;

    // Starts the battle or replay the player state is set up for.
    static void ChangeStageScneneCallback();
    // Signs out to the sign-in scene.
    static void ChangeLoginSceneCallback();

protected:
    engine::Routine LoadSceneBegin() override;
    engine::Routine LoadSceneComplete() override;
    PreloadList GetPreloadTables() override { return GetPreloadRows(PreLoadType::Lobby); }

private:
    void ShowLobbyWindows();
};
