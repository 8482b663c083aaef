// The patch steps against the content stand-in: a publisher tree on loopback with scripted faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/Bytes.h"
#include "engine/codec/Json.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/BundleCache.h"
#include "engine/storage/Files.h"
#include "services/AssetBundleManager.h"
#include "services/HttpContentServer.h"
#include "tests/services/BundleBytes.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UIFixture.h"
#include "tests/support/net/NodeServer.h"
#include "ui/UIManager.h"
#include "ui/UINetworkErrorPopup.h"

namespace {

using engine::storage::BundleCache;
using engine::storage::Files;
using namespace std::chrono_literals;

// Also the name of the cache folder for this version, which CacheFolder relies on.
constexpr std::string_view kVersion = "1.0.0";

// A publisher tree: bundles and their manifest under aos/, videos and theirs under video/.
class PublisherTree {
public:
    // The helpers called here return void because gtest's ASSERT macros cannot be used in a
    // constructor. A failed one ends only that helper.
    PublisherTree() {
        AddBundle("cards", {{"assets/datas/cards/hero.prefab", R"({"template":"cards/hero_model"})"}});
        AddBundle("tables", {{"assets/datas/tables/card.csv", "id,name\n1,hero\n"}});
        AddFile(mVideos, "intro.mp4", std::string(3000, 'v'));
        Publish();
    }

    // The server can serve the file at once, but the manifest lists it only after the next
    // Publish.
    void AddBundle(const std::string& name, const std::vector<std::pair<std::string, std::string>>& assets) {
        const std::vector<uint8_t> bytes = services_test::MakeBundleBytes(name, assets);
        AddFile(mBundles, name, std::string(bytes.begin(), bytes.end()));
    }

    // Writes both manifests; `mutate` may change the bundle manifest's document first.
    void Publish(const std::function<void(engine::codec::Json&)>& mutate = {}) {
        // Both documents are rebuilt from the file lists on each call, so a plain Publish() also
        // undoes whatever an earlier `mutate` changed.
        engine::codec::Json bundles = Manifest(mBundles);
        if (mutate)
            mutate(bundles);
        ASSERT_TRUE(Files::WriteAtomically(Root() / "aos" / "version.txt", bundles.Dump()));
        ASSERT_TRUE(Files::WriteAtomically(Root() / "video" / "version.txt", Manifest(mVideos).Dump()));
    }

    const std::filesystem::path& Root() const { return mFolder.Path(); }

private:
    // The content is kept so that hash and size in the manifest are worked out from the same bytes
    // that were written to disk.
    struct File {
        std::string name;
        std::string content;
    };

    void AddFile(std::vector<File>& files, const std::string& name, const std::string& content) {
        // The folder follows from which member list was passed, compared by address. A copy of
        // mBundles would end up under "video".
        const std::filesystem::path folder = Root() / (&files == &mBundles ? "aos" : "video");
        ASSERT_TRUE(Files::MakeFolders(folder));
        ASSERT_TRUE(Files::WriteAtomically(folder / name, content));
        files.push_back({name, content});
    }

    static engine::codec::Json Manifest(const std::vector<File>& files) {
        engine::codec::Json entries = engine::codec::Json::MakeArray();
        for (const File& file : files) {
            engine::codec::Json entry = engine::codec::Json::MakeObject();
            entry.Set("name", file.name);
            // Hash and size are true to the file, so a download fails these checks only when the
            // server spoils it.
            entry.Set("hashCode", BundleCache::ContentHash(engine::codec::AsBytes(file.content)));
            entry.Set("size", static_cast<uint64_t>(file.content.size()));
            entry.Set("version", 1);
            entries.Append(std::move(entry));
        }
        engine::codec::Json manifest = engine::codec::Json::MakeObject();
        manifest.Set("mBundleVersion", kVersion);
        manifest.Set("mBundleCount", static_cast<int>(files.size()));
        manifest.Set("mBuildHash", std::move(entries));
        return manifest;
    }

