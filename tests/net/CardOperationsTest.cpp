#include "net/CardOperations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/CardPacketBodies.h"
#include "net/ResponseError.h"
#include "tests/net/LobbyOperationsFixture.h"

namespace nettest {
namespace {

using CardOperationsTest = LobbyOperationsFixture;

TEST_F(CardOperationsTest, CardListReplacesTheCardsAndDecksAndKeepsTheCollectionsItLeavesOut) {
    ASSERT_TRUE(SignIn());
    const std::size_t collectionsOfTheLogin = mState.collections;
    ASSERT_GT(collectionsOfTheLogin, 0u);
    std::vector<std::string> writesWhenAnswered;

    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        mCard->RequestGetAllCardList(mContext.userKey, [&, done](const RSCallBackData& answer) {
            writesWhenAnswered = mState.writes;
            done(answer);
        });
    });
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->success);
    const auto body = result->GetBody<RSGetAllCardListPacketBody>();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(body->cards.has_value());
    EXPECT_FALSE(body->collectionDatas.has_value());

    EXPECT_EQ(mState.cards, 33u);
    EXPECT_EQ(mState.decks, 2u);
    EXPECT_EQ(mState.collections, collectionsOfTheLogin);
    ASSERT_FALSE(writesWhenAnswered.empty());
    EXPECT_EQ(writesWhenAnswered.back(), "SetRefreshCardData");
}

TEST_F(CardOperationsTest, RefusedCardListReachesTheCallerWithItsCodeAndWritesNothing) {
    ASSERT_TRUE(SignIn());
    mContext.sessionId = "forged";
    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        mCard->RequestGetAllCardList(mContext.userKey, std::move(done));
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->code, static_cast<int32_t>(ResponseError::SESSION_WRONG));
    EXPECT_EQ(result->body, nullptr);
    EXPECT_EQ(mState.cards, 0u);
    EXPECT_EQ(mState.decks, 0u);
}

}  // namespace
}  // namespace nettest
