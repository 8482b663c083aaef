/*
 * Checks that MoviePlayerManager plays episodes and the opening, reports how each play ended and
 * gives the UI its camera back. The fixture serves a short clip from a loopback server, loads an
 * episode table that points at it, and creates the UI camera that the manager switches off.
 * Movies() configures the shared manager, a test starts a play with Record() as its callback, and
 * frames are stepped until the movie plays or an answer arrives. The answer is true for a movie
 * that ended or was stopped and false for one that could not start. A second fixture covers
 * looping clips on a surface of the caller's own.
 */
#include "services/MoviePlayerManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/UICamera.h"
#include "foundation/LocalPrefs.h"
#include "services/AssetBundleManager.h"
#include "tables/OvaTable.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UIFixture.h"
#include "tests/support/net/NodeServer.h"
#include "ui/UIHost.h"
#include "ui/UINetworkErrorPopup.h"

namespace {

using GameCore::Utils::LocalPrefs;

// Episodes on the test host: 7 is the colour movie, 8 is not there, 9 is a playlist named .mp4 and 10 has
// only a normal cut.
constexpr char kEpisodes[] =
    "index,subtitles,kr,jp\n"
    "7,ep7.smi,\"{colours.mp4,colours.mp4}\",\"{colours.mp4,colours.mp4}\"\n"
    "8,,\"{missing.mp4}\",\"{missing.mp4}\"\n"
    "9,,\"{playlist.mp4}\",\"{playlist.mp4}\"\n"
    "10,,\"{colours.mp4}\",\"{colours.mp4}\"\n";

// Overrides the connection query alone, so the rest of the host behaves as the base class does.
class OfflineHost : public UIHost {
public:
    bool IsConnectInternet() const override { return false; }
};

// The movie service over the movie screen of the persistent UI, with the main UI camera it turns off, and
// episodes on a loopback movie host.
class MoviePlayerManagerTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The copy takes the name that the episode rows use, so episodes 7 and 10 resolve to a
        // real movie.
        std::filesystem::copy_file(CLIENT_COLOUR_CLIP, mHostFolder.Path() / "colours.mp4");
        // The segment named in the playlist does exist on the host, so a failure of episode 9
        // comes from the playlist and not from a missing file.
        std::ofstream(mHostFolder.Path() / "playlist.mp4")
            << "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\ncolours.mp4\n#EXT-X-ENDLIST\n";
        mServer =
            engine::testing::NodeServer::Start("media_server.js", {"--root", mHostFolder.Path().string()});

        GameTableManager& tables = GameTableManager::Instance();
        // The source must be in place before AddTable reads the table through it. Other paths get
        // nullopt.
        tables.SetBundleTextSource([](std::string_view path) -> std::optional<std::string> {
            return path == "tables/ova.csv" ? std::optional<std::string>(kEpisodes) : std::nullopt;
        });
        ASSERT_TRUE(tables.AddTable<OvaTable>("ova.csv"));

        engine::GameObject& cameraObject = engine::GameObject::Create("UICamera");
        cameraObject.AddComponent<engine::Camera>();
        cameraObject.AddComponent<engine::ui::UICamera>();
        mMainCamera = &cameraObject;
    }

    // Can be called several times in a test: it returns the same shared manager, with new settings
    // and Initialize run again. The server must be running, since its address goes into the
    // settings.
    MoviePlayerManager& Movies(bool lowSpecification = false) {
        MoviePlayerManager& movies = *MoviePlayerManager::Instance();
        MovieSettings settings;
        settings.videoUrl = mServer->HttpUrl("");
        // The file name is joined on with a slash of its own, so a trailing one here would give a
        // doubled slash in the address.
        if (settings.videoUrl.ends_with('/'))
            settings.videoUrl.pop_back();
        settings.lowSpecification = lowSpecification;
        settings.streamOptions.protocols = "http,tcp";
        // Bounds how long a stalled read can hold up a test.
        settings.streamOptions.readTimeout = std::chrono::seconds(5);
        movies.SetSettings(settings);
        movies.Initialize();
        return movies;
    }

    static void UseStreaming(bool streaming) {
        // The stored value is the reverse of the argument: 0 means streaming and 1 means playing
        // from saved files.
        LocalPrefs::SetIntFromKey(MoviePlayerManager::kUseSavePrefs, streaming ? 0 : 1);
    }

    // Each answer the caller heard.
    MoviePlayerManager::ReachedBack Record() {
        // Answers are appended and not overwritten, so a callback that runs twice shows up as two
        // entries.
        return [this](bool played) { mAnswers.push_back(played); };
    }

    // Before the screen exists it counts as not shown. Activity in the hierarchy is asked for, so
    // a hidden parent hides the screen as well.
    bool IsScreenShown(MoviePlayerManager& movies) const {
        return movies.GetMovieScreen() && movies.GetMovieScreen()->GetGameObject().IsActiveInHierarchy();
    }

    engine::testing::TemporaryFolder mHostFolder;
    std::unique_ptr<engine::testing::NodeServer> mServer;
    engine::Ref<engine::GameObject> mMainCamera;
    std::vector<bool> mAnswers;
};

