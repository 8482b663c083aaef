/*
 * Sends nine requests whose replies come back without a record they should carry, and checks how
 * the handlers cope. A table row holds the reply's class, the field it lacks, the body to send
 * instead, the request, and the writes that must still happen. For each row the loop orders the
 * body from the server, sends the request and compares the recorded writes and the log. The rows
 * share one sign-in and one loaded card list, so both come first.
 */
#include "net/LobbyRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/net/LobbyOperationsFixture.h"

namespace nettest {
namespace {

using LobbyRequestsTest = LobbyOperationsFixture;

// A code-0 reply that lacks a record writes nothing for it and says so, while the rest of its handler and
// the caller's callback still run.
TEST_F(LobbyRequestsTest, MissingRecordIsWarnedAndNotWritten) {
    ASSERT_TRUE(SignIn());
    // The deck save below dereferences deck 1 of the player's state, so the card list has to fill
    // it first. This asserts only that an answer came, not that it was a success.
    ASSERT_TRUE(Await([&](LobbyRequests::ResponseCallback done) {
        mCard->RequestGetAllCardList(mContext.userKey, std::move(done));
    }));
    struct Case {
        // Names the class whose body the server replaces, and also begins the expected warning.
        const char* reply;
        const char* field;
        const char* body;
        std::function<void(LobbyRequests::ResponseCallback)> send;
        std::vector<std::string> writes;  // what the rest of the handler still writes
    };
    // Most rows send an empty body. The upgrade row keeps the result and the gold, so its gold is
    // still written although the card is not, and the profile row lacks just one of its three
    // records.
    const Case cases[] = {
        {"RSCardDeckSlotOpenPacketBody",
         "openCardDeckData",
         "{}",
         [&](auto done) { mCard->RequestCardDeckSlotOpen(4, std::move(done)); },
         {"RaiseGoodsChange"}},
        {"RSCardDeckSlotSavePacketBody",
         "openCardDeckData",
         "{}",
         [&](auto done) { mCard->RequestCardDeckSlotSave(*mState.deckSet.GetData(1), std::move(done)); },
         {}},
        {"RSCardUpgradPacketBody",
         "sUpgradeResultCardData",
         R"({"result":true,"gold":7})",
         [&](auto done) { mCard->RequestCardUpgrade(10000101, {}, std::move(done)); },
         {"SetGold", "RaiseGoodsChange", "SetRefreshCardDeckData"}},
        {"RSCardUpgradCompletePacketBody",
         "upgradeCard",
         "{}",
         [&](auto done) { mCard->RequestCardUpgradComplete(0, std::move(done)); },
         {}},
        {"RSCollectionRewardPacketBody",
         "collectionQuestCompleteData",
         "{}",
         [&](auto done) { mCard->RequestCollectionReward(5, std::move(done)); },
         {}},
        {"RSGetRankTabDataPacketBody",
         "sData",
         "{}",
         [&](auto done) { mProgression->RequestGetRankTab(std::move(done)); },
         {}},
        {"RSGetArenaSeasonInitDataPacketBody",
         "arenaData",
         "{}",
         [&](auto done) { mProgression->RequestGetArenaSeasonInitData(std::move(done)); },
         {}},
        {"RSGetAllProfilePacketBody",
         "prevSeasonProfileData",
         R"({"currentSeasonProfileData":{},"allSeasonProfileData":{}})",
         [&](auto done) { mProgression->RequestGetAllProfile(std::move(done)); },
         {}},
        {"RSGetPotRewardHistoryDetailDataPacketBody",
         "potRewardHistoryDetailData",
         "{}",
         [&](auto done) { mProgression->RequestGetPotRewardHistoryDetailData(20260101, std::move(done)); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The body is joined in as plain JSON and not as a quoted string, so that the server
        // receives an object, such as {"gold":7}.
        ASSERT_TRUE(mServer->Control(std::string(R"({"fault":"body","class":")") + c.reply + R"(","body":)" +
                                     c.body + "}"));
        // Sign-in and earlier rows have left writes behind, and the comparison below is exact.
        mState.writes.clear();
        mView = RecordingReplyView();
        const auto result = Await(c.send);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->success);
        EXPECT_EQ(mState.writes, c.writes);
        EXPECT_TRUE(mView.shown.empty());
        // The log is not cleared between the rows here; the reply's name in the text ties the
        // warning to its row.
        EXPECT_TRUE(
            Log().Contains(engine::LogType::Warning, std::string(c.reply) + ": the reply lacks " + c.field));
    }
}

}  // namespace
}  // namespace nettest
