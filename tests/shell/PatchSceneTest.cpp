#include <algorithm>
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

// A content server whose bundle manifests are given in order, the last one repeating; it serves no videos.
class ScriptedContentServer final : public AssetContentServer {
public:
    explicit ScriptedContentServer(std::vector<std::vector<std::shared_ptr<BundleHash>>> bundleLists)
        : mBundleLists(std::move(bundleLists)) {}

    std::string GetFolderUrl(Folder folder) const override {
        return folder == Folder::Bundles ? "http://content.invalid/aos/" : "";
    }
    engine::Routine FetchManifest(Folder folder, std::optional<BundleManifest>& manifest) override {
        manifest.emplace();
        manifest->mBundleVersion = "0.2.0";
        if (folder == Folder::Bundles) {
            for (const auto& entry : mBundleLists.at(std::min(fetches, mBundleLists.size() - 1)))
                manifest->mBuildHash.push_back(std::make_shared<BundleHash>(*entry));
            ++fetches;
        }
        co_return;
    }
    engine::Routine LoadBundle(std::string, const BundleHash& entry, const engine::storage::BundleCache&,
                               std::unique_ptr<AssetsObject>& bundle, ProgressCallback) override {
        downloads.push_back(entry.name);
        bundle = std::make_unique<AssetsObject>(entry.name);
        co_return;
    }
    engine::Routine DownloadVideo(std::string, const BundleHash&, std::optional<std::string>& body,
                                  ProgressCallback) override {
        body.reset();
        co_return;
    }

    std::size_t fetches = 0;
    std::vector<std::string> downloads;

private:
    std::vector<std::vector<std::shared_ptr<BundleHash>>> mBundleLists;
};

std::shared_ptr<BundleHash> Entry(std::string name, uint64_t size, bool loaded = false) {
    auto entry = std::make_shared<BundleHash>();
    entry->name = std::move(name);
    entry->hashCode = "0123456789abcdef0123456789abcdef";
    entry->size = size;
    entry->loaded = loaded;
    return entry;
}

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
        sawDownloadDisplay |= loading && loading->IsProgressGroupShown() && loading->IsDownloading();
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
    auto server = std::make_unique<ScriptedContentServer>(
        std::vector<std::vector<std::shared_ptr<BundleHash>>>{{Entry("cards", 0)}});
    ScriptedContentServer& scripted = *server;
    AssetBundleManager::Instance()->SetContentServer(std::move(server));

    GameSceneManager& root = EnterPatchScene();
    ASSERT_TRUE(StepUntilSettledIn(root, GameSceneType::LobbyScene));
    EXPECT_EQ(scripted.downloads, (std::vector<std::string>{"cards"}));
    AssetBundleManager::Instance()->SetContentServer(nullptr);
}

TEST_F(PatchSceneTest, AFailedPreloadShowsItsErrorAndConfirmingItRerunsTheChecksum) {
    // First a bundle published as present that no device holds, then a list without it.
    auto server = std::make_unique<ScriptedContentServer>(
        std::vector<std::vector<std::shared_ptr<BundleHash>>>{{Entry("cards", 300, true)}, {}});
    ScriptedContentServer& scripted = *server;
    AssetBundleManager::Instance()->SetContentServer(std::move(server));

    GameSceneManager& root = EnterPatchScene();
    ASSERT_TRUE(StepUntilFrame([] { return ShownErrorPopup() != nullptr; }));
    EXPECT_EQ(scripted.fetches, 1u);
    EXPECT_TRUE(scripted.downloads.empty());
    EXPECT_EQ(ShownErrorPopup()->GetDescriptionTextId(), AssetBundleManager::kBundleFailText);

    StepFrames(30);
    EXPECT_EQ(root.GetCurSceneType(), GameSceneType::PatchScene) << "the popup waits for the player";
    EXPECT_EQ(scripted.fetches, 1u);

    ShownErrorPopup()->OnConfirm();
    ASSERT_TRUE(StepUntilSettledIn(root, GameSceneType::LobbyScene));
    EXPECT_EQ(scripted.fetches, 2u) << "the checksum ran again";
    EXPECT_TRUE(scripted.downloads.empty());
    AssetBundleManager::Instance()->SetContentServer(nullptr);
}

}  // namespace