TEST_F(MoviePlayerManagerTest, AStreamedEpisodePlaysTurnedWithTheUIOffUntilJustBeforeItsEnd) {
    UseStreaming(true);
    MoviePlayerManager& movies = Movies();
    ASSERT_NE(movies.GetMovieScreen(), nullptr);
    EXPECT_FALSE(IsScreenShown(movies)) << "hidden until a movie plays";

    movies.StreamingPlayMovie(7, Record());
    // The movie is opened on a worker, so frames are stepped until it reports playing and not for
    // a fixed number.
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return movies.IsPlaying(); }));
    EXPECT_TRUE(IsScreenShown(movies));
    EXPECT_FALSE(mMainCamera->IsActiveSelf());
    // The two scales are 1920 / 64 = 30 and 1080 / 48 = 22.5. The smaller one fits both sides,
    // giving 64 * 22.5 = 1440 by 48 * 22.5 = 1080.
    const engine::ui::TextureSprite& picture = *movies.GetMovieScreen()->GetMovieTexture();
    // 64 x 48 turned on 1080 x 1920: the scale is min(1920 / 64, 1080 / 48).
    EXPECT_EQ(picture.GetSize(), (engine::Vector2{1440, 1080}));
    EXPECT_TRUE(movies.GetMovieScreen()->GetSubtitlesWithController()->GetGameObject().IsActiveSelf());
    // An episode has its subtitle controls on and no skip button; the skip button's own test uses
    // the opening.
    EXPECT_FALSE(movies.GetMovieScreen()->GetSkipButton()->GetGameObject().IsActiveSelf());

    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return !mAnswers.empty(); }));
    EXPECT_EQ(mAnswers, std::vector<bool>{true});
    EXPECT_FALSE(movies.IsPlaying()) << "the back key finds no movie to stop";
    EXPECT_NEAR(movies.GetMovieScreen()->GetPlayer()->GetTime(), 0, 1e-9) << "stopped";
    EXPECT_FALSE(IsScreenShown(movies));
    EXPECT_TRUE(mMainCamera->IsActiveSelf());
    // Further frames after the end give a second answer the chance to appear, and none may.
    StepFrames(30);
    EXPECT_EQ(mAnswers.size(), 1u);
}

// A movie that cannot open ends the play with false, hides the screen and gives the UI its camera back.
TEST_F(MoviePlayerManagerTest, AnEpisodeThatCannotOpenEndsWithFalseAndTheUIBack) {
    UseStreaming(true);
    const struct {
        const char* what;
        std::int32_t index;
        bool lowSpecification;
    } cases[] = {
        {"not on the host (404)", 8, false},
        {"a playlist named .mp4", 9, false},
        {"no low-end cut, so no address", 10, true},
    };
    for (const auto& [what, index, lowSpecification] : cases) {
        mAnswers.clear();
        // The settings are applied again each round, because the last case needs the
        // low-specification flag and the manager is shared between rounds.
        MoviePlayerManager& movies = Movies(lowSpecification);
        movies.StreamingPlayMovie(index, Record());
        ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return !mAnswers.empty(); })) << what;
        // A few frames more let a late second answer show itself before the list is compared.
        StepFrames(5);
        EXPECT_EQ(mAnswers, std::vector<bool>{false}) << what;
        EXPECT_FALSE(IsScreenShown(movies)) << what;
        EXPECT_TRUE(mMainCamera->IsActiveSelf()) << what;
    }
}

