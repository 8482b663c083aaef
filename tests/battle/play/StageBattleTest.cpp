/*
 * Plays a sample stage from start to result with the scripted policy on both sides, using direct
 * requests instead of touches. The checks afterwards read the driver, the server's result list and
 * the log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/Player.h"
#include "tests/battle/play/PlayTestFixture.h"
#include "tests/battle/play/ScriptedPolicy.h"

using namespace play_test;

namespace {

constexpr int kMaxBattleSeconds = 3000;

class StageBattleTest : public PlayFixture {};

TEST_F(StageBattleTest, SampleStageIsPlayedToAResultByLegalPlays) {
    driver->SetSideFactory(
        std::make_unique<PlaySideFactory>(ScriptedPolicy::StartTurn, ScriptedPolicy::StartTurn));
    userState->lastSelectDeck = driver_test::OwnedDeck(
        {2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004, 2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004});
    Enter(driver_test::kSamplePveStage);

    // The largest board seen on either side, sampled once a second, because units may have fallen
    // by the end.
    int unitsPlayed = 0;
    // The bound turns a battle that stalls into a failed assertion below instead of an endless
    // loop.
    for (int second = 0; second < kMaxBattleSeconds && !driver->GetGameOver(); ++second) {
        StepSeconds(1);
        for (Duelframe::Player* side : driver->GetPlayers()) {
            unitsPlayed = std::max<int>(unitsPlayed, static_cast<int>(side->playerBoardCards.size()));
        }
    }

    ASSERT_TRUE(driver->GetGameOver());
    ASSERT_EQ(server->results.size(), 1u);
    EXPECT_GT(unitsPlayed, 0);
    EXPECT_GT(driver->GetLastCompleteActionNumber(), 0);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0);
    EXPECT_EQ(Log().Count(engine::LogType::Exception), 0);
    // Every play the policy chose was legal.
    EXPECT_FALSE(Log().Contains("[PlayCardAction]"));
    // Each warning becomes its own failure with its text, and the loop goes on to list the rest.
    for (const auto& entry : Log().Entries()) {
        if (entry.type == engine::LogType::Warning) {
            ADD_FAILURE() << entry.message;
        }
    }
}

}  // namespace
