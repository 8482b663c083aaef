#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/FpsLogger.h"
#include "foundation/MonoSingleton.h"
#include "shell/GameConfiguration.h"
#include "shell/GameScene.h"
#include "shell/GameSceneType.h"
#include "shell/IMessage.h"
#include "shell/StageData.h"
#include "ui/ILobbyBackground.h"

// The root behaviour of the client, placed on an object of the first engine scene. It starts the managers,
// runs the scene state machine and its message queue, and hosts every routine of the scenes.
class GameSceneManager : public GameCore::Pattern::MonoSingleton<GameSceneManager> {
public:
    static constexpr float kSceneFadeSeconds = 0.5f;
    // The object of the frame-rate overlay's label, under the root.
    static constexpr std::string_view kFpsLabelName = "FpsLog";

    // One manager's part of the start-up: obtain its instance and initialise it.
    struct ManagerStartStep {
        std::string_view manager;
        void (*start)();
    };
    // The managers in the order start-up initialises them.
    static std::span<const ManagerStartStep> ManagerStartOrder();

    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    // The placed root once its start-up has begun; null before that and after it is destroyed.
    static GameSceneManager* FindRoot();

    const GameConfiguration& Configuration() const { return mConfiguration; }
    GameConfiguration& Configuration() { return mConfiguration; }

    // A change requested while another runs waits its turn; a request for the current scene without
    // `force`, or for a type that is not registered, does nothing.
    void ChangeScene(GameSceneType sceneType, std::optional<StageData> stageData = std::nullopt,
                     bool force = false);
    void ChangeTargetScene(GameSceneType targetScene, std::function<void()> callback = {});
    void ChangePatchScene();
    void GamePlayEnd();
    // Plays a move of the lobby background; nothing while it is hidden. With bGotoLobby and no callback the
    // lobby window opens when the move has settled.
    void ChangeLobbyBG(Lobby_BG_MoveType eBgMoveType, bool bGotoLobby,
                       std::function<void()> onFinishCall = {});

    void PostMessage(std::unique_ptr<IMessage> msg);
    void PostChangeScene(GameSceneType scene);
    // Dispatches at once; false when nobody handles the message or no scene is current yet.
    bool SendMessage(const IMessage* msg);

    GameScene* GetCurScene() const { return mCurScene; }
    GameSceneType GetCurSceneType() const;
    PlayStateType CurPlayState() const;
    void SetCurPlayState(PlayStateType playState);
    bool IsChangingScene() const { return *mChangeRunning; }
    // The UI camera of the first engine scene, when that scene has one; each scene change sets what it
    // clears.
    // The camera the windows are drawn by; it is made to show the whole design frame on any screen.
    void SetUICamera(engine::Camera* camera);
    // The frame-rate overlay; none unless the configuration asks for it.
    const GameCore::Utils::FpsLogger* GetFpsLogger() const { return mFpsLogger.get(); }

    void QuitGame();
    // Set by the quit buttons of the server client's dialogs, which quit by themselves.
    void SetUserQuit() { mIsUserQuit = true; }
    static bool IsPlaying();

private:
    struct PendingChange {
        GameSceneType sceneType;
        std::optional<StageData> stageData;
        bool force;
    };

    void InitializeManagers();
    void RegisterScenes();
    bool Dispatch(const IMessage* msg);
    engine::Routine RunSceneChanges();
    engine::Routine ChangeSceneRoutine(GameSceneType sceneType, std::optional<StageData> stageData);
    // Shows the lobby background, with the model of the player's tier, in the lobby; hides it elsewhere.
    static void UpdateLobbyBG(GameSceneType sceneType);
    // The scenes before the lobby draw the UI over a plain colour; the lobby and the battle over the world.
    void UpdateUICamera(GameSceneType sceneType);
    void CreateFpsLogger(std::optional<std::string> versionTitle);

    GameConfiguration mConfiguration;
    std::unique_ptr<GameCore::Utils::FpsLogger> mFpsLogger;
    std::deque<std::unique_ptr<IMessage>> mMessageQue;
    std::map<GameSceneType, std::unique_ptr<GameScene>> mSceneMap;
    bool mIsPause = false;
    bool mIsUserQuit = false;
    GameScene* mCurScene = nullptr;
    engine::Ref<engine::Camera> mUICamera;
    std::deque<PendingChange> mPendingChanges;
    // Shared with the change routine, which clears it even when it is stopped.
    std::shared_ptr<bool> mChangeRunning = std::make_shared<bool>(false);

    static engine::Ref<GameSceneManager> sRoot;
};
