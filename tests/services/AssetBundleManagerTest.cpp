/*
 * Drives the patching of game content through its stages: the checksum that merges manifests and
 * lists downloads, the downloads themselves, and the preload that opens the bundles. A scripted
 * content server stands in for the network and can fail a set number of times, while the packaged
 * manifest comes from the built data. The stages share the manager's catalogue, so the checksum
 * has to run first; without it the later ones fall back. They are coroutines, and the fixture
 * steps frames until they end or are found waiting on the retry popup.
 */
#include "services/AssetBundleManager.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Files.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWindowLoading.h"

namespace {

using engine::storage::Files;

std::shared_ptr<BundleHash> Entry(std::string name, std::string hash, uint64_t size, uint32_t version = 1) {
    auto entry = std::make_shared<BundleHash>();
    entry->name = std::move(name);
    entry->hashCode = std::move(hash);
    entry->size = size;
    entry->version = version;
    return entry;
}

BundleManifest Manifest(std::string version, std::vector<std::shared_ptr<BundleHash>> entries) {
    BundleManifest manifest;
    manifest.mBundleVersion = std::move(version);
    manifest.mBuildHash = std::move(entries);
    return manifest;
}

// A content server whose answers fail a given number of times first; bundles "open" as empty stand-ins.
class FlakyContentServer final : public AssetContentServer {
public:
    std::string GetFolderUrl(Folder folder) const override {
        return folder == Folder::Bundles ? "http://content.invalid/aos/" : "http://content.invalid/video/";
    }
    // The counter includes failed attempts, so tests can tell a retry from a first request. Going
    // through JSON matters because the manifest holds shared pointers: plain assignment would give
    // the manager the server's own BundleHash objects, and its changes to them would show up in
    // the next fetch.
    engine::Routine FetchManifest(Folder folder, std::optional<BundleManifest>& manifest) override {
        ++fetches;
        if (manifestFailures > 0) {
            --manifestFailures;
            manifest.reset();
        } else {
            // A fresh copy each time, as a download would give.
            manifest = BundleManifest::FromJson((folder == Folder::Bundles ? bundles : videos).ToJson());
        }
        co_return;
    }
    // The address is taken by value and so lives in the coroutine, but the entry is a reference
    // and must outlive the frames waited here.
    engine::Routine LoadBundle(std::string url, const BundleHash& entry, const engine::storage::BundleCache&,
                               std::unique_ptr<AssetsObject>& bundle, ProgressCallback onProgress) override {
        // Recorded before the outcome is decided, so a failed attempt leaves an entry too.
        requests.push_back(url);
        bundle.reset();
        for (const float fraction : fractions) {
            if (onProgress)
                onProgress(fraction);
            // Waiting a frame after each report lets a test see that fraction on the loading bar
            // before the next replaces it.
            co_await engine::NextFrame{};
        }
        if (downloadFailures > 0)
            --downloadFailures;
        else
            bundle = std::make_unique<AssetsObject>(entry.name);
        co_return;
    }
    // Succeeds at once and ignores both failure counters; only the recorded address shows that it
    // ran.
    engine::Routine DownloadVideo(std::string url, const BundleHash&, std::optional<std::string>& body,
                                  ProgressCallback) override {
        requests.push_back(url);
        body = "video";
        co_return;
    }