    engine::testing::TemporaryFolder mFolder;
    std::vector<File> mBundles;
    std::vector<File> mVideos;
};

class ContentPatchTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::Resources::RegisterTemplate("cards/hero_model", [](engine::GameObject&) {});
        // The tree is a member and has published itself by now, so the server finds files and
        // manifests from its first request.
        mServer = engine::testing::NodeServer::Start("content_server.js", {"--root", mTree.Root().string()});
        manager = AssetBundleManager::Instance();
        manager->Initialize();
        UseContentServer();
    }

    void TearDown() override {
        // SetUp may have stopped before the manager was assigned, hence the test for null. The
        // content server is taken away while the engine is still up.
        if (manager)
            manager->SetContentServer(nullptr);
        UIFixture::TearDown();
    }

    void UseContentServer() {
        HttpContentServer::Settings settings;
        settings.bundleUrl = mServer->HttpUrl("/aos/");
        settings.videoUrl = mServer->HttpUrl("/video/");
        // Short, so that a transfer that gets no further fails and is retried well within the 20 s
        // RunConfirmingRetries allows.
        settings.timeout = 1500ms;
        manager->SetContentServer(std::make_unique<HttpContentServer>(settings));
    }

    // Runs a routine to its end, confirming every retry popup after `onPopup` has looked at the state;
    // the number of popups shown, or -1 when the routine did not end in time. The popup has no hide
    // animation, so confirming deactivates it at once and an active popup is always a new showing: the
    // retry's reply may reopen it within the very next frame.
    int RunConfirmingRetries(engine::Routine routine, const std::function<void()>& onPopup = {}) {
        // Shared because the coroutine can outlive this call: when the time runs out it still
        // belongs to the manager and may set the flag later.
        auto done = std::make_shared<bool>(false);
        manager->StartCoroutine(Mark(std::move(routine), done));
        int popups = 0;
        const bool ended = StepUntil(
            [&] {
                if (UINetworkErrorPopup* popup =
                        UIManager::Instance().FindUIWindow<UINetworkErrorPopup>(true)) {
                    ++popups;
                    // Runs before the popup is confirmed, so it sees the state the failure left
                    // behind and can repair the server's content before the retry asks again.
                    if (onPopup)
                        onPopup();
                    popup->OnConfirm();
                    EXPECT_EQ(UIManager::Instance().FindUIWindow<UINetworkErrorPopup>(true), nullptr)
                        << "confirming closes the popup at once";
                }
                return *done;
            },
            20s);
        // A timeout gives -1 and not 0, so it cannot be taken for a run that needed no retry.
        return ended ? popups : -1;
    }

    // Checksum, downloads when anything is listed, preload; true when the preload completed.
    bool Patch() {
        // The checksum comes first because it decides what the two download steps have to fetch. A
        // popup in any of the three is a failure here, but the patch goes on and the preload gives
        // the result.
        EXPECT_EQ(RunConfirmingRetries(manager->PatchChecksumProcess()), 0);
        EXPECT_EQ(RunConfirmingRetries(manager->PatchAssetDownloadProcess({})), 0);
        EXPECT_EQ(RunConfirmingRetries(manager->PatchVideoDownloadProcess({})), 0);
        return Preload();
    }

    bool Preload() {
        // Set only by the completion callback, so a routine that ends without calling it still
        // gives false. Popups on the way are confirmed and not counted.
        bool completed = false;
        RunConfirmingRetries(manager->PatchAssetPreloadProcess([&](int, int) { completed = true; }, {}));
        return completed;
    }

    std::vector<std::string> ServedPaths() const {
        // A client of its own keeps this query apart from the manager's transfers. The paths come
        // back in the order they were served, without the request for the log itself.
        engine::HttpClient client;
        std::optional<engine::HttpResponse> answer;
        engine::HttpRequest request;
        request.url = mServer->HttpUrl("/log");
        request.timeout = 3s;
        client.Send(request, [&](const engine::HttpResponse& response) { answer = response; });
        // At most 300 waits of 10 ms, about the 3 s of the request's timeout.
        for (int wait = 0; wait < 300 && !answer; ++wait) {
            client.WaitForActivity(10ms);
            client.Poll();
        }
        std::vector<std::string> paths;
        const std::optional<engine::codec::Json> log =
            answer ? engine::codec::Json::Parse(answer->body) : std::nullopt;
        // A missing or unreadable answer gives an empty list and no error, so a test that expects
        // no request should also check something that proves the server was reached.
        for (const engine::codec::Json& entry : log ? log->GetItems() : std::vector<engine::codec::Json>{})
            paths.push_back(entry.GetString("path"));
        return paths;
    }

    std::filesystem::path CacheFolder() const {
        return engine::Application::GetPersistentDataPath() / "caches" / std::string(kVersion);
    }

    // Every file below the cache folder, staging files included.
    std::vector<std::string> CachedFiles() const {
        std::vector<std::string> files;
        std::error_code error;
        // With an error code the iterator of a missing folder is simply at its end, so a cache
        // that was never made gives an empty list and no exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(CacheFolder(), error)) {
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), CacheFolder()).string());
        }
        return files;
    }

    // Declared before the server that serves it, so the server is destroyed first and the tree
    // outlives it.
    PublisherTree mTree;
    std::unique_ptr<engine::testing::NodeServer> mServer;
    AssetBundleManager* manager = nullptr;

