#include "net/CardOperations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/CardPacketBodies.h"
#include "net/ResponseError.h"
#include "tests/net/LobbyOperationsFixture.h"
#include "tests/support/net/ReceivedRequests.h"

namespace nettest {
namespace {

class CardOperationsTest : public LobbyOperationsFixture {
protected:
    // Signs in and loads the owned cards and decks of the account.
    void SignInWithCards() {
        // ASSERT leaves only this helper, not the calling test, which goes on to its next line
        // after a failure here.
        ASSERT_TRUE(SignIn());
        const auto loaded = Await([&](LobbyRequests::ResponseCallback done) {
            mCard->RequestGetAllCardList(mContext.userKey, std::move(done));
        });
        ASSERT_TRUE(loaded && loaded->success);
    }

    std::optional<RSCallBackData> Upgrade(int64_t card, const std::vector<int64_t>& resources) {
        return Await([&](LobbyRequests::ResponseCallback done) {
            mCard->RequestCardUpgrade(card, resources, std::move(done));
        });
    }

    // Serial of a card the account owns, whose index is 2001 before an upgrade.
    static constexpr int64_t kOwnedSerial = 10000101;
};

TEST_F(CardOperationsTest, CardListReplacesTheCardsAndDecksAndKeepsTheCollectionsItLeavesOut) {
    ASSERT_TRUE(SignIn());
    const std::size_t collectionsOfTheLogin = mState.collections;
    ASSERT_GT(collectionsOfTheLogin, 0u);
    std::vector<std::string> writesWhenAnswered;

    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        // The answer arrives after the outer lambda has returned, so done is captured by copy; a
        // reference to that parameter would dangle.
        mCard->RequestGetAllCardList(mContext.userKey, [&, done](const RSCallBackData& answer) {
            // Copied inside the callback to prove the order: the state, ending with the refresh,
            // is written before the caller hears of the result.
            writesWhenAnswered = mState.writes;
            done(answer);
        });
    });
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->success);
    const auto body = result->GetBody<RSGetAllCardListPacketBody>();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(body->cards.has_value());
    // The server leaves the collections out, which must be read as no change, not as an empty
    // list.
    EXPECT_FALSE(body->collectionDatas.has_value());

    EXPECT_EQ(mState.cards, 33u);
    EXPECT_EQ(mState.decks, 2u);
    EXPECT_EQ(mState.collections, collectionsOfTheLogin);
    ASSERT_FALSE(writesWhenAnswered.empty());
    EXPECT_EQ(writesWhenAnswered.back(), "SetRefreshCardData");
}

TEST_F(CardOperationsTest, RefusedCardListReachesTheCallerWithItsCodeAndWritesNothing) {
    ASSERT_TRUE(SignIn());
    // Changed after the sign-in, so the login succeeds and it is the card request that gets
    // refused.
    mContext.sessionId = "forged";
    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        mCard->RequestGetAllCardList(mContext.userKey, std::move(done));
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->code, static_cast<int32_t>(ResponseError::SESSION_WRONG));
    EXPECT_EQ(result->body, nullptr);
    // The sign-in does not load cards or decks, so zero here shows that the refused answer stored
    // nothing.
    EXPECT_EQ(mState.cards, 0u);
    EXPECT_EQ(mState.decks, 0u);
}

TEST_F(CardOperationsTest, CardListWithoutDecksKeepsThemAndAnEmptyCardListEmptiesTheCards) {
    SignInWithCards();
    ASSERT_EQ(mState.decks, 2u);
    // Set after the first load, which uses the same answer class and has to receive the real
    // cards. The body holds an empty card list and no decks at all: an empty list clears, a
    // missing one leaves the old data.
    ASSERT_TRUE(
        mServer->Control(R"({"fault":"body","class":"RSGetAllCardListPacketBody","body":{"cards":[]}})"));
    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        mCard->RequestGetAllCardList(mContext.userKey, std::move(done));
    });
    ASSERT_TRUE(result && result->success);
    EXPECT_EQ(mState.ownedCards.Datas.size(), 0u);
    EXPECT_EQ(mState.deckSet.Datas.size(), 2u);
}

