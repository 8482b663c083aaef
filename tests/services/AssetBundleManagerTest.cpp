#include "services/AssetBundleManager.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWindowLoading.h"

namespace {

// A content server whose answers fail a given number of times first.
class FlakyContentServer final : public AssetContentServer {
public:
    engine::Routine FetchManifest(std::optional<AssetManifest>& manifest) override {
        ++fetches;
        if (manifestFailures > 0) {
            --manifestFailures;
            manifest.reset();
        } else {
            manifest = served;
        }
        co_return;
    }
    engine::Routine Download(const AssetBundleInfo& item, bool& succeeded) override {
        succeeded = downloadFailures == 0;
        if (downloadFailures > 0)
            --downloadFailures;
        downloads.push_back(item.name);
        co_return;
    }
    bool IsCached(const AssetBundleInfo& item) const override { return item.hash == "cached"; }
    std::unique_ptr<AssetsObject> OpenBundle(const AssetBundleInfo& bundle) override {
        return bundle.name == unopenable ? nullptr : std::make_unique<AssetsObject>(bundle.name);
    }

    AssetManifest served;
    int manifestFailures = 0;
    int downloadFailures = 0;
    std::string unopenable;
    int fetches = 0;
    std::vector<std::string> downloads;
};

class AssetBundleManagerTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        manager = AssetBundleManager::Instance();
        manager->Initialize();
    }

    FlakyContentServer& UseServer() {
        auto server = std::make_unique<FlakyContentServer>();
        FlakyContentServer& flaky = *server;
        flaky.served.bundles = std::vector<AssetBundleInfo>{{"tables", "cached", 10}, {"cards", "new", 300}};
        flaky.served.videos = {{"opening", "new", 4000}, {"ending", "cached", 9000}};
        manager->SetContentServer(std::move(server));
        return flaky;
    }

    // Runs a routine of the manager to its end; false when it is still waiting after `frames`.
    bool Run(engine::Routine routine, int frames = 10) {
        // Outlives this call: a routine still waiting marks it later.
        bool& done = mDoneFlags.emplace_back(false);
        manager->StartCoroutine(Mark(std::move(routine), done));
        for (int frame = 0; frame < frames && !done; ++frame)
            StepFrames(1);
        return done;
    }

    static UINetworkErrorPopup* RetryPopup() {
        return UIManager::Instance().FindUIWindow<UINetworkErrorPopup>(true);
    }

    AssetBundleManager* manager = nullptr;

private:
    std::deque<bool> mDoneFlags;

    static engine::Routine Mark(engine::Routine routine, bool& done) {
        co_await std::move(routine);
        done = true;
    }
};

TEST_F(AssetBundleManagerTest, WithoutAContentServerNothingIsDownloadedAndThePreloadSucceeds) {
    ASSERT_TRUE(Run(manager->PatchChecksumProcess()));
    EXPECT_EQ(manager->mBundleVolume, 0u);
    std::optional<std::pair<int, int>> completed;
    bool failed = false;
    ASSERT_TRUE(Run(manager->PatchAssetPreloadProcess(
        [&](int patches, int bundles) {
            completed = {patches, bundles};
        },
        [&](int32_t) { failed = true; })));
    EXPECT_FALSE(failed);
    EXPECT_EQ(completed, (std::pair<int, int>{0, 0}));
}

TEST_F(AssetBundleManagerTest, ChecksumListsWhatTheCacheLacksAndRetriesAFailedManifestAfterConfirm) {
    FlakyContentServer& server = UseServer();
    server.manifestFailures = 1;
    EXPECT_FALSE(Run(manager->PatchChecksumProcess()));
    ASSERT_NE(RetryPopup(), nullptr);
    EXPECT_EQ(RetryPopup()->GetDescriptionTextId(), AssetBundleManager::kRetryDescriptionText);
    EXPECT_EQ(server.fetches, 1);

    RetryPopup()->OnConfirm();
    StepFrames(2);
    EXPECT_EQ(server.fetches, 2);
    EXPECT_EQ(manager->mBundleVolume, 300u + 4000u);
    ASSERT_EQ(manager->GetDownloadList().size(), 1u);
    EXPECT_EQ(manager->GetDownloadList()[0].name, "cards");
    ASSERT_EQ(manager->GetVideoPatchList().size(), 1u);
    EXPECT_EQ(manager->GetVideoPatchList()[0].name, "opening");
}

TEST_F(AssetBundleManagerTest, AFailedDownloadIsRetriedAfterConfirmAndCountedOnTheLoadingWindow) {
    FlakyContentServer& server = UseServer();
    server.downloadFailures = 1;
    ASSERT_TRUE(Run(manager->PatchChecksumProcess()));
    UIWindowLoading::Show();
    manager->LoadingProgressGroupShow(true);
    EXPECT_EQ(UIWindowLoading::Find()->GetProgressTotal(), 1);

    bool fellBack = false;
    EXPECT_FALSE(Run(manager->PatchAssetDownloadProcess([&](int32_t) { fellBack = true; })));
    ASSERT_NE(RetryPopup(), nullptr);
    RetryPopup()->OnConfirm();
    StepFrames(2);
    EXPECT_EQ(server.downloads, (std::vector<std::string>{"cards", "cards"}));
    EXPECT_EQ(UIWindowLoading::Find()->GetProgressCount(), 1);
    EXPECT_FALSE(fellBack);
}

TEST_F(AssetBundleManagerTest, PreloadFailsOnABundleThatDoesNotOpenOrWithoutABundleList) {
    FlakyContentServer& server = UseServer();
    server.unopenable = "cards";
    std::vector<int32_t> fallbacks;
    const auto onFallback = [&fallbacks](int32_t textId) { fallbacks.push_back(textId); };

    ASSERT_TRUE(Run(manager->PatchAssetPreloadProcess({}, onFallback))) << "before any checksum";
    ASSERT_TRUE(Run(manager->PatchChecksumProcess()));
    bool completed = false;
    ASSERT_TRUE(Run(manager->PatchAssetPreloadProcess([&](int, int) { completed = true; }, onFallback)));
    EXPECT_FALSE(completed);
    EXPECT_EQ(fallbacks, (std::vector<int32_t>(2, AssetBundleManager::kBundleFailText)));
}

TEST_F(AssetBundleManagerTest, ReleaseForgetsThePatchAndKeepsOnlyTheFontsBundleOpen) {
    UseServer();
    ASSERT_TRUE(Run(manager->PatchChecksumProcess()));
    manager->RegisterBundle("fonts", std::make_unique<AssetsObject>("fonts"));
    manager->RegisterBundle("tables", std::make_unique<AssetsObject>("tables"));
    manager->Release(true);
    EXPECT_EQ(manager->mBundleVolume, 0u);
    EXPECT_TRUE(manager->GetDownloadList().empty());
    EXPECT_TRUE(manager->IsBundleLoaded("fonts"));
    EXPECT_FALSE(manager->IsBundleLoaded("tables"));
}

}  // namespace
