#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/FsmState.h"
#include "shell/GameSceneType.h"
#include "shell/IMessage.h"
#include "shell/StageData.h"
#include "tables/UIPrefabIndex.h"

// The base of the five scenes of the scene state machine. A scene is a plain object reused for every visit;
// its routines run on the root behaviour.
class GameScene : public GameCore::Pattern::FsmState {
public:
    using PreloadList = UIPrefabIndex::PrefabList;

    explicit GameScene(GameSceneType sceneType);

    // Load-begin step, load-complete step, then the preload of the scene's windows.
    virtual engine::Routine EnterScene(std::optional<StageData> stageData);
    virtual engine::Routine ExitScene();
    virtual void RetryGame() {}
    virtual void ExitGame() {}
    virtual void PauseGame(bool /*pause*/) {}
    virtual bool OnMessage(const IMessage& /*msg*/) { return false; }
    // Raises the back-key UI event once per press of the back key.
    bool Update() override;

    engine::Routine Preload();
    // Prepares one window per frame, so entering a scene never stalls a frame on window creation.
    engine::Routine CorPreload(PreloadList listPreload);
    engine::Routine UnloadUnusedAssets();
    // Loads an engine scene in single mode; "none" (any case) loads nothing.
    engine::Routine LoadScene(std::string sceneName);

    // Routines of a scene run on the root behaviour.
    engine::RoutineHandle StartCoroutine(engine::Routine routine);
    void StopCoroutine(engine::RoutineHandle handle);

    bool IsLoading() const { return mIsLoading; }
    bool IsGameOver() const { return mIsGameOver; }
    void SetGameOver(bool gameOver) { mIsGameOver = gameOver; }
    const std::optional<StageData>& GetStageData() const { return mStageData; }
    engine::GameObject* GetSceneRoot() const { return mSceneRoot.Get(); }
    void SetSceneRoot(engine::GameObject* sceneRoot) { mSceneRoot = sceneRoot; }
    PlayStateType GetPlayState() const { return mPlayState; }
    void SetPlayState(PlayStateType playState) { mPlayState = playState; }
    GameSceneType GetSceneType() const { return mSceneType; }

protected:
    virtual engine::Routine LoadSceneBegin();
    // Waits a frame, resets the time scales and ends the loading state.
    virtual engine::Routine LoadSceneComplete();
    virtual PreloadList GetPreloadTables() { return {}; }

    // Loads the engine scene named by the stage data, when there is one, then waits a frame.
    engine::Routine LoadStageDataScene();
    // The rows of the scene kind's preload list in the table store; empty without one.
    static PreloadList GetPreloadRows(PreLoadType preLoad);
    // After a finished fade-out the screen fades back in quickly under the loading window.
    static void ShowLoadingWindowAfterFade();
    // A scene whose own work runs before the base enter routine is loading from that point on.
    void BeginLoading() { mIsLoading = true; }

private:
    bool mIsLoading = false;
    bool mIsGameOver = false;
    std::optional<StageData> mStageData;
    engine::Ref<engine::GameObject> mSceneRoot;
    PlayStateType mPlayState = PlayStateType::Idle;
    GameSceneType mSceneType;
};
