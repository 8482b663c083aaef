/*
 * Sends the card and deck requests and applies their replies to the player's state. A Request
 * method fills an RQ body and passes it to GuardedSend with a path, the caller's callback and the
 * matching OnResponse method; RegisterHandlers ties those same methods to the socket. An
 * OnResponse method parses the bytes through mRequests, gives Parse a function that writes the
 * decoded records to mState or shows them through mView, and then answers the request with the
 * result. The rename handler alone passes no such function. State changes come from what the reply
 * carries, not from the values that were sent.
 */
#include "net/CardOperations.h"

#include <optional>
#include <utility>

#include "net/CardPacketBodies.h"

namespace {

constexpr const char* kGetAllCardListPath = "api/get/all/cardlist";
// The wallet flag shares the card list's path, and a rename the deck save's: the duplicate check treats
// each pair as one kind of request.
constexpr const char* kGetWalletDataPath = "api/get/all/cardlist";
constexpr const char* kCardLockPath = "api/card/lock";
constexpr const char* kCardPackBuyPath = "api/card/packbuy";
constexpr const char* kCardDeckSlotOpenPath = "api/deck/slot/open";
constexpr const char* kCardDeckSlotSavePath = "api/deck/slot/save";
constexpr const char* kCardDeckChangeNamePath = "api/deck/slot/save";
constexpr const char* kCardUpgradePath = "api/card/upgrade";
constexpr const char* kCardUpgradCompletePath = "api/card/upgrade/complete";
constexpr const char* kCollectionRewardPath = "api/collection/reward";

// The list when the reply carried it; none tells the player's state to keep its own.
template <class T>
const T* Carried(const std::optional<T>& list) {
    // The pointer leads into the optional itself, so it is good only while the reply body lives. A
    // list that is present but empty still gives a non-null pointer, which keeps "no cards" apart
    // from "no list".
    return list ? &*list : nullptr;
}

// Builds the kept form of a card from its wire form, for the view calls that take CardData. The
// argument is a reference, so CopyValue gets a real address here.
CardData ToCardData(const WebCardData& web) {
    CardData card;
    card.CopyValue(&web);
    return card;
}

}  // namespace

CardOperations::CardOperations(LobbyRequests& requests, PlayerStateWriter& state, LobbyReplyView& view)
    : mRequests(requests), mState(state), mView(view) {}

// Pairs each request body type with its reply type and handler. A new operation needs an entry
// here as well as a GuardedSend naming the same handler. The handlers are bound to this object, so
// it must stay at its address while they can still be called.
void CardOperations::RegisterHandlers(SocketIO::SocketIOComponent& socket) {
    mRequests.On<RQGetAllCardListPacketBody, RSGetAllCardListPacketBody>(
        socket, this, &CardOperations::OnResponseGetAllCardList);
    // The wallet flag has body types and a handler of its own although its path is the card
    // list's, so it is registered separately.
    mRequests.On<RQGetWalletDataPacketBody, RSGetWalletDataPacketBody>(
        socket, this, &CardOperations::OnResponseGetWalletData);
    mRequests.On<RQCardLockPacketBody, RSCardLockPacketBody>(socket, this,
                                                             &CardOperations::OnResponseCardLock);
    mRequests.On<RQCardPackBuyPacketBody, RSCardPackBuyPacketBody>(socket, this,
                                                                   &CardOperations::OnResponseCardPackBuy);
    mRequests.On<RQCardDeckSlotOpenPacketBody, RSCardDeckSlotOpenPacketBody>(
        socket, this, &CardOperations::OnResponseCardDeckSlotOpen);
    mRequests.On<RQCardDeckSlotSavePacketBody, RSCardDeckSlotSavePacketBody>(
        socket, this, &CardOperations::OnResponseCardDeckSlotSave);
    mRequests.On<RQCardDeckChangeNamePacketBody, RSCardDeckChangeNamePacketBody>(
        socket, this, &CardOperations::OnResponseCardDeckChangeName);
    mRequests.On<RQCardUpgradPacketBody, RSCardUpgradPacketBody>(socket, this,
                                                                 &CardOperations::OnResponseCardUpgrade);
    mRequests.On<RQCardUpgradCompletePacketBody, RSCardUpgradCompletePacketBody>(
        socket, this, &CardOperations::OnResponseCardUpgradComplete);
    mRequests.On<RQCollectionRewardPacketBody, RSCollectionRewardPacketBody>(
        socket, this, &CardOperations::OnResponseCollectionReward);
}