TEST_F(CardOperationsTest, PackBuySkipsOwnedAndZeroSerialsAndShowsOnlyTheNewCards) {
    SignInWithCards();
    const std::size_t ownedBefore = mState.ownedCards.Datas.size();
    const auto result =
        Await([&](LobbyRequests::ResponseCallback done) { mCard->RequestCardPackBuy(501, std::move(done)); });
    ASSERT_TRUE(result && result->success);
    // The caller gets no body for a pack purchase; the new cards are seen through the state and
    // the result view.
    EXPECT_EQ(result->body, nullptr);
    // Exactly two cards are added and the same two are shown, so owned and zero serials in the
    // pack affect neither the count nor the view.
    EXPECT_EQ(mState.ownedCards.Datas.size(), ownedBefore + 2);
    EXPECT_EQ(mState.collectedIndices, (std::vector<int64_t>{3101, 3102}));
    EXPECT_EQ(mState.purchases.size(), 1u);
    ASSERT_EQ(mView.shown, std::vector<std::string>{"GachaResult"});
    ASSERT_EQ(mView.gachaCards.size(), 2u);
    EXPECT_EQ(mView.gachaCards[0].mCardSN, 20000001);
    EXPECT_EQ(mView.gachaCards[1].mCardSN, 20000002);
}

TEST_F(CardOperationsTest, PackOfOwnedCardsOpensNothingAndReportsSuccess) {
    SignInWithCards();
    const auto result =
        Await([&](LobbyRequests::ResponseCallback done) { mCard->RequestCardPackBuy(502, std::move(done)); });
    ASSERT_TRUE(result && result->success);
    // With no new card the result view stays closed, but the caller still gets a success.
    EXPECT_TRUE(mView.shown.empty());
    EXPECT_TRUE(mState.collectedIndices.empty());
}

TEST_F(CardOperationsTest, SuccessfulUpgradeReplacesTheCardRemovesResourcesAndReplacesDecks) {
    SignInWithCards();
    const std::vector<int64_t> resources{10000102, 10000103, 10000104};
    const auto result = Upgrade(kOwnedSerial, resources);
    ASSERT_TRUE(result && result->success);
    ASSERT_NE(result->GetBody<RSCardUpgradPacketBody>(), nullptr);
    // The upgraded card keeps its serial and changes its index, so it is looked up under the same
    // key as before.
    const auto upgraded = mState.ownedCards.GetData(kOwnedSerial);
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(upgraded->mIndex, 2003) << "card 2001 turns into its next grade";
    for (const int64_t resource : resources) {
        EXPECT_EQ(mState.ownedCards.GetData(resource), nullptr);
        // Used-up cards must leave the decks too, or a deck would refer to a card the player no
        // longer owns.
        EXPECT_EQ(mState.deckSet.FindDeckCard(resource), 0);
    }
    EXPECT_EQ(mState.gold, 950);
    EXPECT_EQ(mState.goodsChanges, 1);
}

TEST_F(CardOperationsTest, FailedUpgradeChangesOnlyTheGold) {
    SignInWithCards();
    ASSERT_TRUE(mServer->Control(
        R"({"fault":"body","class":"RSCardUpgradPacketBody","merge":true,"body":{"result":false,"gold":420}})"));
    const auto result = Upgrade(kOwnedSerial, {10000102});
    // The request succeeds even though the upgrade did not; the false result is inside the body.
    // The gold is taken over, while the card stays at 2001 and its resource is kept.
    ASSERT_TRUE(result && result->success);
    EXPECT_EQ(mState.gold, 420);
    EXPECT_EQ(mState.goodsChanges, 1);
    EXPECT_EQ(mState.ownedCards.GetData(kOwnedSerial)->mIndex, 2001);
    EXPECT_NE(mState.ownedCards.GetData(10000102), nullptr);
}

