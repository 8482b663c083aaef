#include "shell/GameScene.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "shell/GameSceneManager.h"
#include "tables/UIPrefabTable.h"
#include "tests/support/EngineFixture.h"

namespace {

class PreloadingScene : public GameScene {
public:
    explicit PreloadingScene(int rowCount) : GameScene(GameSceneType::LobbyScene), mRows(rowCount) {}

protected:
    PreloadList GetPreloadTables() override {
        PreloadList list;
        for (const UIPrefabRow& row : mRows)
            list.push_back(&row);
        return list;
    }

private:
    std::vector<UIPrefabRow> mRows;
};

engine::Routine RunThenMark(engine::Routine routine, bool& done) {
    co_await std::move(routine);
    done = true;
}

class GameSceneTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneManager::RegisterScene("LoginScene", [] {});
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    }

    // Frames from the one in which loading ended to the one in which the enter routine ended.
    int FramesOfPreload(GameScene& scene) {
        bool done = false;
        GameSceneManager::FindRoot()->StartCoroutine(RunThenMark(scene.EnterScene(std::nullopt), done));
        int frames = 0;
        while (scene.IsLoading() && frames++ < 100)
            StepFrames(1);
        int preloadFrames = 0;
        while (!done && preloadFrames < 100) {
            StepFrames(1);
            ++preloadFrames;
        }
        return preloadFrames;
    }

    // Frames a routine takes from its start to its end.
    int FramesOf(engine::Routine routine) {
        bool done = false;
        GameSceneManager::FindRoot()->StartCoroutine(RunThenMark(std::move(routine), done));
        int frames = 0;
        while (!done && frames < 100) {
            StepFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(GameSceneTest, PreloadPreparesOneWindowPerFrame) {
    PreloadingScene none(0);
    PreloadingScene three(3);
    EXPECT_EQ(FramesOfPreload(none), 0) << "no list: the enter routine ends with its load-complete step";
    EXPECT_EQ(FramesOfPreload(three), 4) << "one frame, then one frame per row";
}

TEST_F(GameSceneTest, LoadSceneOfNoneWaitsOneFrameAndLoadsNothing) {
    PreloadingScene scene(0);
    const std::string active = engine::SceneManager::GetActiveSceneName();
    EXPECT_EQ(FramesOf(scene.LoadScene("None")), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), active);
    EXPECT_GE(FramesOf(scene.LoadScene("LoginScene")), 2);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LoginScene");
}

TEST_F(GameSceneTest, EnterResetsTheVisitAndExitClearsItsStageData) {
    PreloadingScene scene(0);
    scene.SetGameOver(true);
    scene.SetPlayState(PlayStateType::Pause);
    bool entered = false;
    GameSceneManager::FindRoot()->StartCoroutine(
        RunThenMark(scene.EnterScene(StageData{3, "bgm", "none"}), entered));
    EXPECT_TRUE(scene.IsEnter());
    EXPECT_TRUE(scene.IsLoading());
    EXPECT_FALSE(scene.IsGameOver());
    EXPECT_EQ(scene.GetPlayState(), PlayStateType::Idle);
    EXPECT_EQ(scene.GetStageData()->index, 3);

    bool exited = false;
    GameSceneManager::FindRoot()->StartCoroutine(RunThenMark(scene.ExitScene(), exited));
    EXPECT_FALSE(scene.IsEnter());
    EXPECT_FALSE(scene.GetStageData());
}

}  // namespace
