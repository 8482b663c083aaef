/*
 * Sends the mailbox requests and applies their replies to the player's state and the view. Each
 * request fills a body and passes it to GuardedSend with the caller's callback and the reply's
 * handler; RegisterHandlers binds the same handlers to the socket. A handler gives the bytes to
 * Parse, with a lambda where the reply changes something, and then passes the result to Answer for
 * the waiting caller. No mail id or other request data is stored here in between, so a handler
 * works from the reply alone.
 */
#include "net/MailOperations.h"

#include <utility>

#include "net/MailPacketBodies.h"
#include "net/RQShopBuyBasePacketBody.h"
#include "net/ServerNumbers.h"
#include "net/SocialPacketBodies.h"

namespace {

constexpr const char* kMailListPath = "api/mail/all";
constexpr const char* kMailOpenPath = "api/mail/open";
constexpr const char* kMailSendPath = "api/mail/send";

// Values of Inventory::mIndex that OnResponseMailOpen acts on; its loop passes over a reward with
// another index.
constexpr int32_t kGoldItemIndex = 10;
constexpr int32_t kCardItemIndex = 21;

}  // namespace

// All three are kept as references, so they must outlive this object.
MailOperations::MailOperations(LobbyRequests& requests, PlayerStateWriter& state, LobbyReplyView& view)
    : mRequests(requests), mState(state), mView(view) {}

// The handlers are bound to this object's address, so it must stay alive and in place for as long
// as the socket can deliver events.
void MailOperations::RegisterHandlers(SocketIO::SocketIOComponent& socket) {
    mRequests.On<RQMailListPacketBody, RSMailListPacketBody>(socket, this,
                                                             &MailOperations::OnResponseMailList);
    mRequests.On<RQMailOpenPacketBody, RSMailOpenPacketBody>(socket, this,
                                                             &MailOperations::OnResponseMailOpen);
    // Without it a send the server accepted would end in a time-out and the network-error popup.
    mRequests.On<RQBMailSendPacketody, RSBMailSendPacketody>(socket, this,
                                                             &MailOperations::OnResponseMailSend);

    mRequests.Drop<RQBShopBuyPacketBody, RSBShopBuyPacketBody>(socket);
    mRequests.Drop<RQShopBuyOtherPacketBody, RSShopBuyOtherPacketBody>(socket);
    mRequests.Drop<RQShopBuyCheckBody, RSShopBuyCheckBody>(socket);
    mRequests.Drop<RQFriendAllPacketBody, RSFriendAllPacketBody>(socket);
    mRequests.Drop<RQFriendRecommendPacketBody, RSFriendRecommendPacketBody>(socket);
    mRequests.Drop<RQFriendRequestPacketBody, RSFriendRequestPacketBody>(socket);
    mRequests.Drop<RQBFriendApprovePacketBody, RSBFriendApprovePacketBody>(socket);
    mRequests.Drop<RQBFriendDeletePacketBody, RSBFriendDeletePacketBody>(socket);
    mRequests.Drop<RQFriendFindPacketBody, RSFriendFindPacketBody>(socket);
    mRequests.Drop<RQBFriendHeartSendPacketBody, RSBFriendHeartSendPacketBody>(socket);
    mRequests.Drop<RQFriendHeartReceivePacketBody, RSFriendHeartReceivePacketBody>(socket);
}

void MailOperations::RequestMailList(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.GuardedSend(kMailListPath, RQMailListPacketBody{}, std::move(responseCallback), this,
                          &MailOperations::OnResponseMailList);
}

void MailOperations::RequestMailOpen(int64_t mailID, LobbyRequests::ResponseCallback responseCallback) {
    RQMailOpenPacketBody body;
    body.mailid = mailID;
    mRequests.GuardedSend(kMailOpenPath, body, std::move(responseCallback), this,
                          &MailOperations::OnResponseMailOpen);
}

void MailOperations::RequestMailSend(int64_t receiverID, const std::string& message,
                                     LobbyRequests::ResponseCallback responseCallback) {
    RQBMailSendPacketody body;
    // The body carries the receiver as text, unlike the numeric mailid of an open: 42 is sent as
    // "42".
    body.receiver = std::to_string(receiverID);
    body.content = message;
    mRequests.GuardedSend(kMailSendPath, body, std::move(responseCallback), this,
                          &MailOperations::OnResponseMailSend);
}

void MailOperations::OnResponseMailList(const WebRequestEvent& request, engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSMailListPacketBody>(
        data, [this](const RSMailListPacketBody& body) { mState.SetMailList(&body.mails); });
    LobbyRequests::Answer(request, result);
}

void MailOperations::OnResponseMailOpen(const WebRequestEvent& request, engine::codec::ByteView data) {
    RSCallBackData result = mRequests.Parse<RSMailOpenPacketBody>(
        data,
        [this](const RSMailOpenPacketBody& body) {
            // The id is taken from the reply, since nothing here records which mail was asked for.
            mState.RemoveMail(body.openMailid);
            Inventory reward;
            reward.mIndex = kGoldItemIndex;
            for (const Inventory& item : body.rewardItems) {
                if (item.mIndex == kGoldItemIndex) {
                    // The state gets each item's own count, while reward keeps the running total
                    // for the view: gold items of 100 and 50 add 100 and then 50, and the view is
                    // given 100 and then 150.
                    mState.AddGold(item.mCount);
                    reward.mCount =
                        static_cast<int32_t>(ServerNumbers::SaturatingAdd(reward.mCount, item.mCount));
                    mView.ShowReward(reward, LobbyReplyView::kRewardDescTextId);
                } else if (item.mIndex == kCardItemIndex && body.rewardCardData) {
                    // Needs both the card index and card data in the reply; a card item without
                    // data is passed over. The wire form is converted once, so the state and the
                    // view get the same card.
                    CardData card;
                    card.CopyValue(&*body.rewardCardData);
                    mState.SetCardData(card);
                    mView.ShowCardInfo(card);
                }
            }
            // Counted after RemoveMail, so that opening the last mail leaves 0 and turns the badge
            // off.
            mState.SetIndicateBadgeMail(mState.GetMailListCount() > 0);
            // Raised once, after the loop, when the gold and card of every reward item are already
            // in the state.
            mState.RaiseGoodsChange();
        },
        true);
    // The code counts only when the reply carried a body.
    if (!result.body) {
        // A code that came without a body is replaced by the default result before the caller sees
        // it.
        result = RSCallBackData{};
    }
    LobbyRequests::Answer(request, result);
}

void MailOperations::OnResponseMailSend(const WebRequestEvent& request, engine::codec::ByteView data) {
    RSCallBackData result = mRequests.Parse<RSBMailSendPacketody>(data);
    // The reply has no fields of its own, so the caller is given the result without a body.
    result.body = nullptr;
    LobbyRequests::Answer(request, result);
}
