/*
 * Steps a whole battle through game time and checks who holds the turn, when it ends and what each
 * new turn gives a side. A test enters a stage, waits out the opening to reach the first turn,
 * then passes with SendTurnEnd or lets the time limit run out. The turns record lists starts, ends
 * and rounds in order, with true for the local side.
 */
#include <gtest/gtest.h>

#include "tests/battle/driver/DriverTestFixture.h"

using namespace driver_test;

namespace {

// Start at 1 s, the first turn's entry 3 s, its three banner steps 1.8 s.
constexpr double kToFirstPlayerTurn = 1.0 + 3.0 + 1.8 + 0.1;
// Turn end 0.2 s, the next side's delay 0.5 s and banner steps 1.8 s.
constexpr double kToNextPlayerTurn = 0.2 + 0.5 + 1.8 + 0.1;

class TurnLoopTest : public DriverTestFixture {};

TEST_F(TurnLoopTest, TurnsAlternateTeamByTeamAsTheSidesPass) {
    Enter(kLocalFirstStage);
    StepSeconds(kToFirstPlayerTurn);
    ASSERT_EQ(turns->starts, (std::vector<bool>{true}));
    EXPECT_EQ(driver->GetCurrentPlayer(), &Local());
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
    EXPECT_TRUE(Local().isActivePlayer);
    // Read during the first turn, so the two turns that follow account for the + 2 below; the
    // modulo covers a start near the end of the seed range.
    const std::int32_t seed = driver->GetUnitBaseManager()->GetCurrentRandomSeedIndex();

    driver->SendTurnEnd(&Local());
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::NoTouch);
    EXPECT_EQ(turns->ends, (std::vector<bool>{true}));
    // The computer passes at once; then the local side again.
    StepSeconds(2 * kToNextPlayerTurn);
    EXPECT_EQ(turns->starts, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(turns->rounds, (std::vector<std::int32_t>{1, 1, 2}));
    EXPECT_EQ(driver->GetUnitBaseManager()->GetCurrentRandomSeedIndex(),
              (seed + 2) % UnitBaseManager::kRandomSeedCount);
    EXPECT_EQ(Local().maxManaSlot, 3);
    EXPECT_EQ(Local().statManager->GetCost(), 3);
    EXPECT_EQ(Computer().maxManaSlot, 2);
    // The second number is the turns each side has started: two for the local side, one for the
    // computer.
    EXPECT_EQ(Count(Local(), CardZoneType::Hand), 3 + 2);
    EXPECT_EQ(Count(Computer(), CardZoneType::Hand), 5 + 1);
    EXPECT_FALSE(Computer().isActivePlayer);
}

TEST_F(TurnLoopTest, RepeatedOrForeignPassesEndOnlyTheCurrentTurnOnce) {
    Enter(kLocalFirstStage);
    StepSeconds(kToFirstPlayerTurn);
    driver->SendTurnEnd(&Computer());  // not its turn
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
    driver->SendTurnEnd(&Local());
    driver->SendTurnEnd(&Local());
    driver->SendTurnEnd(nullptr);
    StepSeconds(2 * kToNextPlayerTurn);
    EXPECT_EQ(turns->starts, (std::vector<bool>{true, false, true}));
    // One end for each side: a counted repeat or null pass would have put another entry here.
    EXPECT_EQ(turns->ends, (std::vector<bool>{true, false}));
}

TEST_F(TurnLoopTest, TimeLimitPassesTheTurnForThePlayer) {
    Enter(kLocalFirstStage);
    StepSeconds(kToFirstPlayerTurn);
    const double turnOver = BattleTables::GetSystemConf().turnOver;
    // With a limit of 0 the step of turnOver - 1 would be negative and the checks after it would
    // prove nothing.
    ASSERT_GT(turnOver, 0);
    StepSeconds(turnOver - 1);
    EXPECT_EQ(turns->starts, (std::vector<bool>{true}));
    EXPECT_TRUE(turns->ends.empty());
    StepSeconds(1 + 2 * kToNextPlayerTurn);
    EXPECT_EQ(turns->ends.front(), true);
    EXPECT_EQ(turns->starts, (std::vector<bool>{true, false, true}));
}

TEST_F(TurnLoopTest, StageWithoutTimeLimitWaitsForThePlayer) {
    Enter(kNoTimeLimitStage);
    EXPECT_FALSE(driver->GetTurnOverUse());
    StepSeconds(kToFirstPlayerTurn + 3 * BattleTables::GetSystemConf().turnOver);
    EXPECT_EQ(turns->starts, (std::vector<bool>{true}));
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
}

TEST_F(TurnLoopTest, ComputerThatDoesNotPassIsPassedByTheTimeLimit) {
    turns->computerPasses = false;
    Enter(kComputerFirstStage);
    StepSeconds(kToFirstPlayerTurn);
    ASSERT_EQ(turns->starts, (std::vector<bool>{false}));
    StepSeconds(BattleTables::GetSystemConf().turnOver + kToNextPlayerTurn);
    EXPECT_EQ(turns->starts, (std::vector<bool>{false, true}));
    // The second turn still belongs to round 1; the number rises when the side that began gets its
    // turn again.
    EXPECT_EQ(turns->rounds, (std::vector<std::int32_t>{1, 1}));
}

}  // namespace

namespace {

TEST_F(TurnLoopTest, StandInComputerPassesAtOnce) {
    driver->SetSideFactory(nullptr);  // the client's own sides
    Enter(kComputerFirstStage);
    StepSeconds(kToFirstPlayerTurn + kToNextPlayerTurn);
    EXPECT_EQ(driver->GetCurrentPlayer(), &Local());
    EXPECT_EQ(Computer().nUsedTurnCount, 1);
    // The computer's pass ended its turn for good: its time limit does not pass the local player's turn.
    StepSeconds(BattleTables::GetSystemConf().turnOver - 2);
    // The computer's turn began about 2.5 s before the local one, so a limit left running would
    // have expired by now, while the local player's own still has almost 2 s to go.
    EXPECT_EQ(driver->GetCurrentPlayer(), &Local());
    EXPECT_EQ(Local().nUsedTurnCount, 0);
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
}

}  // namespace