private:
    // Routine and flag are taken by value and so live in the coroutine's own frame, which keeps
    // both valid after the caller has returned.
    static engine::Routine Mark(engine::Routine routine, std::shared_ptr<bool> done) {
        co_await std::move(routine);
        *done = true;
    }
};

TEST_F(ContentPatchTest, AFreshInstallFetchesOneFileAtATimeAndPreloadsWhatArrived) {
    ASSERT_TRUE(Patch());
    // The whole list is compared in order: both manifests first, then the bundles in manifest
    // order, then the video.
    EXPECT_EQ(ServedPaths(), (std::vector<std::string>{"/aos/version.txt", "/video/version.txt", "/aos/cards",
                                                       "/aos/tables", "/video/intro.mp4"}));
    // One file each for cards and tables. The video is kept elsewhere, and a forgotten staging
    // file would raise the number.
    EXPECT_EQ(CachedFiles().size(), 2u);
    const std::filesystem::path video = engine::Application::GetPersistentDataPath() / "video" / "intro.mp4";
    EXPECT_TRUE(Files::IsFile(video));
    EXPECT_EQ(manager->GetVideoURLFromCache("intro.mp4"), video.string());
    EXPECT_TRUE(manager->IsBundleLoaded("cards"));
    const auto hero = manager->DataResourceLoad(AssetType::GameObject, "cards/hero.prefab");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->templatePath, "cards/hero_model");
}

TEST_F(ContentPatchTest, TheSameVersionAgainDownloadsNothing) {
    ASSERT_TRUE(Patch());
    // The server's log keeps growing, so the length so far marks where the second patch begins and
    // only the paths after it are compared.
    const std::size_t served = ServedPaths().size();
    manager->Release(true);
    UseContentServer();
    ASSERT_TRUE(Patch());
    const std::vector<std::string> paths = ServedPaths();
    EXPECT_EQ(std::vector<std::string>(paths.begin() + static_cast<std::ptrdiff_t>(served), paths.end()),
              (std::vector<std::string>{"/aos/version.txt", "/video/version.txt"}));
}