TEST_F(MoviePlayerManagerTest, ASavedEpisodePlaysFromItsFileAndAMissingOneEnds) {
    UseStreaming(false);
    MoviePlayerManager& movies = Movies();
    // The file name is the episode's index followed by the country code. The device language is
    // not Korean, so the code is "jp".
    EXPECT_EQ(movies.GetSavedEpisodePath(7), DataDir() / "ova" / "7jp.mp4");
    movies.StreamingPlayMovie(7, Record());
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return !mAnswers.empty(); }));
    EXPECT_EQ(mAnswers, std::vector<bool>{false}) << "not saved, and episodes are not downloaded";

    mAnswers.clear();
    // The folder has to exist before the copy, which does not create it.
    std::filesystem::create_directories(movies.GetOvaPath());
    std::filesystem::copy_file(CLIENT_COLOUR_CLIP, movies.GetSavedEpisodePath(7));
    movies.StreamingPlayMovie(7, Record());
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return movies.IsPlaying(); }));
    // No frame is stepped between the stop and the checks: the answer is given and the screen
    // hidden within the call. A stop by the player counts as played.
    movies.OnClickStopMovie();
    EXPECT_EQ(mAnswers, std::vector<bool>{true}) << "stopped by the player";
    EXPECT_FALSE(IsScreenShown(movies));
}

TEST_F(MoviePlayerManagerTest, TheSkipButtonEndsTheOpeningOnceHoweverOftenTheScreenIsBound) {
    // The first call is there to run Initialize twice over the same screen. If that bound the skip
    // button twice, one click could end the movie twice.
    Movies();
    MoviePlayerManager& movies = Movies();
    movies.ResourcePlayMovie(CLIENT_COLOUR_CLIP, Record());
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return movies.IsPlaying(); }));
    EXPECT_FALSE(mMainCamera->IsActiveSelf());
    movies.GetMovieScreen()->GetSkipButton()->Click();
    EXPECT_EQ(mAnswers, std::vector<bool>{true});
    EXPECT_FALSE(IsScreenShown(movies));
    EXPECT_TRUE(mMainCamera->IsActiveSelf());
}

TEST_F(MoviePlayerManagerTest, WithoutInternetAnEpisodeShowsTheNetworkPopupAndEnds) {
    // The offline host is set before any play starts, as the connection is asked about when the
    // episode is requested.
    UIHost::Set(std::make_unique<OfflineHost>());
    for (const bool streaming : {true, false}) {
        UseStreaming(streaming);
        mAnswers.clear();
        MoviePlayerManager& movies = Movies();
        MoviePlayerManager::Instance()->StreamingPlayMovie(7, Record());
        // The answer comes without stepping a frame, and a saved episode is refused without a
        // connection just like a streamed one.
        EXPECT_EQ(mAnswers, std::vector<bool>{false}) << streaming;
        EXPECT_NE(UIManager::Instance().FindUIWindow<UINetworkErrorPopup>(true), nullptr) << streaming;
        EXPECT_FALSE(IsScreenShown(movies));
    }
}