// The player's number travels as userKey. The callback is taken by value and moved on, so it must
// not be used here after the send; the other Request methods do the same.
void CardOperations::RequestGetAllCardList(int64_t usn, LobbyRequests::ResponseCallback responseCallback) {
    RQGetAllCardListPacketBody body;
    body.userKey = usn;
    mRequests.GuardedSend(kGetAllCardListPath, body, std::move(responseCallback), this,
                          &CardOperations::OnResponseGetAllCardList);
}

void CardOperations::RequestGetWalletData(LobbyRequests::ResponseCallback responseCallback) {
    // This request has no fields to fill, so a temporary body is enough.
    mRequests.GuardedSend(kGetWalletDataPath, RQGetWalletDataPacketBody{}, std::move(responseCallback), this,
                          &CardOperations::OnResponseGetWalletData);
}

// Changes nothing locally: the lock is written when the reply comes back, from the serial and flag
// it carries.
void CardOperations::RequestCardLock(int64_t nCardSN, bool bLock,
                                     LobbyRequests::ResponseCallback responseCallback) {
    RQCardLockPacketBody body;
    body.cardSN = nCardSN;
    body.cardLock = bLock;
    mRequests.GuardedSend(kCardLockPath, body, std::move(responseCallback), this,
                          &CardOperations::OnResponseCardLock);
}

void CardOperations::RequestCardPackBuy(int64_t nShopID, LobbyRequests::ResponseCallback responseCallback) {
    RQCardPackBuyPacketBody body;
    body.shopID = nShopID;
    mRequests.GuardedSend(kCardPackBuyPath, body, std::move(responseCallback), this,
                          &CardOperations::OnResponseCardPackBuy);
}

void CardOperations::RequestCardDeckSlotOpen(int64_t openSlot,
                                             LobbyRequests::ResponseCallback responseCallback) {
    RQCardDeckSlotOpenPacketBody body;
    body.openSlot = openSlot;
    mRequests.GuardedSend(kCardDeckSlotOpenPath, body, std::move(responseCallback), this,
                          &CardOperations::OnResponseCardDeckSlotOpen);
}

// The body gets its own copy of the deck, and the state is left alone until the reply brings a
// deck back.
void CardOperations::RequestCardDeckSlotSave(const UserCardDeckData& openCardDeckData,
                                             LobbyRequests::ResponseCallback responseCallback) {
    RQCardDeckSlotSavePacketBody body;
    body.openCardDeckData = openCardDeckData;
    mRequests.GuardedSend(kCardDeckSlotSavePath, body, std::move(responseCallback), this,
                          &CardOperations::OnResponseCardDeckSlotSave);
}

void CardOperations::RequestCardDeckChangeName(int32_t deckSlot, const std::string& deckName,
                                               LobbyRequests::ResponseCallback responseCallback) {
    RQCardDeckChangeNamePacketBody body;
    body.deckSlot = deckSlot;
    body.deckName = deckName;
    mRequests.GuardedSend(kCardDeckChangeNamePath, body, std::move(responseCallback), this,
                          &CardOperations::OnResponseCardDeckChangeName);
}

// The resource cards stay in the player's state while the request is under way.
// OnResponseCardUpgrade deletes them, and only when the reply reports success.
void CardOperations::RequestCardUpgrade(int64_t upgradCardSN, const std::vector<int64_t>& resourceCardSNList,
                                        LobbyRequests::ResponseCallback responseCallback) {
    RQCardUpgradPacketBody body;
    body.upgradCardSN = upgradCardSN;
    body.mResourceCardSNList = resourceCardSNList;
    mRequests.GuardedSend(kCardUpgradePath, body, std::move(responseCallback), this,
                          &CardOperations::OnResponseCardUpgrade);
}

// Sends just the slot; the finished card is learned from the reply.
void CardOperations::RequestCardUpgradComplete(int32_t completeSlot,
                                               LobbyRequests::ResponseCallback responseCallback) {
    RQCardUpgradCompletePacketBody body;
    body.completeSlot = completeSlot;
    mRequests.GuardedSend(kCardUpgradCompletePath, body, std::move(responseCallback), this,
                          &CardOperations::OnResponseCardUpgradComplete);
}