TEST_F(ContentPatchTest, ANewVersionOfTheSameBundlesTakesThemFromTheOldVersionsCache) {
    ASSERT_TRUE(Patch());
    const std::size_t served = ServedPaths().size();
    // Only the version changes. The bundles keep their hashes, so the copies held for 1.0.0 can be
    // used and only the manifests are requested.
    mTree.Publish([](engine::codec::Json& manifest) { manifest.Set("mBundleVersion", "1.0.1"); });
    manager->Release(true);
    ASSERT_TRUE(Patch());
    const std::vector<std::string> paths = ServedPaths();
    EXPECT_EQ(std::vector<std::string>(paths.begin() + static_cast<std::ptrdiff_t>(served), paths.end()),
              (std::vector<std::string>{"/aos/version.txt", "/video/version.txt"}));
    EXPECT_EQ(manager->CachedAssetsVersion(), "1.0.1");
    EXPECT_TRUE(manager->IsBundleLoaded("cards"));
}

TEST_F(ContentPatchTest, ADamagedCachedBundleIsDroppedAndFetchedAgain) {
    ASSERT_TRUE(Patch());
    const std::vector<std::string> held = CachedFiles();
    // A cached bundle lies in a folder with the bundle's name, so the prefix finds it whatever the
    // file itself is called.
    const auto cards = std::find_if(held.begin(), held.end(),
                                    [](const std::string& file) { return file.starts_with("cards/"); });
    ASSERT_NE(cards, held.end());
    // Written straight over the held file, so the cache still lists the bundle while its bytes no
    // longer match their hash.
    ASSERT_TRUE(Files::WriteAtomically(CacheFolder() / *cards, "damaged"));
    const std::size_t served = ServedPaths().size();
    manager->Release(true);
    ASSERT_TRUE(Patch()) << "the damaged bundle is fetched again in the same patch";
    // The same names are back: the new copy took the place of the damaged one and no staging file
    // is left.
    EXPECT_EQ(CachedFiles(), held);
    const std::vector<std::string> paths = ServedPaths();
    EXPECT_NE(std::find(paths.begin() + static_cast<std::ptrdiff_t>(served), paths.end(), "/aos/cards"),
              paths.end());
    EXPECT_TRUE(manager->IsBundleLoaded("cards"));
}

TEST_F(ContentPatchTest, AManifestThatIsNotOneOrNamesAFileOutsideItsFolderIsRetriedAndWritesNothing) {
    const std::function<void(engine::codec::Json&)> unsafeName = [](engine::codec::Json& manifest) {
        // Works on copies and puts them back with Set. The new list holds the renamed first entry
        // alone, whose name would climb out of the cache folder.
        engine::codec::Json entries = *manifest.GetMember("mBuildHash");
        engine::codec::Json first = *entries.GetItem(0);
        first.Set("name", "../../escape");
        engine::codec::Json changed = engine::codec::Json::MakeArray();
        changed.Append(std::move(first));
        manifest.Set("mBuildHash", std::move(changed));
    };
    struct Case {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"bad manifest", [&] { mServer->Control(R"({"path":"/aos/version.txt","fault":"badManifest"})"); }},
        {"unsafe name", [&] { mTree.Publish(unsafeName); }},
    };
    for (const Case& test : cases) {
        test.spoil();
        int popups = RunConfirmingRetries(manager->PatchChecksumProcess(), [&] {
            // Looked at while the popup is up: a refused manifest must not have created even the
            // cache folder. The plain Publish that follows restores good names before the
            // confirmation, so the one retry succeeds.
            EXPECT_FALSE(Files::Exists(engine::Application::GetPersistentDataPath() / "caches")) << test.what;
            mTree.Publish();
        });
        EXPECT_EQ(popups, 1) << test.what;
        manager->Release(true);
        // The next case starts from a device that has never patched.
        const std::filesystem::path data = engine::Application::GetPersistentDataPath();
        // Without removing the folder and both saved manifests, the second case would find what
        // the first one's retry had stored.
        std::filesystem::remove_all(data / "caches");
        Files::RemoveFile(data / "assetcached.txt");
        Files::RemoveFile(data / "videocached.txt");
    }
}

