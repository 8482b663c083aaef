#include "shell/GameScene.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "shell/GameSceneManager.h"
#include "tables/UIPrefabTable.h"
#include "tests/shell/ShellSceneFixture.h"
#include "ui/UIManager.h"

namespace {

// Template ids of three lobby windows.
constexpr int32_t kPreloadIds[] = {30003, 30005, 30022};
constexpr const char* kPreloadWindows[] = {"UIWindowLobby", "UIWindowReady", "UIWindowProfile"};

class PreloadingScene : public GameScene {
public:
    explicit PreloadingScene(int rowCount) : GameScene(GameSceneType::LobbyScene) {
        for (int i = 0; i < rowCount; ++i) {
            auto row = std::make_shared<UIPrefabRow>();
            row->index = kPreloadIds[i];
            row->path = std::string("UI/") + kPreloadWindows[i];
            mRows.push_back(std::move(row));
        }
    }

protected:
    PreloadList GetPreloadTables() override { return mRows; }

private:
    PreloadList mRows;
};

int PooledPreloadWindows() {
    int pooled = 0;
    for (const char* name : kPreloadWindows) {
        if (const UIBaseWindow* window = UIManager::Instance().FindUIWindow(name, false)) {
            EXPECT_FALSE(window->GetGameObject().IsActiveSelf()) << "a preloaded window stays hidden";
            ++pooled;
        }
    }
    return pooled;
}

engine::Routine RunThenMark(engine::Routine routine, bool& done) {
    co_await std::move(routine);
    done = true;
}

class GameSceneTest : public shell_test::ShellSceneFixture {
protected:
    void SetUp() override {
        ShellSceneFixture::SetUp();
        CreateRoot();
    }

    // Frames from the one in which loading ended to the one in which the enter routine ended, with the
    // number of windows pooled after each of them.
    std::vector<int> PooledPerFrameOfPreload(GameScene& scene) {
        bool done = false;
        GameSceneManager::FindRoot()->StartCoroutine(RunThenMark(scene.EnterScene(std::nullopt), done));
        int frames = 0;
        while (scene.IsLoading() && frames++ < 100)
            StepFrames(1);
        std::vector<int> pooled;
        while (!done && pooled.size() < 100) {
            StepFrames(1);
            pooled.push_back(PooledPreloadWindows());
        }
        return pooled;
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
    EXPECT_TRUE(PooledPerFrameOfPreload(none).empty())
        << "no list: the enter routine ends with its load-complete step";
    EXPECT_EQ(PooledPerFrameOfPreload(three), (std::vector<int>{1, 2, 3, 3}))
        << "one window per frame from the frame after loading ends; the enter routine ends a frame later";
    EXPECT_TRUE(OpenedWindows().empty()) << "preloading opens nothing";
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
