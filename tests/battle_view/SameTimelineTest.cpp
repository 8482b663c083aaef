/*
 * Plays seeded battles with and without a battle screen and checks that drawing, window size and
 * time scale leave their course unchanged. RecordBattle returns the action list and updates
 * liveOutcome; a recording goes into userState before a replay is entered, and the replay's end
 * state is compared with the live one. Further tests cover the replay controls, which act on the
 * global time scale, and the end-turn button during a replay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/UnitBaseManager.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/ReplayControls.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "tests/battle/replay/ReplayTestFixture.h"

namespace {

constexpr std::uint64_t kSeed = 20261230;

class SameTimelineTest : public replay_test::ReplayFixture {
protected:
    // Tests here resize the screen, a setting held outside the fixture, so it goes back to the
    // default before the base fixture is torn down.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        ReplayFixture::TearDown();
    }
};

void ExpectSameActions(const Duelframe::ReplayGameData& silent, const Duelframe::ReplayGameData& drawn) {
    // A length mismatch ends this helper before any indexing, but a failed ASSERT returns only
    // from the helper: the calling test runs on to its own checks.
    ASSERT_EQ(silent.actionData.size(), drawn.actionData.size());
    for (std::size_t i = 0; i < silent.actionData.size(); ++i) {
        const GamePlayActionData& a = silent.actionData[i];
        const GamePlayActionData& b = drawn.actionData[i];
        EXPECT_EQ(a.mActionType, b.mActionType) << i;
        EXPECT_EQ(a.mCardInstantID, b.mCardInstantID) << i;
        EXPECT_EQ(a.mTouchPointAreaType, b.mTouchPointAreaType) << i;
        EXPECT_EQ(a.mTouchPointUnitSlot, b.mTouchPointUnitSlot) << i;
        EXPECT_EQ(a.syncDataValue, b.syncDataValue) << i;
    }
}

// The screen only presents: a battle drawn on it, in a portrait window run fast and in a wide one at time
// scale 1, and its replay drawn at half and at double speed, take the same course as the same battle with
// silent views.
TEST_F(SameTimelineTest, ADrawnBattleMatchesTheSilentOne) {
    const Duelframe::ReplayGameData silent = RecordBattle(kSeed);
    // Copied, because each later RecordBattle call puts its own result in liveOutcome.
    const replay_test::Outcome silentOutcome = liveOutcome;
    ASSERT_TRUE(silentOutcome.over);
    ASSERT_GT(silent.actionData.size(), 2u);

    struct Window {
        int width;
        int height;
        float timeScale;
    };
    BattleScreen* screen = nullptr;
    for (const Window window : {Window{540, 960, 2.0f}, Window{1920, 1080, 1.0f}}) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        if (screen) {
            // The old screen is destroyed and one frame runs before the next is built, so that two
            // screens do not present the same driver.
            engine::Destroy(&screen->GetGameObject());
            StepFrames(1);
        }
        engine::Screen::SetSize(window.width, window.height);
        screen = &BattleScreen::Build(*driver, std::make_unique<ComputerSidesFactory>(*driver));
        const Duelframe::ReplayGameData drawn =
            RecordBattle(kSeed, driver_test::kSamplePveStage, StageModeType::PVE, window.timeScale);
        ExpectSameActions(silent, drawn);
        EXPECT_EQ(liveOutcome.fallen, silentOutcome.fallen);
        EXPECT_EQ(liveOutcome.stateHash, silentOutcome.stateHash);
    }

    // The replay checks each recorded sync value as it goes; a mismatch would end it with a data error.
    for (const ReplaySpeedType speed : {ReplaySpeedType::Slow, ReplaySpeedType::Very_Fast}) {
        SCOPED_TRACE(static_cast<int>(speed));
        // Both replays use the silent recording, on the wide screen left by the last pass above.
        // It has to be stored before Enter starts the replay.
        userState->mReplayGameData = silent;
        Enter(silent.stageIndex, StageModeType::REPLAY);
        ReplayControls& controls = screen->GetHud().GetReplayControls();
        ASSERT_TRUE(controls.IsShown());
        // The speed is picked after Enter, because entering a replay sets it back to normal. The
        // enum value doubles as the button index: Slow is button 0, Very_Fast button 3.
        controls.OnClickReplaySpeed(static_cast<std::size_t>(speed));
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), ReplayControls::TimeScaleOf(speed));
        // The frame budget is scaled by speed, at 60 frames a second: half speed gets 120 frames
        // for each battle second, double speed 30. The loop looks for the end of the game every 15
        // frames.
        const int budget = static_cast<int>(kMaxBattleSeconds * 60 / ReplayControls::TimeScaleOf(speed));
        for (int frames = 0; frames < budget && !driver->GetGameOver(); frames += 15) {
            StepFrames(15);
        }
        ASSERT_TRUE(driver->GetGameOver());
        const replay_test::Outcome replayed = Settle();
        // The game being over is not enough: the position must equal the action count, meaning the
        // replay used up the whole recording.
        EXPECT_EQ(ReplayPosition(), static_cast<std::int32_t>(silent.actionData.size()));
        EXPECT_EQ(replayed.fallen, silentOutcome.fallen);
        EXPECT_EQ(replayed.stateHash, silentOutcome.stateHash);
    }
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0);
    EXPECT_EQ(Log().Count(engine::LogType::Exception), 0);
}

// A replay's speed and pause drive the global time scale; a pause holds through a change of speed.
TEST_F(SameTimelineTest, ReplayControlsSetTheTimeScale) {
    userState->mReplayGameData = RecordBattle(kSeed);
    BattleScreen& screen = BattleScreen::Build(*driver, std::make_unique<ComputerSidesFactory>(*driver));
    // A scale other than 1 is put in place first, so the check after Enter shows the replay
    // resetting it and not merely finding it at 1.
    engine::Time::SetTimeScale(3);
    Enter(driver_test::kSamplePveStage, StageModeType::REPLAY);
    ReplayControls& controls = screen.GetHud().GetReplayControls();
    EXPECT_TRUE(controls.IsShown());
    EXPECT_EQ(controls.GetSpeed(), ReplaySpeedType::Normal);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "a replay starts at normal speed";

    const struct {
        std::optional<std::size_t> button;
        ReplaySpeedType speed;
        float scale;
    } clicks[] = {{0, ReplaySpeedType::Slow, 0.5f},
                  {2, ReplaySpeedType::Fast, 1.5f},
                  {3, ReplaySpeedType::Very_Fast, 2.0f},
                  {7, ReplaySpeedType::Normal, 1.0f},
                  {std::nullopt, ReplaySpeedType::Normal, 1.0f}};
    for (const auto& click : clicks) {
        // Index 7 and an empty index both select normal speed instead of being ignored, which
        // shows because Very_Fast came just before the 7.
        controls.OnClickReplaySpeed(click.button);
        EXPECT_EQ(controls.GetSpeed(), click.speed);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), click.scale);
        for (std::size_t i = 0; i < ReplayControls::kSpeedCount; ++i) {
            EXPECT_EQ(controls.IsSpeedButtonOn(i), i == static_cast<std::size_t>(click.speed));
        }
    }

    // By mouse, as the player clicks: pause, a new speed while paused, play again.
    const auto click = [&](engine::Vector3 world) {
        const engine::Vector3 point = screen.GetCamera().WorldToScreenPoint(world);
        engine::Input::InjectMousePosition({point.x, point.y});
        // Press and release get a frame each; without the step between them the press would be
        // gone before a frame could see it.
        engine::Input::InjectMouseButton(0, true);
        StepFrames(1);
        engine::Input::InjectMouseButton(0, false);
        StepFrames(1);
    };
    engine::Screen::SetSize(1920, 1080);
    controls.OnClickReplaySpeed(1);
    StepSeconds(3);
    click(controls.PauseButtonPosition());
    EXPECT_TRUE(controls.IsPaused());
    EXPECT_TRUE(controls.IsPauseNoticeShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    click(controls.SpeedButtonPosition(3));
    EXPECT_EQ(controls.GetSpeed(), ReplaySpeedType::Very_Fast);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f) << "still paused";
    click(controls.PauseButtonPosition());
    EXPECT_FALSE(controls.IsPauseNoticeShown());
    // Playing again applies the speed chosen during the pause: 2, not the 1 in force when the
    // pause began.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    click(controls.CloseButtonPosition());
    EXPECT_EQ(server->battlesLeft, 1) << "the close button leaves the replay";

    // A live battle shows no replay controls and runs at normal speed.
    engine::Time::SetTimeScale(3);
    Enter(driver_test::kSamplePveStage, StageModeType::PVE);
    EXPECT_FALSE(controls.IsShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// A replay plays the recorded passes: its local turns leave the end-turn button off.
TEST_F(SameTimelineTest, AReplayKeepsTheEndTurnButtonOff) {
    userState->mReplayGameData = RecordBattle(kSeed);
    BattleScreen& screen = BattleScreen::Build(*driver, std::make_unique<ComputerSidesFactory>(*driver));
    Enter(driver_test::kSamplePveStage, StageModeType::REPLAY);
    int localTurnFrames = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        StepFrames(1);
        if (driver->GetUnitBaseManager() && driver->GetUnitBaseManager()->CheckIsCurrentMyPlayerTurn()) {
            ++localTurnFrames;
            EXPECT_FALSE(screen.GetHud().IsEndTurnButtonEnabled());
        }
    }
    // Had no local turn come up in the 3600 frames, the check in the loop would never have run and
    // the test would prove nothing.
    EXPECT_GT(localTurnFrames, 120);
}

}  // namespace
