/*
 * Checks how a battle ends when a side runs out of hit points: one result request, a camera shake,
 * a win quest, and a retry or an exit when the server refuses the result. Each test steps to the
 * local side's first turn, kills a side through its stats and reads the recorders. The fake server
 * and view call back at once, so the checks right after Kill need no time to pass.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/battle/RecordingFeedback.h"
#include "tests/battle/driver/DriverTestFixture.h"

using namespace driver_test;

namespace {

constexpr double kToFirstPlayerTurn = 1.0 + 3.0 + 1.8 + 0.1;

class EndOfBattleTest : public DriverTestFixture {
protected:
    // The local hooks do not pass the turn as the computer's do, so the battle is still in this
    // turn when the test goes on. A failed assertion here leaves only this helper, not the calling
    // test.
    void StartFirstTurn() {
        Enter(kLocalFirstStage);
        StepSeconds(kToFirstPlayerTurn);
        ASSERT_EQ(turns->starts.size(), 1u);
    }
    // 100 is more than the 30 hit points a side starts with, so one change is enough.
    static void Kill(Duelframe::Player& side) {
        side.playerInfo->statManager.AddHP(nullptr, -100, SystemEffectType::none);
    }
    int WinQuests() const {
        return static_cast<int>(
            std::count_if(feedback.quests.begin(), feedback.quests.end(),
                          [](const auto& quest) { return quest.type == QuestSubType::win; }));
    }

    RecordingFeedback feedback;
};

struct KillCase {
    bool killComputer;
    GameResultType result;
};

class KillTest : public EndOfBattleTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTest, SideAtZeroHitPointsEndsTheBattleOnceWithItsResult) {
    StartFirstTurn();
    Kill(GetParam().killComputer ? Computer() : Local());

    EXPECT_TRUE(driver->GetGameOver());
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::NoTouch);
    EXPECT_EQ(server->results, (std::vector<GameResultType>{GetParam().result}));
    EXPECT_EQ(viewLog->endGameShakes, 1);
    EXPECT_EQ(WinQuests(), GetParam().killComputer ? 1 : 0);

    // A later end request and the turn loop do nothing more.
    driver->EndGame(GameResultType::ESCAPE_WIN);
    driver->SendTurnEnd(&Local());
    // Long enough for another turn to begin if the loop were still running, which would raise the
    // count of starts to 2.
    StepSeconds(3 * BattleTables::GetSystemConf().turnOver);
    EXPECT_EQ(server->results.size(), 1u);
    EXPECT_EQ(turns->starts.size(), 1u);
    EXPECT_EQ(server->battlesLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, KillTest,
                         ::testing::Values(KillCase{true, GameResultType::WIN},
                                           KillCase{false, GameResultType::LOSE}));

TEST_F(EndOfBattleTest, WinQuestCarriesTheLocalHitPoints) {
    StartFirstTurn();
    // The damage has to come before the kill, because the quest is reported during it.
    Local().playerInfo->statManager.AddHP(nullptr, -4, SystemEffectType::none);
    Kill(Computer());
    ASSERT_EQ(WinQuests(), 1);
    const auto win = std::find_if(feedback.quests.begin(), feedback.quests.end(),
                                  [](const auto& quest) { return quest.type == QuestSubType::win; });
    EXPECT_EQ(win->value1, 30 - 4);
}

struct FailureCase {
    std::int32_t code;
    bool retry;
    std::size_t requests;
    int sessionResets;
    int errorPopups;
};

class ResultFailureTest : public EndOfBattleTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ResultFailureTest, FailedResultIsRetriedByChoiceOrLeavesTheBattle) {
    const FailureCase& c = GetParam();
    StartFirstTurn();
    // Only one failure is queued, so a second request finds the queue empty and succeeds.
    server->answers.push_back(RecordingServer::Failure(c.code));
    viewLog->retryAnswer = c.retry;
    Kill(Computer());

    EXPECT_EQ(server->results.size(), c.requests);
    EXPECT_EQ(server->sessionResets, c.sessionResets);
    EXPECT_EQ(viewLog->errorPopups.size(), static_cast<std::size_t>(c.errorPopups));
    // A retry that succeeds stays for the result window; every other way leaves.
    EXPECT_EQ(server->battlesLeft, c.retry ? 0 : 1);
}

// An expired session is reset whether or not the player retries; code 500 brings the error popup
// and no reset.
INSTANTIATE_TEST_SUITE_P(
    Answers, ResultFailureTest,
    ::testing::Values(FailureCase{BattleStageManager::kSessionExpiredCode, true, 2, 1, 0},
                      FailureCase{BattleStageManager::kSessionExpiredCode, false, 1, 1, 0},
                      FailureCase{500, false, 1, 0, 1}));

}  // namespace