TEST_F(MoviePlayerManagerTest, AnUnknownEpisodeOrClipEndsAtOnce) {
    MoviePlayerManager& movies = Movies();
    // Index 99 has no row and the clip's path names no file. Both end within the call, so two
    // answers are there at once.
    movies.StreamingPlayMovie(99, Record());
    movies.ResourcePlayMovie("movies/missing.mp4", Record());
    EXPECT_EQ(mAnswers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(IsScreenShown(movies));
}

TEST_F(MoviePlayerManagerTest, TheEpisodesCutFollowsLanguageAndDevice) {
    EXPECT_EQ(MoviePlayerManager::GetCountryCode(engine::SystemLanguage::Korean), "kr");
    EXPECT_EQ(MoviePlayerManager::GetCountryCode(engine::SystemLanguage::Japanese), "jp");
    // Every language tried here other than Korean gets the Japanese cut.
    EXPECT_EQ(MoviePlayerManager::GetCountryCode(engine::SystemLanguage::English), "jp");
    OvaTable row;
    // The first name is the normal cut and the second the one for low-specification devices.
    row.jp = {"normal.mp4", "light.mp4"};
    EXPECT_EQ(Movies(false).GetStreamingAddress(row), mServer->HttpUrl("/normal.mp4"));
    EXPECT_EQ(Movies(true).GetStreamingAddress(row), mServer->HttpUrl("/light.mp4"));
    row.jp = {"normal.mp4"};
    // With a single cut a low-specification device gets an empty address and not the normal movie,
    // which is what makes episode 10 fail in the earlier test.
    EXPECT_EQ(Movies(true).GetStreamingAddress(row), "");
}

TEST_F(MoviePlayerManagerTest, TheOpeningSwitchIsStoredOnlyWhenItChanges) {
    MoviePlayerManager& movies = Movies();
    EXPECT_TRUE(movies.IsOpeningVideo());
    movies.SetOpeningVideoShow(false);
    // The default passed is the opposite of the expected value, so a setting that was not stored
    // would fail the check. The later read does the same with 0.
    EXPECT_EQ(LocalPrefs::GetIntFromKey(MoviePlayerManager::kOpeningVideoPrefs, 1), 0);
    // The screen's toggle shows "opening off" and flips the switch back.
    movies.GetMovieScreen()->OnClickOffCheck();
    EXPECT_TRUE(movies.IsOpeningVideo());
    EXPECT_EQ(LocalPrefs::GetIntFromKey(MoviePlayerManager::kOpeningVideoPrefs, 0), 1);
}

// A screen's own video surface plays the video cache's clips: a downloaded one from the video folder, a
// packaged one from the build's videos, and a video not on the device not at all.
class BundlePlayVideoTest : public engine::testing::EngineFixture {
protected:
    // Packaged videos are looked for in the built data, so the resources folder points there for
    // this fixture.
    std::filesystem::path ResourcesDir() const override { return BuiltDataDir(); }

    // Puts an entry straight into the video cache list. It creates no file, so a test that wants a
    // downloaded video to play must also place one in the video folder.
    static void PutVideo(std::string name, AssetCacheType cache, bool loaded) {
        auto entry = std::make_shared<BundleHash>();
        entry->name = std::move(name);
        entry->cache = cache;
        entry->loaded = loaded;
        AssetBundleManager::Instance()->mVideoBundleHashs.Put(std::move(entry));
    }

    engine::VideoPlayer& NewSurface() {
        return engine::GameObject::Create("TutorialVideo").AddComponent<engine::VideoPlayer>();
    }

    // Plays past the movie's length: a looping surface is still playing then.
    bool PlaysLooped(engine::VideoPlayer& surface) {
        // Waiting for an error as well as for the prepared state ends the wait early when a clip
        // fails to open.
        if (!StepFramesUntilWorkerDone([&] { return surface.IsPrepared() || errors > 0; }) || errors > 0)
            return false;
        // Half a second past the end separates the two cases: a clip played once would have
        // stopped by now, a looping one is in its next round.
        StepSeconds(surface.GetLength() + 0.5);
        return surface.IsPlaying() && surface.IsLooping();
    }

    int errors = 0;
};

TEST_F(BundlePlayVideoTest, TheCachedCopyPlaysLoopedAndAVideoNotOnTheDeviceLeavesTheSurface) {
    const std::filesystem::path videoFolder = DataDir() / MoviePlayerManager::kVideoFolder;
    std::filesystem::create_directories(videoFolder);
    std::filesystem::copy_file(CLIENT_COLOUR_CLIP, videoFolder / "downloaded.mp4");
    PutVideo("downloaded.mp4", AssetCacheType::Caching, true);
    PutVideo("colours.mp4", AssetCacheType::Built, true);
    // The next two entries are known but not loaded, one from each kind of source. Together with
    // "unknown.mp4", which has no entry, they cover the ways a video can be absent.
    PutVideo("pending.mp4", AssetCacheType::CDN, false);
    PutVideo("colours2.mp4", AssetCacheType::Built, false);
    MoviePlayerManager& movies = *MoviePlayerManager::Instance();

    for (const char* cached : {"downloaded.mp4", "colours.mp4"}) {
        engine::VideoPlayer& surface = NewSurface();
        // Set before the play begins, so that an error raised while the clip opens is counted too.
        surface.errorReceived = [this](engine::VideoPlayer&, const std::string&) { ++errors; };
        movies.BundlePlayVideo(&surface, cached);
        EXPECT_TRUE(PlaysLooped(surface)) << cached;
    }

    for (const char* absent : {"pending.mp4", "colours2.mp4", "unknown.mp4"}) {
        engine::VideoPlayer& surface = NewSurface();
        movies.BundlePlayVideo(&surface, absent);
        StepFrames(2);
        EXPECT_FALSE(surface.IsPlaying() || surface.IsPaused()) << absent << " leaves the surface idle";
    }
    // A null surface must be accepted and do nothing.
    movies.BundlePlayVideo(nullptr, "colours.mp4");
    EXPECT_EQ(errors, 0);
}

}  // namespace
