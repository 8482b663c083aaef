/*
 * Steps the video player frame by frame and checks its texture, sound and callbacks, with local
 * clips and with ones streamed from a loopback server. Results arrive some frames after a call, so
 * the tests step until a condition holds rather than for a fixed count. The colour clip is green
 * in its second second and blue in its third, so the centre of the texture shows whether the
 * picture fits the player's time. Mixer sound needs the mixer installed before the player starts.
 */
#include "engine/media/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/MixerAudioOutput.h"
#include "engine/net/HttpClient.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/net/NodeServer.h"

namespace {

class VideoPlayerTest : public engine::testing::EngineFixture {
protected:
    // Sets the URL without playing, so a test can attach its callbacks before anything is
    // reported.
    engine::VideoPlayer& Player(const std::string& url = CLIENT_COLOUR_CLIP) {
        auto& player = engine::GameObject::Create("movie").AddComponent<engine::VideoPlayer>();
        player.SetUrl(url);
        return player;
    }
    static engine::Color CentreOf(const engine::Texture& texture) {
        return texture.GetPixel(texture.GetWidth() / 2, texture.GetHeight() / 2);
    }
    // One channel has to be above half and the other two below it, which leaves room for the
    // codec's losses and still refuses black, white and mixed colours.
    static bool IsGreenAtCentre(const engine::Texture& texture) {
        const engine::Color colour = CentreOf(texture);
        return colour.g > 0.5f && colour.r < 0.5f && colour.b < 0.5f;
    }
    static bool IsBlueAtCentre(const engine::Texture& texture) {
        const engine::Color colour = CentreOf(texture);
        return colour.b > 0.5f && colour.r < 0.5f && colour.g < 0.5f;
    }
};

TEST_F(VideoPlayerTest, PlaysIntoItsTextureOnTheUnscaledClockAndEndsOnce) {
    engine::VideoPlayer& player = Player();
    int prepared = 0, ends = 0;
    player.prepareCompleted = [&](engine::VideoPlayer&) { ++prepared; };
    player.loopPointReached = [&](engine::VideoPlayer&) { ++ends; };
    player.Play();
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return player.GetTime() >= 1.5; }));
    EXPECT_EQ(prepared, 1);
    EXPECT_NEAR(player.GetLength(), 3.0, 0.05);
    EXPECT_TRUE(IsGreenAtCentre(*player.GetTexture())) << "the second second is green";

    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return !player.IsPlaying(); }));
    EXPECT_EQ(ends, 1);
    // With pictures 0.1 seconds apart the last one starts at 2.9, and the time stays there instead
    // of going on to the length of 3.0.
    EXPECT_NEAR(player.GetTime(), 2.9, 0.05) << "the last picture's time";
    // Frames stepped after the end must not report it again.
    StepFrames(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, ALoopingMovieStartsAgainAfterEachEnd) {
    engine::VideoPlayer& player = Player();
    player.SetLooping(true);
    int ends = 0;
    player.loopPointReached = [&](engine::VideoPlayer&) { ++ends; };
    player.Play();
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return ends == 2; }));
    EXPECT_TRUE(player.IsPlaying());
    // This wait only means something if the time went back at the restart: a time left near 2.9
    // would pass at once, with a blue picture on the texture.
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return player.GetTime() >= 1.5; }));
    EXPECT_TRUE(IsGreenAtCentre(*player.GetTexture())) << "pictures of the new round, not stale ones";
}

TEST_F(VideoPlayerTest, ASeekShowsThatSecondsPicturePausedOrPlaying) {
    engine::VideoPlayer& player = Player();
    player.Play();
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return player.GetTime() > 0.2; }));
    player.Pause();
    EXPECT_TRUE(player.IsPaused());
    // No playing time passes while paused, so the blue picture has to come from the seek itself,
    // and the time must stay exactly where it was set.
    player.SetTime(2.5);
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return IsBlueAtCentre(*player.GetTexture()); }))
        << "a paused player shows where the seek landed";
    EXPECT_DOUBLE_EQ(player.GetTime(), 2.5);

    // Pictures decoded around 2.5 are blue, so one left waiting from before this seek would show
    // on the texture.
    player.SetTime(1.2);
    player.Play();
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return player.GetTime() >= 1.4; }));
    EXPECT_TRUE(IsGreenAtCentre(*player.GetTexture())) << "no picture from before the seek back";
    // The wait above would also be met by the old time of 2.5; staying under 2.0 shows that
    // playing went on from 1.2.
    EXPECT_LT(player.GetTime(), 2.0);
}

TEST_F(VideoPlayerTest, OnTheSilentOutputAMoviesSoundIsHeldNoLongerThanTheStreamsCapacity) {
    engine::VideoPlayer& player = Player(CLIENT_TONE_CLIP);
    player.Play();
    // Before the movie is prepared it could not sound on any output, so the check below would
    // prove nothing earlier.
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return player.IsPrepared(); }));
    EXPECT_FALSE(player.IsSounding()) << "the silent output plays no stream";
    // Nothing draws sound from the stream here, so a full stream must not hold up the pictures:
    // the movie still has to reach its end.
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return !player.IsPlaying(); }));
    EXPECT_GT(player.GetSound()->GetQueuedFrames(), 0u) << "the tone was decoded";
    EXPECT_LE(player.GetSound()->GetQueuedFrames(), engine::AudioStream::kCapacityFrames);
}