void CardOperations::RequestCollectionReward(int32_t collectionIndex,
                                             LobbyRequests::ResponseCallback responseCallback) {
    RQCollectionRewardPacketBody body;
    body.collectionIndex = collectionIndex;
    mRequests.GuardedSend(kCollectionRewardPath, body, std::move(responseCallback), this,
                          &CardOperations::OnResponseCollectionReward);
}

void CardOperations::OnResponseGetAllCardList(const WebRequestEvent& request, engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<RSGetAllCardListPacketBody>(data, [this](const RSGetAllCardListPacketBody& body) {
            // The three lists go over in one call, each as a pointer or null. A reply with cards
            // and no decks thus refreshes the cards and leaves the decks as they were.
            mState.SetRefreshCardData(Carried(body.cards), Carried(body.decks),
                                      Carried(body.collectionDatas));
        });
    LobbyRequests::Answer(request, result);
}

void CardOperations::OnResponseGetWalletData(const WebRequestEvent& request, engine::codec::ByteView data) {
    // madeWallet is a plain bool, so a false value is written to the state just as a true one is.
    const RSCallBackData result = mRequests.Parse<RSGetWalletDataPacketBody>(
        data, [this](const RSGetWalletDataPacketBody& body) { mState.SetMadeWallet(body.madeWallet); });
    LobbyRequests::Answer(request, result);
}

void CardOperations::OnResponseCardLock(const WebRequestEvent& request, engine::codec::ByteView data) {
    // Uses the serial and lock flag from the reply rather than those requested, so the state
    // follows what the server settled on.
    const RSCallBackData result = mRequests.Parse<RSCardLockPacketBody>(
        data,
        [this](const RSCardLockPacketBody& body) { mState.SetCardLockData(body.cardSN, body.cardLock); });
    LobbyRequests::Answer(request, result);
}

void CardOperations::OnResponseCardPackBuy(const WebRequestEvent& request, engine::codec::ByteView data) {
    // Stores the purchase records, then the cards, and shows the new cards last, when they are
    // already in the player's state.
    RSCallBackData result =
        mRequests.Parse<RSCardPackBuyPacketBody>(data, [this](const RSCardPackBuyPacketBody& body) {
            // Without purchase records in the reply, the stored ones are left alone.
            if (body.purchaseApiDatas) {
                mState.SetShopBuyPurchaseData(*body.purchaseApiDatas);
            }
            std::vector<CardData> newCards;
            for (const WebCardData& bought : body.buyCardDatas) {
                // Skips cards without a positive serial and cards the player already has, so they
                // are neither stored again nor shown as new. With serials 0, 41 and 52 in the
                // reply and 41 already owned, only 52 goes on. The test has to come before
                // SetCardData, or a card just stored could pass for one owned earlier.
                if (bought.mCardSN <= 0 || mState.HasCardData(bought.mCardSN)) {
                    continue;
                }
                mState.SetCardData(bought);
                newCards.push_back(ToCardData(bought));
                // The collection is keyed by card index, not by serial, so two copies of one card
                // have different serials but the same entry here.
                mState.AddCollectionData(bought.mIndex);
            }
            // A reply whose cards were all skipped opens no result screen.
            if (!newCards.empty()) {
                mView.ShowGachaResult(newCards);
            }
        });
    // Drops the body before answering, so the callback gets the outcome without the decoded
    // packet. Callers must read the cards from the player's state.
    result.body = nullptr;
    LobbyRequests::Answer(request, result);
}

void CardOperations::OnResponseCardDeckSlotOpen(const WebRequestEvent& request,
                                                engine::codec::ByteView data) {
    RSCallBackData result =
        mRequests.Parse<RSCardDeckSlotOpenPacketBody>(data, [this](const RSCardDeckSlotOpenPacketBody& body) {
            // The deck and the gold are handled independently: when one is missing, the other is
            // still applied.
            if (const UserCardDeckData* deck = LobbyRequests::Required(
                    body.openCardDeckData, "RSCardDeckSlotOpenPacketBody", "openCardDeckData")) {
                mState.SetCardDeckData(*deck);
            }
            if (body.userGoldData) {
                mState.SetGold(body.userGoldData->mCount);
            }
            // Raised after the gold is written, so that listeners reading the state see the new
            // amount. It is raised even when the reply had no gold record.
            mState.RaiseGoodsChange();
        });
    result.body = nullptr;
    LobbyRequests::Answer(request, result);
}