// The out-of-step codes reach the caller as they are, and nothing is written.
TEST_F(CardOperationsTest, OutOfStepCodesChangeNothing) {
    for (const int32_t code : {12009011, 12004002, 12004003}) {
        SCOPED_TRACE(code);
        // Each pass signs in again, so the recorder is reset to drop the writes of the previous
        // code. It is assigned in place, which keeps it the same object for whoever refers to it.
        mState = RecordingPlayerState();
        SignInWithCards();
        // Counted after the load and before the refused upgrade, so an equal count at the end
        // means that the refusal wrote nothing.
        const std::size_t writes = mState.writes.size();
        ASSERT_TRUE(mServer->Control(R"({"fault":"answer","class":"RSCardUpgradPacketBody","code":)" +
                                     std::to_string(code) + "}"));
        const auto result = Upgrade(kOwnedSerial, {10000102});
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->success);
        EXPECT_EQ(result->code, code);
        EXPECT_EQ(mState.writes.size(), writes);
    }
}

TEST_F(CardOperationsTest, SlotOpenAddsTheDeckSetsGoldAndRaisesTheGoodsEvent) {
    SignInWithCards();
    const auto result = Await(
        [&](LobbyRequests::ResponseCallback done) { mCard->RequestCardDeckSlotOpen(3, std::move(done)); });
    ASSERT_TRUE(result && result->success);
    // The account starts with two decks, and the newly opened slot 3 appears as a further one.
    EXPECT_NE(mState.deckSet.GetData(3), nullptr);
    EXPECT_EQ(mState.gold, 800);
    EXPECT_EQ(mState.goodsChanges, 1);
}

// The rename shares the save's path, so the duplicate check drops it: its callback never runs and the
// stand-in receives the save alone.
TEST_F(CardOperationsTest, RenameRightAfterASaveNeverReachesTheServer) {
    SignInWithCards();
    // A copy, so the new name can reach the stored deck only through the server's answer.
    UserCardDeckData deck = *mState.deckSet.GetData(1);
    deck.mDeckName = "Saved";
    bool renameAnswered = false;
    const auto saved = Await([&](LobbyRequests::ResponseCallback done) {
        mCard->RequestCardDeckSlotSave(deck, std::move(done));
        // Sent in the same step as the save, before its answer can arrive, since the duplicate
        // check applies to a request still under way.
        mCard->RequestCardDeckChangeName(1, "Renamed", [&](const RSCallBackData&) { renameAnswered = true; });
    });
    ASSERT_TRUE(saved && saved->success);
    EXPECT_FALSE(renameAnswered);
    EXPECT_EQ(mState.deckSet.GetData(1)->mDeckName, "Saved");
    const auto received = engine::testing::ReceivedRequests::Read(*mServer);
    ASSERT_TRUE(received);
    const auto saves = received->OfClass("RQCardDeckSlotSavePacketBody");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].body.GetMember("openCardDeckData").value_or(nullptr).GetString("mDeckName"), "Saved");
    // The unset flag alone could also mean a late answer. The server's own record shows that the
    // rename was not sent.
    EXPECT_EQ(received->Count("RQCardDeckChangeNamePacketBody"), 0u);
}

TEST_F(CardOperationsTest, LockSetsTheOwnedCardsFlagAndAnUnownedSerialChangesNothing) {
    SignInWithCards();
    const auto locked = Await([&](LobbyRequests::ResponseCallback done) {
        mCard->RequestCardLock(kOwnedSerial, true, std::move(done));
    });
    ASSERT_TRUE(locked && locked->success);
    EXPECT_TRUE(mState.ownedCards.GetData(kOwnedSerial)->mCardLock);
    const std::size_t owned = mState.ownedCards.Datas.size();
    const auto unowned = Await(
        [&](LobbyRequests::ResponseCallback done) { mCard->RequestCardLock(424242, true, std::move(done)); });
    // The server accepts the unknown serial, so the client has to cope with a success for a card
    // it does not hold and must not add an entry for it.
    ASSERT_TRUE(unowned && unowned->success);
    EXPECT_EQ(mState.ownedCards.Datas.size(), owned);
}

}  // namespace
}  // namespace nettest
