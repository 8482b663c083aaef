/*
 * Pairs each public Request method with a private OnResponse method that handles its reply. The
 * class keeps no card data itself: replies are written through the state writer and shown through
 * the view, while the shared LobbyRequests does the sending, parsing and answering.
 * RegisterHandlers ties the reply methods to a socket.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/LobbyReplyView.h"
#include "net/LobbyRequests.h"
#include "net/PlayerStateWriter.h"
#include "net/UserCardDeckData.h"

// The requests that read and change the player's cards and decks: the owned-card list, the wallet flag,
// locks, pack buys, deck slots and names, upgrades and their completion, and collection rewards.
class CardOperations {
public:
    // Only stores the three references; nothing is sent or registered until the methods below are
    // called.
    CardOperations(LobbyRequests& requests, PlayerStateWriter& state, LobbyReplyView& view);

    // Takes the socket per call and does not keep it in a member.
    void RegisterHandlers(SocketIO::SocketIOComponent& socket);

    void RequestGetAllCardList(int64_t usn, LobbyRequests::ResponseCallback responseCallback);
    void RequestGetWalletData(LobbyRequests::ResponseCallback responseCallback);
    void RequestCardLock(int64_t nCardSN, bool bLock, LobbyRequests::ResponseCallback responseCallback);
    void RequestCardPackBuy(int64_t nShopID, LobbyRequests::ResponseCallback responseCallback);
    void RequestCardDeckSlotOpen(int64_t openSlot, LobbyRequests::ResponseCallback responseCallback);
    void RequestCardDeckSlotSave(const UserCardDeckData& openCardDeckData,
                                 LobbyRequests::ResponseCallback responseCallback);
    void RequestCardDeckChangeName(int32_t deckSlot, const std::string& deckName,
                                   LobbyRequests::ResponseCallback responseCallback);
    // The cards in resourceCardSNList are used up: a successful reply deletes those it lists from
    // the player's state.
    void RequestCardUpgrade(int64_t upgradCardSN, const std::vector<int64_t>& resourceCardSNList,
                            LobbyRequests::ResponseCallback responseCallback);
    void RequestCardUpgradComplete(int32_t completeSlot, LobbyRequests::ResponseCallback responseCallback);
    void RequestCollectionReward(int32_t collectionIndex, LobbyRequests::ResponseCallback responseCallback);

private:
    // These handlers share one signature so that both the registration and the guarded send can
    // take them. Each ends by answering the request, even when a record it needed was missing.
    void OnResponseGetAllCardList(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGetWalletData(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseCardLock(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseCardPackBuy(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseCardDeckSlotOpen(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseCardDeckSlotSave(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseCardDeckChangeName(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseCardUpgrade(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseCardUpgradComplete(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseCollectionReward(const WebRequestEvent& request, engine::codec::ByteView data);

    // None of the three is owned, so all must outlive this object.
    LobbyRequests& mRequests;
    PlayerStateWriter& mState;
    LobbyReplyView& mView;
};
