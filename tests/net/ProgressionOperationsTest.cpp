/*
 * Sends progression requests from a signed-in client to a test server and checks what each reply
 * does to the player state, the view and the caller. Await takes a lambda that starts the request
 * and returns what the callback got as an optional, so a test checks that it holds a value before
 * reading it. The recorders mState and mView then tell which writes and popups followed. The last
 * test has no request of its own: the server pushes the reply and the test steps the network until
 * the state changes.
 */
#include "net/ProgressionOperations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/ProgressionPacketBodies.h"
#include "tests/net/LobbyOperationsFixture.h"
#include "tests/support/net/ReceivedRequests.h"

namespace nettest {
namespace {

class ProgressionOperationsTest : public LobbyOperationsFixture {
protected:
    void SetUp() override {
        LobbyOperationsFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // sign-in.
        ASSERT_TRUE(SignIn());
        // Drops the names logged so far, so that a test can demand an empty list after its own
        // reply. The values already in the state stay.
        mState.writes.clear();
    }

    std::optional<RSCallBackData> DailyReward(int32_t questIndex) {
        return Await([&](LobbyRequests::ResponseCallback done) {
            mProgression->RequestDailyQuestReward(questIndex, std::move(done));
        });
    }
};

TEST_F(ProgressionOperationsTest, DailyRewardShowsItsGoldSumAndRaisesTheGoodsEvent) {
    struct Case {
        int32_t questIndex;
        int32_t shownGold;
    };
    // A reward of 0 gold must still show one reward and raise the goods event once, just as the
    // one of 150 does.
    for (const Case& c : {Case{2, 0}, Case{1, 150}}) {
        SCOPED_TRACE(c.questIndex);
        // The view appends rewards, so without a new one the second round would find two entries.
        // The state is kept, which is why gold and goodsChanges are compared with their values
        // from before the request.
        mView = RecordingReplyView();
        const int64_t goldBefore = mState.gold;
        const int goodsBefore = mState.goodsChanges;
        const auto result = DailyReward(c.questIndex);
        ASSERT_TRUE(result && result->success);
        ASSERT_EQ(mView.rewards.size(), 1u);
        EXPECT_EQ(mView.rewards[0].mIndex, 10);
        EXPECT_EQ(mView.rewards[0].mCount, c.shownGold);
        EXPECT_EQ(mState.gold, goldBefore + c.shownGold);
        EXPECT_EQ(mState.goodsChanges, goodsBefore + 1);
    }
}

TEST_F(ProgressionOperationsTest, ClaimAllAchievementsSendsGroupKeyMinusOne) {
    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        mProgression->RequestAchievementQuestReward(ProgressionOperations::kClaimAllQuestGroupKey,
                                                    std::move(done));
    });
    ASSERT_TRUE(result && result->success);
    // Reads back what the server received, so the key is checked as it was sent and not as it was
    // passed in.
    const auto received = engine::testing::ReceivedRequests::Read(*mServer);
    ASSERT_TRUE(received);
    const auto claims = received->OfClass("RQAchievementQuestRewardPacketBody");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].body.GetInt("questGroupKey"), -1);
    // The stand-in claims every chain whose step is claimable: of the account's chains, only the gold one.
    EXPECT_EQ(result->GetBody<RSAchievementQuestRewardPacketBody>()->lAchievementQuestDataCompleteData.size(),
              1u);
    EXPECT_EQ(mView.shown, std::vector<std::string>{"Reward"});
}

TEST_F(ProgressionOperationsTest, BadgeReplyRaisesTheBadgeEventOnceWhetherAllDataOrNot) {
    for (const bool allData : {false, true}) {
        SCOPED_TRACE(allData);
        // Both fields are reset in each round, or the second would count 2 events. Three writers
        // of the state can raise badgeEvents, so a count of 1 means that just one of them did.
        mState.badgeEvents = 0;
        mState.badgeSet = false;
        const auto result = Await([&](LobbyRequests::ResponseCallback done) {
            mProgression->RequestIndicateBadgeNotice(allData, std::move(done));
        });
        ASSERT_TRUE(result && result->success);
        EXPECT_EQ(mState.badgeEvents, 1);
        EXPECT_EQ(mState.badgeSet, allData);
    }
}

