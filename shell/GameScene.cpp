/*
 * Runs the shared life cycle of a scene. Entering resets the per-visit state, then awaits the
 * load-begin step, the load-complete step and the window preload in turn; exiting drops the stage
 * data and scene root and releases unused assets. The base load-complete step lowers the loading
 * flag, so the preload runs with the scene already counted as loaded. Routines started through a
 * scene are handed to the root manager.
 */
#include "shell/GameScene.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "services/ResourcesManager.h"
#include "services/TimeManager.h"
#include "shell/GameSceneManager.h"
#include "shell/UIUtils.h"
#include "tables/GameTableManager.h"
#include "tables/UIPrefabTable.h"
#include "ui/UIEvent.h"
#include "ui/UIFade.h"
#include "ui/UIManager.h"
#include "ui/UIWindowLoading.h"

namespace {

constexpr float kFadeInAfterFadeOutSeconds = 0.1f;

bool IsNoSceneName(std::string_view name) {
    constexpr std::string_view kNone = "none";
    // The size test comes first, so std::equal cannot read past kNone. "None" and "NONE" match;
    // "none " with a trailing space does not.
    return name.size() == kNone.size() &&
           std::equal(name.begin(), name.end(), kNone.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

GameScene::GameScene(GameSceneType sceneType) : mSceneType(sceneType) {}

engine::Routine GameScene::EnterScene(std::optional<StageData> stageData) {
    OnEnter();
    mIsLoading = true;
    mIsGameOver = false;
    mSceneRoot.Reset();
    mStageData = std::move(stageData);
    mPlayState = PlayStateType::Idle;
    co_await LoadSceneBegin();
    co_await LoadSceneComplete();
    co_await Preload();
}

engine::Routine GameScene::ExitScene() {
    // Stage data and scene root are already gone when OnExit runs, so an exit hook cannot read
    // them.
    mStageData.reset();
    mSceneRoot.Reset();
    OnExit();
    co_await UnloadUnusedAssets();
}

engine::Routine GameScene::LoadSceneBegin() {
    co_await engine::NextFrame{};
}

engine::Routine GameScene::LoadSceneComplete() {
    co_await engine::NextFrame{};
    TimeManager::Instance()->ResetTimeScale();
    // From here the root's Update delivers queued messages and ticks this scene. The flag is
    // private and BeginLoading only raises it, so an override has to call this base step to end
    // loading.
    mIsLoading = false;
}

engine::Routine GameScene::LoadStageDataScene() {
    if (mStageData)
        co_await LoadScene(mStageData->sceneName);
    co_await engine::NextFrame{};
}

bool GameScene::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        UIEvent::Invoke<EventEscape>();
    return true;
}

GameScene::PreloadList GameScene::GetPreloadRows(PreLoadType preLoad) {
    if (!GameTableManager::IsInstance())
        return {};
    const UIPrefabIndex::PrefabList* rows = GameTableManager::Instance().GetUIPreLoadingData(preLoad);
    // Returns a copy, so the preload coroutine owns its rows while it is suspended between frames.
    return rows ? *rows : PreloadList{};
}

void GameScene::ShowLoadingWindowAfterFade() {
    if (UIFade::IsFadeStateEnd(Fade::Out))
        UIFade::FadeIn(kFadeInAfterFadeOutSeconds, 0);
    UIWindowLoading::Show();
}

engine::Routine GameScene::Preload() {
    if (GameCore::Utils::UIUtils::IsLowSpecification())
        co_return;
    PreloadList list = GetPreloadTables();
    if (list.empty())
        co_return;
    co_await CorPreload(std::move(list));
}

engine::Routine GameScene::CorPreload(PreloadList listPreload) {
    co_await engine::NextFrame{};
    for (const auto& row : listPreload) {
        if (row)
            UIManager::Instance().PreLoading(*row);
        co_await engine::NextFrame{};
    }
}

engine::Routine GameScene::UnloadUnusedAssets() {
    co_await ResourcesManager::Instance().UnloadUnusedSceneAssets();
}

// The name is taken by value because the coroutine outlives the caller's expression.
engine::Routine GameScene::LoadScene(std::string sceneName) {
    if (IsNoSceneName(sceneName)) {
        co_await engine::NextFrame{};
        co_return;
    }
    const engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(sceneName);
    while (!load.IsDone())
        co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

engine::RoutineHandle GameScene::StartCoroutine(engine::Routine routine) {
    GameSceneManager* root = GameSceneManager::FindRoot();
    // Without a root the routine is dropped and the caller gets an empty handle.
    return root ? root->StartCoroutine(std::move(routine)) : engine::RoutineHandle{};
}

void GameScene::StopCoroutine(engine::RoutineHandle handle) {
    if (GameSceneManager* root = GameSceneManager::FindRoot())
        root->StopCoroutine(handle);
}
