#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/UnitBaseManager.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleScreen.h"
#include "engine/core/Screen.h"
#include "tests/battle/replay/ReplayTestFixture.h"

namespace {

constexpr std::uint64_t kSeed = 20261230;

class SameTimelineTest : public replay_test::ReplayFixture {
protected:
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        ReplayFixture::TearDown();
    }
};

void ExpectSameActions(const Duelframe::ReplayGameData& silent, const Duelframe::ReplayGameData& drawn) {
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

// The screen only presents: a battle drawn on it, in a portrait window and at another speed, takes the same
// course as the same battle with silent views.
TEST_F(SameTimelineTest, ADrawnBattleMatchesTheSilentOne) {
    const Duelframe::ReplayGameData silent = RecordBattle(kSeed);
    const replay_test::Outcome silentOutcome = liveOutcome;
    ASSERT_TRUE(silentOutcome.over);
    ASSERT_GT(silent.actionData.size(), 2u);

    engine::Screen::SetSize(540, 960);
    BattleScreen::Build(*driver, std::make_unique<replay_test::ComputerSideFactory>(*driver));
    const Duelframe::ReplayGameData drawn =
        RecordBattle(kSeed, driver_test::kSamplePveStage, StageModeType::PVE, 2.0f);

    ExpectSameActions(silent, drawn);
    EXPECT_EQ(liveOutcome.fallen, silentOutcome.fallen);
    EXPECT_EQ(liveOutcome.stateHash, silentOutcome.stateHash);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0);
    EXPECT_EQ(Log().Count(engine::LogType::Exception), 0);
}

// A replay plays the recorded passes: its local turns leave the end-turn button off.
TEST_F(SameTimelineTest, AReplayKeepsTheEndTurnButtonOff) {
    userState->mReplayGameData = RecordBattle(kSeed);
    BattleScreen& screen =
        BattleScreen::Build(*driver, std::make_unique<replay_test::ComputerSideFactory>(*driver));
    Enter(driver_test::kSamplePveStage, StageModeType::REPLAY);
    int localTurnFrames = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        StepFrames(1);
        if (driver->GetUnitBaseManager() && driver->GetUnitBaseManager()->CheckIsCurrentMyPlayerTurn()) {
            ++localTurnFrames;
            EXPECT_FALSE(screen.GetHud().IsEndTurnButtonEnabled());
        }
    }
    EXPECT_GT(localTurnFrames, 120);
}

}  // namespace
