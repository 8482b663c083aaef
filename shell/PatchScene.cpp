/*
 * Runs the content update as a chain of coroutines, each starting the next as its last step:
 * ChecksumRoutine, DownloadRoutine when the download list has entries, PreloadRoutine,
 * CompletionRoutine. The chain begins after LoadSceneComplete has released the bundles and picked
 * the content server, so both are settled before the checksum runs. Preload is the step that
 * decides the outcome: success leads on to the lobby, failure to a popup that starts again from
 * the checksum.
 */
#include "shell/PatchScene.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "services/AssetBundleManager.h"
#include "services/HttpContentServer.h"
#include "services/LocailManager.h"
#include "shell/GameConfiguration.h"
#include "shell/GameSceneManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"
#include "ui/UINetworkErrorPopup.h"

engine::Routine PatchScene::EnterScene(std::optional<StageData> stageData) {
    ShowLoadingWindowAfterFade();
    co_await GameScene::EnterScene(std::move(stageData));
}

engine::Routine PatchScene::ExitScene() {
    UIManager::Instance().RemoveUISubTopLayer();
    co_await GameScene::ExitScene();
}

engine::Routine PatchScene::LoadSceneComplete() {
    AssetBundleManager::Instance()->Release(true);
    UseConfiguredContentServer();
    UIEvent::Invoke<EventLangueChange>();
    co_await GameScene::LoadSceneComplete();
    StartCoroutine(ChecksumRoutine());
}

void PatchScene::UseConfiguredContentServer() {
    AssetBundleManager& bundles = *AssetBundleManager::Instance();
    const GameSceneManager* root = GameSceneManager::FindRoot();
    // A server that is already set is kept, so entering the scene again does not replace it;
    // without a root there is no configuration to read.
    if (bundles.HasContentServer() || !root)
        return;
    const GameConfiguration& configuration = root->Configuration();
    HttpContentServer::Settings settings;
    settings.bundleUrl = configuration.GetPatchPlatformUrl();
    // Without a resource address the client runs on its packaged content.
    if (settings.bundleUrl.empty())
        return;
    settings.videoUrl = configuration.GetResourcePatchUrl("video");
    // A table value of 0 or less keeps the time-out that Settings starts with; a value of 30 would
    // set 30 seconds.
    if (const int32_t seconds = GameTableManager::Instance().PlatformWebRequestTimeOut(); seconds > 0)
        settings.timeout = std::chrono::seconds(seconds);
    bundles.SetContentServer(std::make_unique<HttpContentServer>(std::move(settings)));
}

engine::Routine PatchScene::ChecksumRoutine() {
    AssetBundleManager& bundles = *AssetBundleManager::Instance();
    co_await bundles.PatchChecksumProcess();
    // By the list, not the byte count: entries published with size 0 must still be fetched.
    if (!bundles.GetDownloadList().empty())
        StartCoroutine(DownloadRoutine(0));
    else
        StartCoroutine(PreloadRoutine(0));
}

engine::Routine PatchScene::DownloadRoutine(float waitSeconds) {
    co_await engine::WaitForSeconds{waitSeconds};
    AssetBundleManager& bundles = *AssetBundleManager::Instance();
    bundles.LoadingProgressGroupShow(true);
    bool failed = false;
    // The flag is captured by reference and lives in the coroutine frame, so it stays valid across
    // the waits. A failed asset download skips the videos but still goes on to the preload, whose
    // own check decides whether the player sees an error.
    const auto onFallback = [&failed](int32_t /*textId*/) { failed = true; };
    co_await bundles.PatchAssetDownloadProcess(onFallback);
    if (!failed)
        co_await bundles.PatchVideoDownloadProcess(onFallback);
    StartCoroutine(PreloadRoutine(0));
}

engine::Routine PatchScene::PreloadRoutine(float waitSeconds) {
    co_await engine::WaitForSeconds{waitSeconds};
    // A retry passes through here again, so the result of the earlier attempt must be cleared
    // first; otherwise mIsFailed would stay true and a good preload would still open the popup.
    mErrorTextId = 0;
    mIsFailed = false;
    co_await AssetBundleManager::Instance()->PatchAssetPreloadProcess({}, [this](int32_t textId) {
        mErrorTextId = textId;
        mIsFailed = true;
    });
    if (mIsFailed) {
        OpenDownloadErrorPopup(mErrorTextId, [this] { StartCoroutine(ChecksumRoutine()); });
        co_return;
    }
    StartCoroutine(CompletionRoutine());
}

void PatchScene::OpenDownloadErrorPopup(int32_t textId, std::function<void()> onConfirm) {
    UINetworkErrorPopup::Open(kDownloadErrorTitleText, textId, kDownloadErrorButtonText, std::move(onConfirm),
                              UINetworkErrorPopup::kNoErrorNumber);
}

engine::Routine PatchScene::CompletionRoutine() {
    co_await engine::NextFrame{};
    LocailManager& locail = LocailManager::Instance();
    co_await GameTableManager::Instance().LoadBundleTables(locail.mCountryCode);
    locail.LoadFont(true);
    ChangeLobbyScene();
}

void PatchScene::ChangeLobbyScene() {
    UserManager& user = UserManager::Instance();
    user.mFirstEnter = true;
    const StageData lobbyData{1, "lobby_bgm", "LobbyScene"};
    user.LoadLocalLastStageData();
    user.InitHeadMenuDataRefreshInterval();
    if (GameSceneManager* root = GameSceneManager::FindRoot())
        root->ChangeScene(GameSceneType::LobbyScene, lobbyData, false);
}