// Movie sound on SDL2_mixer over SDL's dummy driver, whose device thread reads the sound as a card would.
TEST_F(VideoPlayerTest, OnTheMixerAMoviesSoundPlaysPausesAndStopsWithItsPictures) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<engine::MixerAudioOutput> mixer = engine::MixerAudioOutput::Open();
    ASSERT_NE(mixer, nullptr);
    // Ownership goes to the audio output, which is why the mixer is fetched again below through
    // Current.
    engine::AudioOutput::Install(std::move(mixer));
    engine::VideoPlayer& player = Player(CLIENT_TONE_CLIP);
    player.Play();
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return player.IsSounding(); }));
    // The device thread reads at its own pace and not by the test's frames, so the wait is bounded
    // by 20 seconds.
    EXPECT_TRUE(StepUntil([&] { return player.GetSound()->GetPulledFrames() > 0; }, std::chrono::seconds(20)))
        << "the device reads the tone";

    player.Pause();
    // The cast is valid because this test installed the mixer itself. The reference must not be
    // used after the Install at the end.
    auto& output = static_cast<engine::MixerAudioOutput&>(engine::AudioOutput::Current());
    constexpr engine::AudioOutput::VoiceId kFirstVoice = 0;  // of a fresh mixer
    EXPECT_TRUE(output.IsPlaying(kFirstVoice)) << "a paused voice still counts as playing";
    player.Stop();
    EXPECT_FALSE(player.IsSounding());
    // Stop has to give the channel back at once; no frame is stepped between the two.
    EXPECT_EQ(output.GetChannel(kFirstVoice), -1) << "its channel is free";
    // The class has no teardown of its own, so the test takes its mixer away here, after the
    // player has stopped using it.
    engine::AudioOutput::Install(nullptr);
}

TEST_F(VideoPlayerTest, AMovieThatCannotOpenReportsAnErrorAndStops) {
    engine::VideoPlayer& player = Player((DataDir() / "missing.mp4").string());
    std::string reported;
    player.errorReceived = [&](engine::VideoPlayer&, const std::string& error) { reported = error; };
    player.Play();
    // The failure is not returned by Play; it reaches the callback while frames are stepped.
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return !reported.empty(); }));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
    // A player whose movie did not open has no texture, so code that draws it must allow for null.
    EXPECT_EQ(player.GetTexture(), nullptr);
}

}  // namespace

namespace {

// Movies from a loopback host that answers byte ranges.
class StreamedVideoTest : public VideoPlayerTest {
protected:
    void SetUp() override {
        VideoPlayerTest::SetUp();
        // The root is the folder that holds the clip, so a request path is just a slash and the
        // file name.
        server = engine::testing::NodeServer::Start(
            "media_server.js", {"--root", std::filesystem::path(CLIENT_COLOUR_CLIP).parent_path().string()});
    }
    // The second SetUrl replaces the local clip before anything plays. Streaming has to be allowed
    // by naming the protocols, since the decoder's default options refuse http.
    engine::VideoPlayer& StreamedPlayer(const std::string& path) {
        engine::VideoPlayer& player = Player();
        engine::VideoDecoder::Options loopback;
        loopback.protocols = "http,tcp";
        loopback.readTimeout = std::chrono::seconds(5);
        player.SetUrl(server->HttpUrl(path), loopback);
        return player;
    }
    // Asks the server how many ranged reads it has answered and waits for the reply. The loop has
    // to poll, as the completion runs from there; a request that times out completes too, so the
    // loop ends. An error gives -1, which fails a check for more than 0 and keeps stoi from a body
    // that is no number.
    int RangedReads() {
        engine::HttpClient http;
        std::optional<engine::HttpResponse> answer;
        engine::HttpRequest request;
        request.url = server->HttpUrl("/ranges");
        request.timeout = std::chrono::seconds(5);
        http.Send(std::move(request), [&](const engine::HttpResponse& response) { answer = response; });
        while (!answer) {
            http.WaitForActivity(std::chrono::milliseconds(20));
            http.Poll();
        }
        return answer->IsError() ? -1 : std::stoi(answer->body);
    }
    // Started anew for each test, so the count covers that test's reads alone.
    std::unique_ptr<engine::testing::NodeServer> server;
};

TEST_F(StreamedVideoTest, AStreamedMoviePlaysFromRangedReads) {
    engine::VideoPlayer& player =
        StreamedPlayer("/" + std::filesystem::path(CLIENT_COLOUR_CLIP).filename().string());
    std::string error;
    player.errorReceived = [&](engine::VideoPlayer&, const std::string& text) { error = text; };
    player.Play();
    // Waits for either outcome, so a failed stream ends the wait at once and the next assertion
    // shows its text.
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return player.GetTime() >= 1.5 || !error.empty(); }))
        << error;
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_NEAR(player.GetLength(), 3.0, 0.05);
    EXPECT_TRUE(IsGreenAtCentre(*player.GetTexture()));
    EXPECT_GT(RangedReads(), 0) << "the movie's index sits at its end, reached by a ranged read";
}

TEST_F(StreamedVideoTest, AMissingStreamReportsAnError) {
    engine::VideoPlayer& player = StreamedPlayer("/missing.mp4");
    std::string error;
    player.errorReceived = [&](engine::VideoPlayer&, const std::string& text) { error = text; };
    player.Play();
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return !error.empty(); }));
    // The server is running and answers, so the status has to find its way into the player's error
    // text.
    EXPECT_NE(error.find("404"), std::string::npos) << error;
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
