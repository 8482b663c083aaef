/*
 * Checks the movie screen: how a picture is fitted, which subtitle shows at a given time, and how
 * the seek bar and the opening switch behave. Two tests need only static functions; the others
 * instantiate the screen and play a real three-second clip. Decoding runs beside the frames, so
 * they step until the player reports a state or a time and only then look. The last two draw a
 * frame with the software renderer and check its pixels.
 */
#include "ui/UIMovieScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/TtfFontBackend.h"
#include "tests/support/TestPictures.h"
#include "tests/support/UIFixture.h"

namespace {

using engine::Vector2;

// The scale is the smaller of the two side ratios, with the screen's sides swapped for landscape.
// For 64 x 48 on 1080 x 1920 that is 1080 / 64 = 16.875, giving 1080 x 810; turned, it is 1080 /
// 48 = 22.5, giving 1440 x 1080. A video without a width gives an empty size.
TEST(UIMovieScreenFitTest, TheLargestPictureThatFitsTurnedForLandscape) {
    const struct {
        Vector2 video;
        Vector2 screen;
        bool landscape;
        Vector2 fitted;
    } cases[] = {
        {{1920, 1080}, {720, 1280}, true, {1280, 720}},
        {{1920, 1080}, {720, 1280}, false, {720, 405}},
        {{64, 48}, {1080, 1920}, false, {1080, 810}},
        {{64, 48}, {1080, 1920}, true, {1440, 1080}},
        {{2, 1}, {5, 100}, false, {5, 2}},  // 2.5 rounds to the even 2
        {{0, 48}, {1080, 1920}, false, {0, 0}},
    };
    for (const auto& c : cases) {
        const Vector2 fitted = UIMovieScreen::FitSize(c.video, c.screen, c.landscape);
        EXPECT_EQ(fitted, c.fitted) << c.video.x << "x" << c.video.y << (c.landscape ? " landscape" : "");
    }
}

TEST(UIMovieSubtitlesTest, ALineShowsOnlyAfterItsStart) {
    const UIMovieSubtitles::Subtitles lines{{SubtitleSMI::kBottom, 1500, "one"},
                                            {SubtitleSMI::kTop, 3000, "two"}};
    // Starts are in milliseconds and the comparison is strict, so a line that starts at 1500 first
    // shows at 1501. The latest line already started wins, whichever place it has, and the result
    // points into the list passed in.
    EXPECT_EQ(UIMovieSubtitles::FindShown(lines, 1500), nullptr);
    EXPECT_EQ(UIMovieSubtitles::FindShown(lines, 1501), &lines[0]);
    EXPECT_EQ(UIMovieSubtitles::FindShown(lines, 3000), &lines[0]);
    EXPECT_EQ(UIMovieSubtitles::FindShown(lines, 3001), &lines[1]);
    EXPECT_EQ(UIMovieSubtitles::FindShown({}, 9000), nullptr);
}

// The movie screen built from its template, playing the colour movie (red, green, blue, a second each).
class UIMovieScreenTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::GameObject* built = engine::Instantiate(UIMovieScreen::kTemplatePath);
        ASSERT_NE(built, nullptr);
        mScreen = built->GetComponent<UIMovieScreen>();
        // The screen is left switched off, so a test that finds it active knows that OnPlay showed
        // it.
        built->SetActive(false);
    }

    UIMovieScreen& Screen() { return *mScreen; }
    engine::VideoPlayer& Player() { return *mScreen->GetPlayer(); }

    // Plays the movie as the opening, with these bottom and top lines.
    void PlayOpening(UIMovieSubtitles::Subtitles lines) {
        UIMovieScreen::Host host;
        host.openingSubtitles = [lines] { return lines; };
        Screen().SetHost(std::move(host));
        ASSERT_TRUE(Screen().OnPlay(std::filesystem::path(CLIENT_COLOUR_CLIP)));
    }

    void PlayEpisode() {
        ASSERT_TRUE(Screen().OnPlay(std::string(CLIENT_COLOUR_CLIP), "ep.smi"));
        // OnPlay returns before the first picture is ready, so frames are stepped until playback
        // has begun.
        ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return Screen().IsPlaying(); }));
    }

    // Waits on the movie's own clock, not on a number of frames. The clock may end up slightly
    // past the given time, so callers leave room before the next change.
    void StepUntilTime(double seconds) {
        ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return Player().GetTime() > seconds; })) << seconds;
    }

    // The frame as the software renderer draws it, saved under the name.
    std::shared_ptr<engine::Texture> Render(const char* name) {
        // The font backend is in place for this one frame and its drawing, then taken away, so the
        // other steps run without it.
        engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
        StepFrames(1);
        std::shared_ptr<engine::Texture> picture =
            engine::testing::RenderSoftwarePicture(engine::Screen::Width(), engine::Screen::Height(), name);
        engine::Fonts::SetBackend(nullptr);
        return picture;
    }

    engine::Ref<UIMovieScreen> mScreen;
};

