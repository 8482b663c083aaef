/*
 * Drives the mail requests against a scripted server and checks what they leave in the recorded
 * state, the reward view and the presenter. SetUp signs in and loads the mail list, so a test
 * begins with seven mails known and an empty write log. A test then awaits one request and
 * compares the state with what it was before. Where a reply has to be unusual, mServer->Control
 * scripts it first and the request follows.
 */
#include "net/MailOperations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/MailPacketBodies.h"
#include "tests/net/LobbyOperationsFixture.h"

namespace nettest {
namespace {

class MailOperationsTest : public LobbyOperationsFixture {
protected:
    void SetUp() override {
        LobbyOperationsFixture::SetUp();
        ASSERT_TRUE(SignIn());
        const auto listed =
            Await([&](LobbyRequests::ResponseCallback done) { mMail->RequestMailList(std::move(done)); });
        ASSERT_TRUE(listed && listed->success);
        // Signing in and listing have already written state. Clearing the log here lets a test
        // assert that writes is empty, or holds just its own entry.
        mState.writes.clear();
    }

    // Gives the reply to opening one mail. Callers test the optional before they read success or
    // code, since a failed reply still holds a value.
    std::optional<RSCallBackData> Open(int64_t mailId) {
        return Await(
            [&](LobbyRequests::ResponseCallback done) { mMail->RequestMailOpen(mailId, std::move(done)); });
    }

    static constexpr int64_t kGoldMail = 9001;
    static constexpr int64_t kCardMailWithoutCard = 9002;
    static constexpr int64_t kExpiredMail = 9003;
    static constexpr int64_t kCardMail = 9004;
};

TEST_F(MailOperationsTest, GoldMailAddsAndShowsItsGold) {
    ASSERT_EQ(mState.mails.size(), 7u);
    const int64_t goldBefore = mState.gold;
    const auto result = Open(kGoldMail);
    ASSERT_TRUE(result && result->success);
    // Compared with the gold before the call, so the starting amount may change without breaking
    // the test.
    EXPECT_EQ(mState.gold, goldBefore + 500);
    ASSERT_EQ(mView.rewards.size(), 1u);
    EXPECT_EQ(mView.rewards[0].mCount, 500);
    // The opened mail leaves the list, 7 to 6, and the badge stays lit because six mails remain.
    EXPECT_EQ(mState.mails.size(), 6u);
    EXPECT_TRUE(mState.mailBadge);
    EXPECT_EQ(mState.goodsChanges, 1);
}

TEST_F(MailOperationsTest, CardEntryWithoutCardDataAddsNothing) {
    const std::size_t owned = mState.ownedCards.Datas.size();
    const auto result = Open(kCardMailWithoutCard);
    // The open still succeeds when the card entry has no card data; the owned cards and the view
    // stay as they were.
    ASSERT_TRUE(result && result->success);
    EXPECT_EQ(mState.ownedCards.Datas.size(), owned);
    EXPECT_TRUE(mView.shown.empty());
}

TEST_F(MailOperationsTest, CardMailStoresItsCardAndShowsIt) {
    const auto result = Open(kCardMail);
    ASSERT_TRUE(result && result->success);
    EXPECT_NE(mState.ownedCards.GetData(30000001), nullptr);
    EXPECT_EQ(mView.shown.size(), 1u);
    // A card goes to the view's shown list, not to the rewards list that the gold mail fills.
    EXPECT_TRUE(mView.rewards.empty());
}

TEST_F(MailOperationsTest, OpeningTheLastMailClearsTheBadge) {
    ASSERT_TRUE(mServer->Control(
        R"({"fault":"body","class":"RSMailListPacketBody","body":{"mails":[{"id":9001}]}})"));
    ASSERT_TRUE(
        Await([&](LobbyRequests::ResponseCallback done) { mMail->RequestMailList(std::move(done)); }));
    ASSERT_EQ(mState.mails.size(), 1u);
    // The badge is lit by hand and the counter zeroed after the list reload, so the single event
    // counted below can come only from opening the mail.
    mState.mailBadge = true;
    mState.badgeEvents = 0;
    const auto result = Open(kGoldMail);
    ASSERT_TRUE(result && result->success);
    EXPECT_FALSE(mState.mailBadge);
    EXPECT_EQ(mState.badgeEvents, 1);
}

TEST_F(MailOperationsTest, ExpiredMailShowsItsDialogAndChangesNothing) {
    const auto result = Open(kExpiredMail);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->code, 4000);
    EXPECT_TRUE(mState.writes.empty());
    ASSERT_EQ(mPresenter.dialogs.size(), 1u);
}

// The server sends code 4001 with a null body, yet the caller gets -1, unlike the expired mail,
// whose 4000 reaches the caller.
TEST_F(MailOperationsTest, FailureWithoutABodyHandsTheCallerMinusOne) {
    ASSERT_TRUE(
        mServer->Control(R"({"fault":"answer","class":"RSMailOpenPacketBody","code":4001,"body":null})"));
    const auto result = Open(kGoldMail);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->code, -1);
    EXPECT_TRUE(mState.writes.empty());
}

// The send's reply has its handler: the caller hears of the success instead of waiting for a time-out.
TEST_F(MailOperationsTest, SendReturnsSuccess) {
    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        mMail->RequestMailSend(100002, "hello", std::move(done));
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->success);
    EXPECT_EQ(result->code, 0);
    EXPECT_EQ(mPresenter.networkErrorPopups, 0);
}

TEST_F(MailOperationsTest, DroppedEventsWriteNothing) {
    const char* const events[] = {
        "RSBShopBuyPacketBody",         "RSShopBuyOtherPacketBody",       "RSShopBuyCheckBody",
        "RSFriendAllPacketBody",        "RSFriendRecommendPacketBody",    "RSFriendRequestPacketBody",
        "RSBFriendApprovePacketBody",   "RSBFriendDeletePacketBody",      "RSFriendFindPacketBody",
        "RSBFriendHeartSendPacketBody", "RSFriendHeartReceivePacketBody",
    };
    for (const char* event : events) {
        // The pieces join into one JSON command, for example
        // {"fault":"push","body":{},"event":"RSFriendAllPacketBody"}.
        ASSERT_TRUE(mServer->Control(std::string(R"({"fault":"push","body":{},"event":")") + event + "\"}"));
    }
    // A request answered after the pushes shows they were all read.
    ASSERT_TRUE(
        Await([&](LobbyRequests::ResponseCallback done) { mMail->RequestMailList(std::move(done)); }));
    // The one write belongs to the list request above, so the eleven pushes added none. The
    // missing "not in handler" line shows that the events are known and dropped on purpose.
    EXPECT_EQ(mState.writes, std::vector<std::string>{"SetMailList"});
    EXPECT_FALSE(Log().Contains("not in handler"));
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace nettest