    BundleManifest bundles;
    BundleManifest videos;
    int manifestFailures = 0;
    int downloadFailures = 0;
    int fetches = 0;
    std::vector<std::string> requests;
    // Reported one a frame by every bundle download before it ends.
    std::vector<float> fractions;
};

class AssetBundleManagerTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        manager = AssetBundleManager::Instance();
        manager->Initialize();
    }

    // The packaged content is the build's: the tables bundle and the sample movie.
    std::filesystem::path ResourcesDir() const override { return BuiltDataDir(); }

    // Gives an empty string when the manifest cannot be loaded or lacks the name. The default
    // iterator stands in only when there is no manifest, and the return tests for that first, so
    // it is never compared.
    std::string PackagedHash(std::string_view folder, std::string_view name) const {
        const std::optional<BundleManifest> packaged = manager->LoadManifestFromFile(folder, "version.txt");
        const auto entry = packaged ? std::find_if(packaged->mBuildHash.begin(), packaged->mBuildHash.end(),
                                                   [&](const auto& held) { return held->name == name; })
                                    : decltype(packaged->mBuildHash.begin()){};
        return packaged && entry != packaged->mBuildHash.end() ? (*entry)->hashCode : std::string();
    }

    // A newer version: the packaged tables again, a new cards bundle, and the movie at a higher entry
    // version.
    FlakyContentServer& UseServer() {
        // The reference stays good after the move, since moving a unique_ptr does not move the
        // object. It lasts only as long as the manager keeps this server, so a second call
        // replaces it.
        auto server = std::make_unique<FlakyContentServer>();
        FlakyContentServer& flaky = *server;
        // Reusing the packaged hash makes the tables count as unchanged, which leaves cards as the
        // only bundle to download.
        flaky.bundles = Manifest("0.2.0", {Entry("tables", PackagedHash("assetbundles", "tables"), 10),
                                           Entry("cards", "new", 300)});
        flaky.videos = Manifest("0.2.0", {Entry("colours.mp4", "other", 4000, 2)});
        manager->SetContentServer(std::move(server));
        return flaky;
    }

    // Runs a routine of the manager to its end; false when it is still waiting after `frames`.
    bool Run(engine::Routine routine, int frames = 10) {
        // Outlives this call: a routine still waiting marks it later.
        bool& done = mDoneFlags.emplace_back(false);
        // Running out of frames does not stop the routine. It stays with the manager and goes on
        // when a test steps more frames, which is how the retry tests resume it after confirming.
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
    // A deque keeps references to its elements valid while it grows at the end, and it holds real
    // bools, which a vector of bool does not.
    std::deque<bool> mDoneFlags;

    // The routine is a by-value parameter, so the coroutine frame owns it for as long as it runs.
    static engine::Routine Mark(engine::Routine routine, bool& done) {
        co_await std::move(routine);
        done = true;
    }
};

TEST_F(AssetBundleManagerTest, WithoutAContentServerThePackagedContentIsPreloaded) {
    ASSERT_TRUE(Run(manager->PatchChecksumProcess()));
    EXPECT_EQ(manager->mBundleVolume, 0u);
    EXPECT_TRUE(manager->GetDownloadList().empty());
    // Left empty until the callback runs, so a preload that ends without reporting completion
    // fails the comparison below.
    std::optional<std::pair<int, int>> completed;
    ASSERT_TRUE(Run(manager->PatchAssetPreloadProcess(
        [&](int patches, int bundles) {
            completed = {patches, bundles};
        },
        [](int32_t) { ADD_FAILURE() << "no fallback"; })));
    EXPECT_EQ(completed, (std::pair<int, int>{2, 4}))
        << "the tables and sounds bundles opened, and the sample movie under its two names";
    EXPECT_NE(manager->DataResourceLoad(AssetType::TextAsset, "tables/card.csv"), nullptr);
    EXPECT_EQ(manager->GetVideoURLFromCache("colours.mp4"),
              (BuiltDataDir() / "videoclips" / "colours.mp4").string());
    EXPECT_EQ(manager->GetVideoURLFromCache("tutorial_intro"),
              (BuiltDataDir() / "videoclips" / "tutorial_intro").string());
    // A name outside the catalogue gives an empty address rather than a path to a file that is not
    // there.
    EXPECT_EQ(manager->GetVideoURLFromCache("missing.mp4"), "");
}