bool IsBlack(engine::Color colour) {
    // A small allowance on the sum of the channels, so a nearly black pixel still counts as bar.
    return colour.r + colour.g + colour.b < 0.1f;
}

TEST_F(UIMovieScreenTest, TheOpeningsLinesFollowTheMoviesClockOnTheirLabel) {
    PlayOpening({{SubtitleSMI::kBottom, 500, "first"}, {SubtitleSMI::kTop, 1000, "[00ffff]second"}});
    const UIMovieSubtitles& view = *Screen().GetSubtitles();
    EXPECT_TRUE(view.GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(Screen().GetSkipButton()->GetGameObject().IsActiveSelf());
    // The opening uses the plain subtitle view and the skip button; the view with the seek bar
    // belongs to episodes.
    EXPECT_FALSE(Screen().GetSubtitlesWithController()->GetGameObject().IsActiveSelf());

    EXPECT_FLOAT_EQ(view.GetBottomLabel()->GetWidth(), static_cast<float>(engine::Screen::Width()));
    StepUntilTime(0.3);
    EXPECT_FALSE(view.GetBottomLabel()->GetGameObject().IsActiveSelf()) << "nothing before the first line";
    EXPECT_FALSE(view.GetTopLabel()->GetGameObject().IsActiveSelf());
    // The clock is in seconds and the lines in milliseconds: 0.6 s is past the first start at 500,
    // and 1.1 s past the second at 1000.
    StepUntilTime(0.6);
    EXPECT_TRUE(view.GetBottomLabel()->GetGameObject().IsActiveSelf());
    EXPECT_EQ(view.GetBottomLabel()->GetText(), "first");
    StepUntilTime(1.1);
    EXPECT_TRUE(view.GetTopLabel()->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(view.GetBottomLabel()->GetGameObject().IsActiveSelf());
    // The colour code stays in the label's text; it is not removed from the line.
    EXPECT_EQ(view.GetTopLabel()->GetText(), "[00ffff]second");
}

TEST_F(UIMovieScreenTest, TheSeekBarStepsClampToItsEndsAndSeeks) {
    PlayEpisode();
    UIMovieSubtitlesAndController& view = *Screen().GetSubtitlesWithController();
    view.OnClickControll();
    UIMovieController& controller = *view.GetController();
    ASSERT_TRUE(controller.IsOpen());
    // Five seconds are more than the whole three-second movie.
    EXPECT_FLOAT_EQ(controller.GetSeekStep(), 5.0f / static_cast<float>(Player().GetLength()));
    // A step of 5 / 3 is about 1.67 of the bar, so one click forward runs into the upper limit of
    // 0.99 and one click back into the lower one of 0.01. No frame runs between a click and its
    // check, so the clock cannot move on.
    controller.OnNextClick();
    EXPECT_FLOAT_EQ(controller.GetSlider()->GetValue(), 0.99f);
    EXPECT_NEAR(Player().GetTime(), Player().GetLength() * 0.99, 1e-3) << "the bar seeks";
    controller.OnPreClick();
    EXPECT_FLOAT_EQ(controller.GetSlider()->GetValue(), 0.01f);
    EXPECT_NEAR(Player().GetTime(), Player().GetLength() * 0.01, 1e-3);
}

TEST_F(UIMovieScreenTest, TheSeekBarHidesTwoSecondsAfterATouchUnlessPaused) {
    PlayEpisode();
    UIMovieSubtitlesAndController& view = *Screen().GetSubtitlesWithController();
    engine::Transform& bottom = view.GetBottomLabel()->GetGameObject().GetTransform();
    // Read before the bar opens, because opening it moves the label.
    const float rest = bottom.GetLocalPosition().y;
    // The margin is set before opening, which uses it: 320 - 100 moves the label up by 220.
    view.SetDifferWidth(100);
    view.OnClickControll();
    UIMovieController& controller = *view.GetController();
    EXPECT_FLOAT_EQ(bottom.GetLocalPosition().y, rest + 220) << "moved up by 320 - margin";
    // The two checks lie either side of the two-second limit, at 1.5 s and 2.5 s.
    StepSeconds(1.5);
    EXPECT_TRUE(controller.IsOpen());
    StepSeconds(1);
    EXPECT_FALSE(controller.IsOpen());
    EXPECT_FLOAT_EQ(bottom.GetLocalPosition().y, rest) << "back at rest once closed";

    view.OnClickControll();
    // Pausing stops the countdown, so the bar outlasts the limit, and only the next tap closes it.
    controller.OnPauseClick();
    StepSeconds(3);
    EXPECT_TRUE(controller.IsOpen()) << "stays open while paused";
    view.OnClickControll();
    EXPECT_FALSE(controller.IsOpen()) << "a tap closes it";
}

TEST_F(UIMovieScreenTest, TheOpeningOffToggleShowsTheSwitchAndFlipsIt) {
    bool opening = true;
    int stores = 0;
    UIMovieScreen::Host host;
    // Both callbacks refer to the test's variables, so the switch reads and changes the value that
    // the checks see.
    host.isOpeningVideo = [&] { return opening; };
    host.setOpeningVideoShow = [&](bool isShow) {
        ++stores;
        opening = isShow;
    };
    Screen().SetHost(std::move(host));
    ASSERT_TRUE(Screen().OnPlay(std::filesystem::path(CLIENT_COLOUR_CLIP)));
    // The switch means "opening off", so its value is the opposite of the stored setting: turning
    // it on makes the setting false.
    auto* toggle = Screen().GetOpeningOff()->GetComponent<engine::ui::Toggle>();
    EXPECT_FALSE(toggle->GetValue()) << "the opening is on";
    EXPECT_EQ(stores, 0) << "showing the switch does not store it";
    toggle->Set(true);
    EXPECT_FALSE(opening);
    EXPECT_EQ(stores, 1);
}

// The opening drawn by the software renderer: the picture fills the width in the middle of the screen,
// black bars above and below, and the line in white on the bottom bar.
TEST_F(UIMovieScreenTest, ThePictureShowsTheMovieWithItsSubtitle) {
    PlayOpening({{SubtitleSMI::kBottom, 100, "The movie's first line"}});
    StepUntilTime(0.5);
    // At 0.5 s the line from 100 ms is showing and the clip is still in its first, red second.
    const std::shared_ptr<engine::Texture> picture = Render("movie-screen-with-subtitle");
    ASSERT_TRUE(picture);
    const int centreX = picture->GetWidth() / 2;
    const int centreY = picture->GetHeight() / 2;
    const engine::Color movie = picture->GetPixel(centreX, centreY);
    EXPECT_GT(movie.r, 0.8f) << "the first second is red";
    EXPECT_LT(movie.g, 0.2f);
    // 64 x 48 at 1080 wide is 810 high: the bars begin 405 above and below the centre.
    EXPECT_FALSE(IsBlack(picture->GetPixel(centreX, centreY - 400)));
    EXPECT_TRUE(IsBlack(picture->GetPixel(centreX, centreY - 500)));
    int white = 0;
    // Rows count downwards, and the lower bar starts 405 below the centre, so these rows lie
    // inside it. White needs all three channels above 0.9, which leaves out the red picture and
    // the dim edges of the letters.
    for (int y = centreY + 780; y <= centreY + 860; ++y)
        for (int x = 0; x < picture->GetWidth(); ++x) {
            const engine::Color pixel = picture->GetPixel(x, y);
            white += pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f ? 1 : 0;
        }
    EXPECT_GT(white, 200) << "the line's glyphs";
}

TEST_F(UIMovieScreenTest, AnEpisodeIsDrawnTurnedAcrossTheWholeWidth) {
    PlayEpisode();
    // Halfway through the second colour, with half a second to spare on either side.
    StepUntilTime(1.5);
    const std::shared_ptr<engine::Texture> picture = Render("movie-screen-episode");
    ASSERT_TRUE(picture);
    const int centreX = picture->GetWidth() / 2;
    const int centreY = picture->GetHeight() / 2;
    const engine::Color movie = picture->GetPixel(centreX, centreY);
    EXPECT_GT(movie.g, 0.8f) << "the second second is green";
    // Turned, the 1440 x 1080 picture stands 1440 high and fills the width.
    EXPECT_FALSE(IsBlack(picture->GetPixel(2, centreY)));
    // Half of 1440 is 720, so 700 is inside the picture and 740 outside. Unturned it would be only
    // 810 high and already black at 700.
    EXPECT_FALSE(IsBlack(picture->GetPixel(centreX, centreY - 700)));
    EXPECT_TRUE(IsBlack(picture->GetPixel(centreX, centreY - 740)));
}

}  // namespace
