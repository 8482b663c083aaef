#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/AssetBundleManager.h"
#include "services/AssetContentServer.h"
#include "shell/UserDeviceMemory.h"
#include "shell/UserManager.h"
#include "tests/shell/ShellSceneFixture.h"
#include "ui/UIManager.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWindowLoading.h"

namespace {

// A content server whose manifests are given in order; the last one repeats.
class ScriptedContentServer final : public AssetContentServer {
public:
    explicit ScriptedContentServer(std::vector<AssetManifest> manifests) : mManifests(std::move(manifests)) {}

    engine::Routine FetchManifest(std::optional<AssetManifest>& manifest) override {
        manifest = mManifests.at(std::min(fetches, mManifests.size() - 1));
        ++fetches;
        co_return;
    }
    engine::Routine Download(const AssetBundleInfo& item, bool& succeeded) override {
        downloads.push_back(item.name);
        succeeded = true;
        co_return;
    }
    bool IsCached(const AssetBundleInfo& item) const override { return item.hash == "cached"; }
    std::unique_ptr<AssetsObject> OpenBundle(const AssetBundleInfo& bundle) override {
        return std::make_unique<AssetsObject>(bundle.name);
    }

    std::size_t fetches = 0;
    std::vector<std::string> downloads;

private:
    std::vector<AssetManifest> mManifests;
};

class PatchSceneTest : public shell_test::ShellSceneFixture {
protected:
    // Signs in, enters the patch scene and steps until the scene is done with its own loading.
    GameSceneManager& EnterPatchScene() {
        GameSceneManager& root = StartInLogin();
        root.ChangeScene(GameSceneType::PatchScene);
        EXPECT_TRUE(StepUntilFrame([&] { return root.GetCurSceneType() == GameSceneType::PatchScene; }));
        return root;
    }

    static UINetworkErrorPopup* ShownErrorPopup() {
        return UIManager::Instance().FindUIWindow<UINetworkErrorPopup>(true);
    }
};

TEST_F(PatchSceneTest, NothingToDownloadGoesStraightToPreloadAndIntoTheLobby) {
    UserDeviceMemory(0).WriteLastSelectStageIndex(201);
    UserManager::Instance().mFirstEnter = false;
    GameSceneManager& root = EnterPatchScene();
    bool sawDownloadDisplay = false;
    ASSERT_TRUE(StepUntilFrame([&] {
        const UIWindowLoading* loading = UIWindowLoading::Find();
        sawDownloadDisplay |= loading && loading->IsProgressGroupShown();
        return shell_test::IsSettledIn(root, GameSceneType::LobbyScene);
    }));
    EXPECT_FALSE(sawDownloadDisplay);
    EXPECT_EQ(ShownErrorPopup(), nullptr);

    const UserManager& user = UserManager::Instance();
    EXPECT_TRUE(user.mFirstEnter);
    EXPECT_EQ(user.mUserData.mLastSelectStageIndex, 201) << "the last selected stage is loaded";
    EXPECT_EQ(user.mUserData.mLastSelectStageMode, StageModeType::PVP);
    ASSERT_TRUE(root.GetCurScene()->GetStageData());
    EXPECT_EQ(root.GetCurScene()->GetStageData()->sceneBgm, "lobby_bgm");
}

TEST_F(PatchSceneTest, AMissingBundleListedWithSizeZeroIsStillDownloaded) {
    AssetManifest manifest;
    manifest.bundles = std::vector<AssetBundleInfo>{{"cards", "new", 0}};
    auto server = std::make_unique<ScriptedContentServer>(std::vector<AssetManifest>{manifest});
    ScriptedContentServer& scripted = *server;
    AssetBundleManager::Instance()->SetContentServer(std::move(server));

    GameSceneManager& root = EnterPatchScene();
    ASSERT_TRUE(StepUntilSettledIn(root, GameSceneType::LobbyScene));
    EXPECT_EQ(scripted.downloads, (std::vector<std::string>{"cards"}));
    AssetBundleManager::Instance()->SetContentServer(nullptr);
}

TEST_F(PatchSceneTest, FailedBundleDownloadSkipsVideosAndConfirmingTheErrorRerunsTheChecksum) {
    // First a manifest with videos to fetch but no bundle list, then one with nothing missing.
    AssetManifest withoutBundleList;
    withoutBundleList.bundles = std::nullopt;
    withoutBundleList.videos = {{"opening.mp4", "new", 4096}};
    AssetManifest upToDate;
    upToDate.bundles = std::vector<AssetBundleInfo>{{"tables", "cached", 100}};
    auto server =
        std::make_unique<ScriptedContentServer>(std::vector<AssetManifest>{withoutBundleList, upToDate});
    ScriptedContentServer& scripted = *server;
    AssetBundleManager::Instance()->SetContentServer(std::move(server));

    GameSceneManager& root = EnterPatchScene();
    ASSERT_TRUE(StepUntilFrame([] { return ShownErrorPopup() != nullptr; }));
    EXPECT_EQ(scripted.fetches, 1u);
    EXPECT_TRUE(scripted.downloads.empty()) << "no video download after the bundle download failed";
    ASSERT_NE(UIWindowLoading::Find(), nullptr);
    EXPECT_TRUE(UIWindowLoading::Find()->IsProgressGroupShown()) << "bytes were counted: download display";
    EXPECT_EQ(ShownErrorPopup()->GetDescriptionTextId(), AssetBundleManager::kBundleFailText);

    StepFrames(30);
    EXPECT_EQ(root.GetCurSceneType(), GameSceneType::PatchScene) << "the popup waits for the player";
    EXPECT_EQ(scripted.fetches, 1u);

    ShownErrorPopup()->OnConfirm();
    ASSERT_TRUE(StepUntilSettledIn(root, GameSceneType::LobbyScene));
    EXPECT_EQ(scripted.fetches, 2u) << "the checksum ran again";
    EXPECT_TRUE(scripted.downloads.empty()) << "nothing was missing the second time";
    AssetBundleManager::Instance()->SetContentServer(nullptr);
}

}  // namespace
