/*
 * Checks what the battle stage takes from the game server's login answer and which steps wait for
 * a later notice. EnterOnlineScene fills that answer, signs in and enters the stage; the tests
 * that need another login state do these steps by hand. From there the ready notice opens the
 * mulligan and the start notice creates the players.
 */
#include <gtest/gtest.h>

#include "battle/BattleRuleTables.h"
#include "battle/Player.h"
#include "tables/GameTableManager.h"
#include "tests/battle/online/OnlineTestFixture.h"

using namespace online_test;

namespace {

class OnlineSetUpTest : public OnlineFixture {};

TEST_F(OnlineSetUpTest, SetsUpFromTheLoginAnswerAndStartsOnlyOnTheStartNotice) {
    EnterOnlineScene(false);

    ASSERT_TRUE(userState->mBattleMyUserCardData && userState->mBattleOtherUserCardData);
    EXPECT_EQ(userState->mBattleMyUserCardData->usn, driver_test::kUserKey);
    EXPECT_EQ(userState->mBattleOtherUserCardData->usn, kPeerKey);
    EXPECT_EQ(driver->GetFirstAttackPlayerUserKey(), kPeerKey);
    EXPECT_EQ(driver->GetUnitBaseManager()->GetCurrentRandomSeedIndex(), kRandomIndex);
    EXPECT_EQ(gameServer->readyRequests, 1);
    // Nothing opens before every peer is ready.
    EXPECT_TRUE(onlineView->mulligans.empty());
    EXPECT_EQ(driver->GetReconnectVaildTime(), BattleTables::GetSystemConf().reconnectExpireTime);

    // A mulligan deadline beyond the configured time is cut to it.
    const std::int64_t now = gameServer->Now();
    // The server asks for 100 seconds more than configured, so the expected deadline is now plus
    // the configured time alone. No frame is stepped in between, which keeps the captured time
    // exact.
    gameServer->NoticeAllReady(BattleTables::GetSystemConf().mulliganTime + 100);
    ASSERT_EQ(onlineView->mulligans.size(), 1u);
    EXPECT_EQ(onlineView->mulligans[0].mulliganTime, now + BattleTables::GetSystemConf().mulliganTime);
    // EnterOnlineScene was told that the local side is not first, so the peer holds the first
    // attack.
    EXPECT_FALSE(onlineView->mulligans[0].firstAttackTeam);
    EXPECT_EQ(userState->lastPVPRoomID, 4321);
    // The mulligan's choice goes to the game server; the battle waits for its start notice.
    StepSeconds(5);
    EXPECT_TRUE(driver->GetPlayers().empty());
    EXPECT_EQ(onlineView->loadingEnds, 1);

    gameServer->NoticeGameStart();
    ASSERT_EQ(driver->GetPlayers().size(), 2u);
    // The play time is kept as a moment on the server's clock, not as a countdown.
    EXPECT_EQ(driver->GetRemainPlayTime(), gameServer->Now() + gameServer->playTimeSeconds);
    // The opponent is a human on the other client: its turn waits for the game server.
    StepSeconds(30);
    EXPECT_EQ(driver->GetCurrentPlayer(), &Computer());
    EXPECT_TRUE(client->sentActions.empty());

    // The room number is remembered only while the battle runs; leaving the scene clears it to 0.
    driver->OnExitScene();
    EXPECT_EQ(userState->lastPVPRoomID, 0);
}

TEST_F(OnlineSetUpTest, ShortMulliganDeadlineOfTheServerHoldsAndAFriendRoomIsNotRemembered) {
    EnterOnlineScene(true, StageModeType::FRIEND);
    const std::int64_t now = gameServer->Now();
    gameServer->NoticeAllReady(5);
    ASSERT_EQ(onlineView->mulligans.size(), 1u);
    EXPECT_EQ(onlineView->mulligans[0].mulliganTime, now + 5);
    EXPECT_TRUE(onlineView->mulligans[0].firstAttackTeam);
    // The login answer carries room 4321 here too, so 0 shows that the mode decides whether it is
    // stored.
    EXPECT_EQ(userState->lastPVPRoomID, 0);
}

TEST_F(OnlineSetUpTest, WithoutTheLoginAnswerNothingIsSetUp) {
    // This replaces the client the fixture had installed, and Enter is called directly because
    // EnterOnlineScene would sign in first.
    driver->SetServer(std::make_shared<driver_test::RecordingServer>());
    Enter(kPvpStage, StageModeType::PVP);
    EXPECT_TRUE(Log().Contains("without the game server's login answer"));
    EXPECT_EQ(driver->GetUnitBaseManager(), nullptr);
}

// The shared random table is read from the row after the seed index, wrapping after row 200.
TEST_F(OnlineSetUpTest, RandomValuesWrapAroundTheTableFromTheServersSeedIndex) {
    // EnterOnlineScene would overwrite this index and the player list, so the test signs in and
    // enters by itself. Index 199 makes row 200 the first one read, and the next step lands on row
    // 1.
    gameServer->login.randomIndex = 199;
    driver->SetSideFactory(std::make_unique<OnlineSideFactory>(nullptr));
    gameServer->login.userlist = {};
    SignInToGameServer();
    Enter(kPvpStage, StageModeType::PVP);
    const auto last = BattleRuleTables::FindRandomSync(200);
    const auto first = BattleRuleTables::FindRandomSync(1);
    ASSERT_TRUE(last && first);
    // The first three reads stay on the same row; the type picks the column, rate1, rate2 or
    // rate3.
    EXPECT_EQ(driver->GetRandomSeedValue(RandomSeedType::Basic, 0, 0), last->rate1);
    EXPECT_EQ(driver->GetRandomSeedValue(RandomSeedType::Skill_a1, 0, 0), last->rate2);
    EXPECT_EQ(driver->GetRandomSeedValue(RandomSeedType::Skill_a2, 0, 0), last->rate3);
    EXPECT_EQ(driver->GetRandomSeedValue(RandomSeedType::Basic, 1, 0), first->rate1);
    EXPECT_EQ(driver->GetRandomSeedValue(RandomSeedType::Skill_p1, 0, 1), first->rate1);
}

}  // namespace
