#include "engine/media/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr int kFrameLimit = 100000;  // the clock waits for the worker, so frames, not seconds, bound a test

class VideoPlayerTest : public engine::testing::EngineFixture {
protected:
    engine::VideoPlayer& Player(const std::string& url = CLIENT_COLOUR_CLIP) {
        auto& player = engine::GameObject::Create("movie").AddComponent<engine::VideoPlayer>();
        player.SetUrl(url);
        return player;
    }
    static bool IsGreenAtCentre(const engine::Texture& texture) {
        const engine::Color colour = texture.GetPixel(texture.GetWidth() / 2, texture.GetHeight() / 2);
        return colour.g > 0.5f && colour.r < 0.5f && colour.b < 0.5f;
    }
};

TEST_F(VideoPlayerTest, PlaysIntoItsTextureOnTheUnscaledClockAndEndsOnce) {
    engine::VideoPlayer& player = Player();
    int prepared = 0, ends = 0;
    player.prepareCompleted = [&](engine::VideoPlayer&) { ++prepared; };
    player.loopPointReached = [&](engine::VideoPlayer&) { ++ends; };
    player.Play();
    ASSERT_TRUE(StepFramesUntil([&] { return player.GetTime() >= 1.5; }, kFrameLimit));
    EXPECT_EQ(prepared, 1);
    EXPECT_NEAR(player.GetLength(), 3.0, 0.05);
    EXPECT_TRUE(IsGreenAtCentre(*player.GetTexture())) << "the second second is green";

    ASSERT_TRUE(StepFramesUntil([&] { return !player.IsPlaying(); }, kFrameLimit));
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(player.GetTime(), 2.9, 0.05) << "the last picture's time";
    StepFrames(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, ALoopingMovieStartsAgainAfterEachEnd) {
    engine::VideoPlayer& player = Player();
    player.SetLooping(true);
    int ends = 0;
    player.loopPointReached = [&](engine::VideoPlayer&) { ++ends; };
    player.Play();
    ASSERT_TRUE(StepFramesUntil([&] { return ends == 2; }, kFrameLimit));
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_TRUE(StepFramesUntil([&] { return player.GetTime() >= 1.5; }, kFrameLimit));
    EXPECT_TRUE(IsGreenAtCentre(*player.GetTexture())) << "pictures of the new round, not stale ones";
}

TEST_F(VideoPlayerTest, AMovieThatCannotOpenReportsAnErrorAndStops) {
    engine::VideoPlayer& player = Player((DataDir() / "missing.mp4").string());
    std::string reported;
    player.errorReceived = [&](engine::VideoPlayer&, const std::string& error) { reported = error; };
    player.Play();
    ASSERT_TRUE(StepFramesUntil([&] { return !reported.empty(); }, kFrameLimit));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_EQ(player.GetTexture(), nullptr);
}

}  // namespace
