#pragma once

#include <cstdint>
#include <functional>

#include "shell/GameScene.h"

// Brings the content up to date after sign-in: checksum, downloads when anything is missing, the preload of
// the bundles, then the downloaded tables and the fonts, and on to the lobby. A failed preload offers a retry
// from the checksum.
class PatchScene : public GameScene {
public:
    static constexpr int32_t kDownloadErrorTitleText = 100000146;
    static constexpr int32_t kDownloadErrorButtonText = 100000145;

    PatchScene() : GameScene(GameSceneType::PatchScene) {}

    engine::Routine EnterScene(std::optional<StageData> stageData) override;
    engine::Routine ExitScene() override;

protected:
    engine::Routine LoadSceneComplete() override;

private:
    // The content server of the configured resource address, unless one is set already.
    static void UseConfiguredContentServer();
    engine::Routine ChecksumRoutine();
    engine::Routine DownloadRoutine(float waitSeconds);
    engine::Routine PreloadRoutine(float waitSeconds);
    engine::Routine CompletionRoutine();
    static void OpenDownloadErrorPopup(int32_t textId, std::function<void()> onConfirm);
    void ChangeLobbyScene();

    int32_t mErrorTextId = 0;
    bool mIsFailed = false;
};