TEST_F(AssetBundleManagerTest,
       ChecksumMergesThePackagedAndDownloadedManifestsAndRetriesAFailedOneAfterConfirm) {
    FlakyContentServer& server = UseServer();
    server.manifestFailures = 1;
    // False is the wanted result: the routine is still alive, waiting for the popup to be
    // confirmed.
    EXPECT_FALSE(Run(manager->PatchChecksumProcess()));
    ASSERT_NE(RetryPopup(), nullptr);
    EXPECT_EQ(RetryPopup()->GetDescriptionTextId(), AssetBundleManager::kRetryDescriptionText);
    // The video manifest is not asked for until the bundle manifest has arrived.
    EXPECT_EQ(server.fetches, 1);

    RetryPopup()->OnConfirm();
    StepFrames(3);
    // One failed fetch, its repeat and the video manifest make three.
    EXPECT_EQ(server.fetches, 3) << "the bundle manifest again, then the video manifest";
    // The tables' content is the packaged one: it stays packaged and is not fetched.
    EXPECT_EQ(manager->mAssetBundleHashs.Find("tables")->cache, AssetCacheType::Built);
    std::vector<std::string> listed;
    for (const DownloadData& item : manager->GetDownloadList())
        listed.push_back(item.mName);
    EXPECT_EQ(listed, (std::vector<std::string>{"cards", "colours.mp4"}));
    // The volume sums only what will be downloaded, 4300 in total; the 10 of the packaged tables
    // is left out.
    EXPECT_EQ(manager->mBundleVolume, 300u + 4000u);
    EXPECT_EQ(manager->CachedAssetsVersion(), "0.2.0");
    EXPECT_EQ(manager->CachedDownloadUrl(), "http://content.invalid/aos/");
    // The merged manifest is also written to disk with its download address, so it can be read
    // back from the persistent folder.
    const std::optional<std::string> copy =
        Files::ReadText(engine::Application::GetPersistentDataPath() / "assetcached.txt");
    ASSERT_TRUE(copy);
    EXPECT_EQ(BundleManifest::FromJson(*copy)->mDownloadUrl, "http://content.invalid/aos/");
}

TEST_F(AssetBundleManagerTest, AFailedDownloadIsRetriedAfterConfirmAndCountedOnTheLoadingWindow) {
    FlakyContentServer& server = UseServer();
    server.downloadFailures = 1;
    ASSERT_TRUE(Run(manager->PatchChecksumProcess()));
    UIWindowLoading::Show();
    manager->LoadingProgressGroupShow(true);
    // The total covers both listed files, the cards bundle and the movie.
    EXPECT_EQ(UIWindowLoading::Find()->GetProgressTotal(), 2);

    bool fellBack = false;
    EXPECT_FALSE(Run(manager->PatchAssetDownloadProcess([&](int32_t) { fellBack = true; })));
    ASSERT_NE(RetryPopup(), nullptr);
    // A failed attempt must not count as a finished file, or the count would run past the total
    // after retries.
    EXPECT_EQ(UIWindowLoading::Find()->GetProgressCount(), 0);
    RetryPopup()->OnConfirm();
    StepFrames(4);
    // The same address twice is the failure and its retry. The movie is absent because this stage
    // fetches bundles only.
    EXPECT_EQ(server.requests, (std::vector<std::string>(2, "http://content.invalid/aos/cards")));
    EXPECT_EQ(UIWindowLoading::Find()->GetProgressCount(), 1);
    EXPECT_EQ(manager->mAssetBundleHashs.Find("cards")->cache, AssetCacheType::Caching);
    // A failure the player can retry goes to the popup; the fallback callback is not used for it.
    EXPECT_FALSE(fellBack);
}