TEST_F(ContentPatchTest, AVideoTheDeviceCannotKeepFallsBackToThePackagedOneAndTheFlowGoesOn) {
    // A file where the video folder should be: the folder cannot be made.
    ASSERT_TRUE(Files::WriteAtomically(engine::Application::GetPersistentDataPath() / "video", "in the way"));
    ASSERT_EQ(RunConfirmingRetries(manager->PatchChecksumProcess()), 0);
    int fallbacks = 0;
    // The failure reaches the caller through this callback and opens no popup, since trying again
    // could not create the folder.
    EXPECT_EQ(RunConfirmingRetries(manager->PatchVideoDownloadProcess([&](int32_t code) {
                  EXPECT_EQ(code, AssetBundleManager::kBundleFailText);
                  ++fallbacks;
              })),
              0);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(manager->GetVideoURLFromCache("intro.mp4"), "") << "nothing packaged to play instead";
    const std::vector<std::string> paths = ServedPaths();
    // The video was never requested, so the folder is tried before any data is fetched.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/video/intro.mp4"), 0);
}

struct DownloadFault {
    // The server's own name for the fault, passed on as it stands.
    const char* fault;
    // How many answers in a row are spoilt, and so also the number of popups and log lines to
    // expect.
    int count;
    const char* said;  // the words of the log line for what was wrong
};

class ContentDownloadFaultTest : public ContentPatchTest,
                                 public ::testing::WithParamInterface<DownloadFault> {
protected:
    void ScriptFault(const DownloadFault& fault) {
        // Builds for instance {"path":"/aos/cards","fault":"404","count":3}. The fault name is
        // inserted without escaping, so it must need none.
        ASSERT_TRUE(mServer->Control(std::string(R"({"path":"/aos/cards","fault":")") + fault.fault +
                                     R"(","count":)" + std::to_string(fault.count) + "}"));
    }

    std::vector<std::string> FailureLines() {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : Log().Entries()) {
            if (entry.message.starts_with("HttpContentServer: download of "))
                lines.push_back(entry.message);
        }
        return lines;
    }
};