void CardOperations::OnResponseCardDeckSlotSave(const WebRequestEvent& request,
                                                engine::codec::ByteView data) {
    RSCallBackData result =
        mRequests.Parse<RSCardDeckSlotSavePacketBody>(data, [this](const RSCardDeckSlotSavePacketBody& body) {
            // Stores the deck as the reply gives it, not as it was sent. If the record is missing,
            // the stored deck stays and the request is still answered.
            if (const UserCardDeckData* deck = LobbyRequests::Required(
                    body.openCardDeckData, "RSCardDeckSlotSavePacketBody", "openCardDeckData")) {
                mState.SetCardDeckData(*deck);
            }
        });
    result.body = nullptr;
    LobbyRequests::Answer(request, result);
}

void CardOperations::OnResponseCardDeckChangeName(const WebRequestEvent& request,
                                                  engine::codec::ByteView data) {
    // No function is given to Parse, so a rename writes nothing to the player's state here; the
    // result only goes to the callback.
    LobbyRequests::Answer(request, mRequests.Parse<RSCardDeckChangeNamePacketBody>(data));
}

void CardOperations::OnResponseCardUpgrade(const WebRequestEvent& request, engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<RSCardUpgradPacketBody>(data, [this](const RSCardUpgradPacketBody& body) {
            // Gold is applied before the result is looked at, so it is brought up to date for a
            // failed upgrade too. A reply with result false and gold 900 sets the gold to 900 and
            // leaves cards and decks untouched.
            mState.SetGold(body.gold);
            mState.RaiseGoodsChange();
            if (!body.result) {
                // Leaves only the inner function; the request is still answered below.
                return;
            }
            if (const WebCardData* upgraded = LobbyRequests::Required(
                    body.sUpgradeResultCardData, "RSCardUpgradPacketBody", "sUpgradeResultCardData")) {
                mState.SetCardData(*upgraded);
            }
            // The serials to delete come from the reply, so only cards the server lists as used up
            // disappear.
            for (const int64_t resource : body.mResourceCardSNList) {
                mState.DeleteCardData(resource);
            }
            // Comes last, so the decks are refreshed once the upgraded card is stored and the used
            // cards are gone. A reply without decks keeps the present ones.
            mState.SetRefreshCardDeckData(Carried(body.lDeckDatas));
        });
    LobbyRequests::Answer(request, result);
}

void CardOperations::OnResponseCardUpgradComplete(const WebRequestEvent& request,
                                                  engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSCardUpgradCompletePacketBody>(
        data, [this](const RSCardUpgradCompletePacketBody& body) {
            const WebCardData* upgraded =
                LobbyRequests::Required(body.upgradeCard, "RSCardUpgradCompletePacketBody", "upgradeCard");
            if (!upgraded) {
                // With no card there is nothing to show or store, but the callback is still
                // answered after Parse returns.
                return;
            }
            // The view gets a card built from the reply, so it does not depend on the state, which
            // is written only afterwards.
            mView.ShowCardInfo(ToCardData(*upgraded));
            mState.SetCardData(*upgraded);
            mState.AddCollectionData(upgraded->mIndex);
        });
    LobbyRequests::Answer(request, result);
}

void CardOperations::OnResponseCollectionReward(const WebRequestEvent& request,
                                                engine::codec::ByteView data) {
    RSCallBackData result =
        mRequests.Parse<RSCollectionRewardPacketBody>(data, [this](const RSCollectionRewardPacketBody& body) {
            // The claim is recorded from the reply's own record, not from the index that was
            // requested.
            if (const CollectionQuestCompleteData* complete =
                    LobbyRequests::Required(body.collectionQuestCompleteData, "RSCollectionRewardPacketBody",
                                            "collectionQuestCompleteData")) {
                mState.SetCollectionQuestCompleteData(*complete);
            }
        });
    result.body = nullptr;
    LobbyRequests::Answer(request, result);
}
