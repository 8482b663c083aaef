/*
 * Checks the match operations from both sides: the bodies that requests put in the queue, and the
 * effect of replies handed straight to the OnResponse methods. Replies are built as packet
 * structs, packed by Reply with an optional error code, and passed in without waiting for a
 * server. The results are then read from the session, the play data, the recorded state and the
 * view. The solo result rules are run as a table of cases.
 */
#include "net/MatchOperations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/net/GameOperationsFixture.h"

namespace nettest {
namespace {

class MatchOperationsTest : public GameOperationsFixture {
protected:
    static engine::codec::Bytes CancelReply(bool bAutoCancel) {
        RSMatchingCancelPacketBody reply;
        reply.bAutoCancel = bAutoCancel;
        return Reply(reply);
    }
};

TEST_F(MatchOperationsTest, MatchingNoticeKeepsTheGameServerAndSwitchesToIt) {
    RSMatchingNoticePacketBody notice;
    notice.groomid = 31;
    notice.gserverip = "10.0.0.5";
    notice.gserverport = 7100;
    mMatch->OnResponseMatchingNotice({}, Reply(notice));
    ASSERT_TRUE(mSession.mGSGameServerInfo.has_value());
    // The notice's address is kept in the session and the switch to the game server is counted
    // once.
    EXPECT_EQ(mSession.mGSGameServerInfo->groomid, 31);
    EXPECT_EQ(mGameServerEntries, 1);

    // A failed notice forgets the previous one and stays where it is.
    mMatch->OnResponseMatchingNotice({}, Reply(notice, 2001));
    // Code 2001 marks the same notice as failed. The stored server is cleared, and the entry count
    // stays at the 1 left by the first notice.
    EXPECT_FALSE(mSession.mGSGameServerInfo.has_value());
    EXPECT_EQ(mGameServerEntries, 1);
}

TEST_F(MatchOperationsTest, RequestsCarryTheirFields) {
    // These calls are made with null callbacks, and their bodies are looked up in the queue by
    // type afterwards, so the order of the calls does not matter to the checks.
    mMatch->RequestMatching(3001, 2, "123456", nullptr);
    mMatch->RequestMatchingCancel(true, nullptr);
    mMatch->RequesSoloMatching(1002, 4, nullptr);
    mMatch->RequestCrashErrorGameResult(4242, nullptr);
    mMatch->RequestReplayGameData(555, kOwnKey, nullptr);
    mMatch->RequestSoloGameResult(GameResultType::WIN, nullptr);

    const auto matching = QueuedBodies<RQMatchingPacketBody>();
    ASSERT_EQ(matching.size(), 1u);
    EXPECT_EQ(matching[0].stageIndex, 3001);
    EXPECT_EQ(matching[0].deckid, 2);
    EXPECT_EQ(matching[0].roomPassword, "123456");
    // at(0) throws when no body of that type was queued, which fails the test instead of reading
    // past the end.
    EXPECT_TRUE(QueuedBodies<RQMatchingCancelPacketBody>().at(0).bAutoCancel);
    EXPECT_EQ(QueuedBodies<RQSoloGamePacketBody>().at(0).deckid, 4);
    EXPECT_EQ(QueuedBodies<RQCrashErrorGameResultPacket>().at(0).roomid, 4242);
    EXPECT_EQ(QueuedBodies<RQReplayGamePacket>().at(0).battleLogSN, 555);
    const auto result = QueuedBodies<RQSoloGameResultPacket>().at(0);
    // The caller passes only the result; the stage index is taken from the current play data.
    EXPECT_EQ(result.stageindex, mPlay.stageIndex);
    EXPECT_EQ(result.mResultType, GameResultType::WIN);
}

// One row of the table: the game's result and the selected mode go in, and the two cleared stages
// are expected out. A stage of 0 means that nothing was recorded for that mode.
struct SoloResultCase {
    const char* name;
    GameResultType result;
    std::optional<StageModeType> selectedMode;
    std::int32_t pveStage;
    std::int32_t tutorialStage;
};

class SoloResultTableTest : public MatchOperationsTest,
                            public ::testing::WithParamInterface<SoloResultCase> {};

// A win with PVE selected and stage 1003 sets pveStage to 1003 and leaves tutorialStage at 0. A
// loss, a draw or a win without a selection leaves both at 0, but the result is still shown once
// with its stage.
TEST_P(SoloResultTableTest, OnlyAWinClearsTheSelectedStagesMode) {
    const SoloResultCase& c = GetParam();
    mPlay.selectedMode = c.selectedMode;
    RSSoloGameResultPacket reply;
    reply.stageindex = 1003;
    reply.clearstageindex = 1003;
    reply.mGameResultData.mResultType = c.result;
    mMatch->OnResponseSoloGameResult({}, Reply(reply));

    EXPECT_EQ(mState.pveStage, c.pveStage);
    EXPECT_EQ(mState.tutorialStage, c.tutorialStage);
    ASSERT_EQ(mView.results.size(), 1u);
    EXPECT_EQ(mView.results[0].stageIndex, 1003);
    EXPECT_EQ(mView.results[0].mResult, c.result);
}

// The lambda names the cases after their first field. GoogleTest requires such names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Results, SoloResultTableTest,
    ::testing::Values(SoloResultCase{"PveWin", GameResultType::WIN, StageModeType::PVE, 1003, 0},
                      SoloResultCase{"TutorialWin", GameResultType::WIN, StageModeType::Tutorial, 0, 1003},
                      SoloResultCase{"PveLoss", GameResultType::LOSE, StageModeType::PVE, 0, 0},
                      SoloResultCase{"PveDraw", GameResultType::DRAW, StageModeType::PVE, 0, 0},
                      SoloResultCase{"WinWithoutSelection", GameResultType::WIN, std::nullopt, 0, 0}),
    [](const ::testing::TestParamInfo<SoloResultCase>& info) { return std::string(info.param.name); });

TEST_F(MatchOperationsTest, ReplayReplacesThePlayersReplayFromItsFirstAction) {
    RSReplayGamePacket reply;
    reply.usn = kOwnKey;
    reply.mResultType = GameResultType::ESCAPE_WIN;
    reply.randomIndex = 12;
    reply.userlist.resize(2);
    // The second player alone gets cards, so the check on entry 1 shows that nested lists arrive
    // under the right player.
    reply.userlist[1].cardlist.resize(4);
    reply.actionData.resize(3);
    mMatch->OnResponseReplayGameData({}, Reply(reply));
    ASSERT_TRUE(mPlay.replay.has_value());
    EXPECT_EQ(mPlay.replay->mResultType, GameResultType::ESCAPE_WIN);
    EXPECT_EQ(mPlay.replay->randomIndex, 12);
    EXPECT_EQ(mPlay.replay->userlist.at(1).cardlist.size(), 4u);
    EXPECT_EQ(mPlay.replay->actionData.size(), 3u);
    // Playback starts at action 0 although three actions were received.
    EXPECT_EQ(mPlay.replay->nPlayActionNum, 0);

    // Emptied first, so that a replay stored by the failed reply with code 1004 would be noticed.
    mPlay.replay.reset();
    mMatch->OnResponseReplayGameData({}, Reply(reply, 1004));
    EXPECT_FALSE(mPlay.replay.has_value());
}

TEST_F(MatchOperationsTest, CancelReachesAnOpenMatchingWindowAndCrashResultStoresTheArena) {
    mMatch->OnResponseMatchingCancel({}, CancelReply(true));
    // With no matching window open, the reply is not passed to the view. The same reply gets
    // through once matchingOpen is set, and bAutoCancel shows up as "auto" in the recorded call.
    EXPECT_TRUE(mView.calls.empty());
    mView.matchingOpen = true;
    mMatch->OnResponseMatchingCancel({}, CancelReply(true));
    EXPECT_EQ(mView.calls, std::vector<std::string>{"CancelMatching auto"});

    RSCrashErrorGameResultPacket crash;
    // A default arena record is enough here, as the test looks only at whether one was stored.
    crash.arenaData.emplace();
    mMatch->OnResponseCrashErrorGameResult({}, Reply(crash));
    EXPECT_TRUE(mState.arenaSet);
}

}  // namespace
}  // namespace nettest