// Each failure is one log line naming the address and what was wrong, and the reason stays readable while
// the retry popup is up.
TEST_P(ContentDownloadFaultTest,
       AFailedDownloadIsToldInWordsAndShowsTheRetryPopupAndLeavesTheCacheUntouched) {
    const DownloadFault fault = GetParam();
    ScriptFault(fault);
    // The fault is tied to the cards bundle alone, so the manifests arrive and this step shows no
    // popup.
    ASSERT_EQ(RunConfirmingRetries(manager->PatchChecksumProcess()), 0);
    const std::string address = mServer->HttpUrl("/aos/cards");
    const int popups = RunConfirmingRetries(manager->PatchAssetDownloadProcess({}), [&] {
        // cards is first in the manifest and files are fetched one at a time, so tables has not
        // arrived yet either and the cache must be empty.
        EXPECT_TRUE(CachedFiles().empty()) << "nothing of cards while it has not arrived whole";
        // Position 0 means that the reason begins with the address, not merely that it contains
        // it.
        EXPECT_EQ(manager->GetContentFailure().find(address), 0u) << manager->GetContentFailure();
        EXPECT_NE(manager->GetContentFailure().find(fault.said), std::string::npos)
            << manager->GetContentFailure();
    });
    // With "404" and 3, the first three requests each bring a popup and the fourth gets the file,
    // so there are three popups and three log lines.
    EXPECT_EQ(popups, fault.count);
    EXPECT_EQ(CachedFiles().size(), 2u);
    // The reason belongs to the failure on show and is gone once the download has succeeded.
    EXPECT_TRUE(manager->GetContentFailure().empty());
    const std::vector<std::string> lines = FailureLines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(fault.count));
    for (const std::string& line : lines) {
        EXPECT_NE(line.find(address + ": "), std::string::npos) << line;
        EXPECT_NE(line.find(fault.said), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ContentDownloadFaultTest,
    ::testing::Values(DownloadFault{"404", 3, "HTTP status 404"}, DownloadFault{"500", 1, "HTTP status 500"},
                      DownloadFault{"truncate", 1, "no usable answer"},
                      DownloadFault{"wrongBytes", 1, "does not match its listed size"},
                      DownloadFault{"redirect", 1, "redirect to another server refused"},
                      DownloadFault{"trickle", 1, "sent too slowly"}, DownloadFault{"stall", 1, "stalled"}),
    [](const auto& info) {
        // gtest needs a distinct name for each case: the two status codes get words, and the rest
        // use the fault's own name.
        const std::string name = info.param.fault;
        return name == "404" ? std::string("NotFound") : name == "500" ? std::string("ServerError") : name;
    });

// The manifest's address and cause are told the same way, and the retry that fetches it clears them.
TEST_F(ContentDownloadFaultTest, AManifestThatFailsIsToldInWordsUntilItArrives) {
    // A TEST_F on this fixture has no parameter, so GetParam cannot be used and the fault is
    // scripted directly. One spoilt answer is expected, hence one popup.
    ASSERT_TRUE(mServer->Control(R"({"path":"/aos/version.txt","fault":"500"})"));
    const std::string address = mServer->HttpUrl("/aos/version.txt");
    const int popups = RunConfirmingRetries(manager->PatchChecksumProcess(), [&] {
        EXPECT_EQ(manager->GetContentFailure(), address + ": the server answered with HTTP status 500");
    });
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(manager->GetContentFailure().empty());
    EXPECT_EQ(FailureLines(), std::vector<std::string>{"HttpContentServer: download of " + address +
                                                       ": the server answered with HTTP status 500"});
}

// Nobody confirms the popup in a run without a window: each retry comes by itself, later than the last, and
// the patch goes on once the content arrives.
TEST_F(ContentDownloadFaultTest, WithoutAWindowFailedDownloadsAreRetriedAfterGrowingPauses) {
    // The last field is empty because ScriptFault does not read it and this test looks at no log
    // lines.
    ScriptFault({"404", 3, ""});
    ASSERT_EQ(RunConfirmingRetries(manager->PatchChecksumProcess()), 0);
    auto done = std::make_shared<bool>(false);
    // The lambda captures nothing and takes its arguments by value. A coroutine keeps its
    // parameters in its frame, while captures would die with the temporary lambda.
    manager->StartCoroutine([](engine::Routine routine, std::shared_ptr<bool> finished) -> engine::Routine {
        co_await std::move(routine);
        *finished = true;
    }(manager->PatchAssetDownloadProcess({}), done));
    // The frame of each cards request: the first, then three retries.
    std::vector<int> times;
    int frame = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frame;
            const std::vector<std::string> paths = ServedPaths();
            // Compares the cards requests served so far with those already noted and records the
            // current frame when there is a new one, so each request is dated by the frame in
            // which it was first seen.
            if (static_cast<std::size_t>(std::count(paths.begin(), paths.end(), "/aos/cards")) > times.size())
                times.push_back(frame);
            return *done;
        },
        30s));
    // Three spoilt answers and the good one. The popup is never confirmed here, so the last three
    // requests came from the routine itself.
    ASSERT_EQ(times.size(), 4u);
    // Compares the gaps and not the frames: requests seen at frames 10, 40, 100 and 220, for
    // example, would give 30, 60 and 120 and pass, while equal gaps would fail.
    EXPECT_LT(times[1] - times[0], times[2] - times[1]);
    EXPECT_LT(times[2] - times[1], times[3] - times[2]);
    EXPECT_EQ(CachedFiles().size(), 2u);
    EXPECT_TRUE(manager->GetContentFailure().empty());
}

}  // namespace