TEST_F(AssetBundleManagerTest, EachFilesDownloadFractionMovesTheLoadingBarUnlessTheFileIsListedEmpty) {
    for (const uint64_t size : {uint64_t{300}, uint64_t{0}}) {
        FlakyContentServer& server = UseServer();
        // Index 1 is the cards entry. The size has to change before the checksum, which is when
        // the manager takes its copy of the manifest.
        server.bundles.mBuildHash[1]->size = size;
        server.fractions = {0.25f, 0.5f};
        // Clears what the first round left behind, including the opened cards bundle, so the
        // second round downloads it again.
        manager->Release(true);
        ASSERT_TRUE(Run(manager->PatchChecksumProcess()));
        UIWindowLoading::Show();
        manager->LoadingProgressGroupShow(true);
        // A value that differs from both reported fractions, so the bar shows whether a report
        // reached it.
        UIWindowLoading::SetProgress(0.75f);

        bool done = false;
        std::vector<float> bar;
        // Started by hand instead of through Run, because the bar must be read between frames. The
        // lambda captures nothing on purpose: the closure dies at the end of this statement, while
        // parameters live on in the coroutine frame.
        manager->StartCoroutine([](engine::Routine routine, bool& ended) -> engine::Routine {
            co_await std::move(routine);
            ended = true;
        }(manager->PatchAssetDownloadProcess({}), done));
        for (int frame = 0; frame < 10 && !done; ++frame) {
            // Sampling stops once the file is counted, which keeps the finished bar's value out of
            // the list.
            if (UIWindowLoading::Find()->GetProgressCount() == 0)
                bar.push_back(UIWindowLoading::Find()->GetProgress());
            StepFrames(1);
        }
        ASSERT_TRUE(done);
        // A fraction may stay on the bar for several frames; only the sequence of different values
        // matters.
        bar.erase(std::unique(bar.begin(), bar.end()), bar.end());
        const std::vector<float> expected =
            size != 0 ? std::vector<float>{0.25f, 0.5f} : std::vector<float>{0.75f};
        EXPECT_EQ(bar, expected) << "size " << size;
        EXPECT_EQ(UIWindowLoading::Find()->GetProgressCount(), 1) << "the whole file counts once";
        EXPECT_FLOAT_EQ(UIWindowLoading::Find()->GetProgress(), 1);
    }
}

TEST_F(AssetBundleManagerTest, AnEntryPublishedAsLoadedIsNotFetchedAndStopsThePreloadWithTheFailureText) {
    FlakyContentServer& server = UseServer();
    // The flag is set in the published manifest itself, so the manager is told the cards are
    // loaded although it holds no such bundle.
    server.bundles.mBuildHash[1]->loaded = true;
    ASSERT_TRUE(Run(manager->PatchChecksumProcess()));
    ASSERT_TRUE(Run(manager->PatchAssetDownloadProcess({})));
    EXPECT_TRUE(server.requests.empty());
    std::vector<int32_t> fallbacks;
    bool completed = false;
    // No device holds it; the popup must still say what went wrong rather than show no text.
    ASSERT_TRUE(Run(manager->PatchAssetPreloadProcess([&](int, int) { completed = true; },
                                                      [&](int32_t code) { fallbacks.push_back(code); })));
    EXPECT_FALSE(completed);
    // Reported exactly once, and in place of completion, not in addition to it.
    EXPECT_EQ(fallbacks, (std::vector<int32_t>{AssetBundleManager::kBundleFailText}));
    EXPECT_TRUE(manager->IsBundleLoaded("tables")) << "the bundles opened before it stay open";
}

// The checksum is deliberately not run, so there is nothing to download or open. Each stage must
// still end, not wait on a popup, and report the failure text once, which makes three.
TEST_F(AssetBundleManagerTest, AnEmptyCatalogueFallsBackAtEveryStep) {
    std::vector<int32_t> fallbacks;
    const auto onFallback = [&fallbacks](int32_t code) { fallbacks.push_back(code); };
    ASSERT_TRUE(Run(manager->PatchAssetDownloadProcess(onFallback)));
    ASSERT_TRUE(Run(manager->PatchVideoDownloadProcess(onFallback)));
    ASSERT_TRUE(Run(manager->PatchAssetPreloadProcess({}, onFallback)));
    EXPECT_EQ(fallbacks, (std::vector<int32_t>(3, AssetBundleManager::kBundleFailText)));
}

TEST_F(AssetBundleManagerTest, ReleaseForgetsThePatchAndKeepsOnlyTheFontsBundleOpen) {
    UseServer();
    ASSERT_TRUE(Run(manager->PatchChecksumProcess()));
    // Both bundles are registered directly, so they differ only in name when Release decides which
    // to close.
    manager->RegisterBundle("fonts", std::make_unique<AssetsObject>("fonts"));
    manager->RegisterBundle("cards", std::make_unique<AssetsObject>("cards"));
    manager->Release(true);
    // The checksum had set this to 4300, so zero shows that it was really reset.
    EXPECT_EQ(manager->mBundleVolume, 0u);
    EXPECT_TRUE(manager->GetDownloadList().empty());
    EXPECT_TRUE(manager->IsBundleLoaded("fonts"));
    EXPECT_FALSE(manager->IsBundleLoaded("cards"));
}

}  // namespace
