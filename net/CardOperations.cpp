#include "net/CardOperations.h"

#include <optional>
#include <utility>

#include "net/CardPacketBodies.h"

namespace {

constexpr const char* kGetAllCardListPath = "api/get/all/cardlist";

// The list when the reply carried it; none tells the player's state to keep its own.
template <class T>
const T* Carried(const std::optional<T>& list) {
    return list ? &*list : nullptr;
}

}  // namespace

CardOperations::CardOperations(LobbyRequests& requests, PlayerStateWriter& state)
    : mRequests(requests), mState(state) {}

void CardOperations::RegisterHandlers(SocketIO::SocketIOComponent& socket) {
    mRequests.On<RQGetAllCardListPacketBody, RSGetAllCardListPacketBody>(
        socket, this, &CardOperations::OnResponseGetAllCardList);
}

void CardOperations::RequestGetAllCardList(int64_t usn, LobbyRequests::ResponseCallback responseCallback) {
    mRequests.Guard([&] {
        RQGetAllCardListPacketBody body;
        body.userKey = usn;
        mRequests.Send(kGetAllCardListPath, body, std::move(responseCallback),
                       [this](const WebRequestEvent& request, engine::codec::ByteView data) {
                           OnResponseGetAllCardList(request, data);
                       });
    });
}

void CardOperations::OnResponseGetAllCardList(const WebRequestEvent& request, engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<RSGetAllCardListPacketBody>(data, [this](const RSGetAllCardListPacketBody& body) {
            mState.SetRefreshCardData(Carried(body.cards), Carried(body.decks),
                                      Carried(body.collectionDatas));
        });
    LobbyRequests::Answer(request, result);
}