TEST_F(ProgressionOperationsTest, DailyResetWithoutQuestsEmptiesThemAndResetsTheRankRefresh) {
    // Start values other than zero, so that the zeros below prove a write and not an untouched
    // default.
    mState.dailyQuests = 3;
    mState.dailyExpireTime = 1;
    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        mProgression->RequestGetDailyInitData(std::move(done));
    });
    ASSERT_TRUE(result && result->success);
    EXPECT_EQ(mState.dailyQuests, 0u);
    EXPECT_EQ(mState.dailyExpireTime, 0);
    EXPECT_EQ(mState.rankRefreshResets, 1);
    EXPECT_TRUE(mState.arenaSet);
    // Compares the whole list, so the order counts too: the badge is redrawn before the daily
    // quests.
    EXPECT_EQ(mView.shown, (std::vector<std::string>{"LobbyBadge", "DailyQuest"}));
}

TEST_F(ProgressionOperationsTest, DailyResetCallsBackOnTimeOut) {
    mTimeOutSeconds = 1;
    // The server drops the reply, which leaves the time-out as the way for this request to end.
    ASSERT_TRUE(mServer->Control(R"({"fault":"drop","class":"RSGetDailyInitDataPacketBody"})"));
    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        mProgression->RequestGetDailyInitData(std::move(done));
    });
    // Being called back and being told of success are separate checks: the caller must get a
    // result even though the request failed.
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->code, -1);
    EXPECT_EQ(mState.rankRefreshResets, 0);
}

TEST_F(ProgressionOperationsTest, PreviousSeasonPageSetsOnlyThatSeasonsOwnRank) {
    // A marker for the current season. It must still be 57 at the end, which shows that the reply
    // for the other season left it alone.
    mState.rank.mMyRankData.mRank = 57;
    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        mProgression->RequestGetSelectRankPage(false, 1, std::move(done));
    });
    ASSERT_TRUE(result && result->success);
    // SetRankPage takes this rank from the list entry whose user key equals the state's userKey.
    EXPECT_EQ(mState.rank.mPrevSeasonMyRankData.mRank, 2);
    EXPECT_EQ(mState.rank.mPrevSeasonRankPage, 1);
    EXPECT_EQ(mState.rank.mMyRankData.mRank, 57);
}

TEST_F(ProgressionOperationsTest, BattleLogDeckPopupPairsTheRequestedNameWithTheRepliedCards) {
    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        mProgression->RequestGetUserDeckBattleLog(7001, 100002, "Rival", 130, std::move(done));
    });
    ASSERT_TRUE(result && result->success);
    ASSERT_EQ(mView.shown, std::vector<std::string>{"DeckInfo"});
    // The name, user key and tier point match the arguments of the request.
    EXPECT_EQ(mView.deckInfo.mName, "Rival");
    EXPECT_EQ(mView.deckInfo.mUserKey, 100002);
    EXPECT_TRUE(mView.deckInfo.mShowName);
    EXPECT_EQ(mView.deckInfoTierPoint, 130);
    EXPECT_EQ(mView.deckInfo.lCardDatas.size(), 2u);
}

TEST_F(ProgressionOperationsTest, PotReplyWithoutItsRecordKeepsTheOldOneAndWarns) {
    // A marker value: had the reply been applied with an empty record, 77 would be gone.
    mState.pot.totalPotAmount = 77;
    const auto result = Await(
        [&](LobbyRequests::ResponseCallback done) { mProgression->RequestGetAllPotData(std::move(done)); });
    // The missing record does not fail the request. The caller still gets success, and the log
    // carries the warning.
    ASSERT_TRUE(result && result->success);
    EXPECT_EQ(mState.pot.totalPotAmount, 77);
    EXPECT_TRUE(mState.writes.empty());
    EXPECT_TRUE(
        Log().Contains(engine::LogType::Warning, "RSGetAllPotDataPacketBody: the reply lacks potTabData"));
}

TEST_F(ProgressionOperationsTest, PushedArenaSeasonReplyIsApplied) {
    // Cleared first, since the wait below ends as soon as arenaSet is true and would otherwise
    // prove nothing.
    mState.arenaSet = false;
    ASSERT_TRUE(mServer->Control(
        R"({"fault":"push","event":"RSGetArenaSeasonInitDataPacketBody","body":{"arenaData":{"mSeasonID":3}}})"));
    ASSERT_TRUE(StepNetworkUntil([&] { return mState.arenaSet; }));
    EXPECT_EQ(mView.shown, std::vector<std::string>{"LobbyHead"});
}

}  // namespace
}  // namespace nettest
