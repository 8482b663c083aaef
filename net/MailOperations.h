#pragma once

#include <cstdint>
#include <string>

#include "net/LobbyReplyView.h"
#include "net/LobbyRequests.h"
#include "net/PlayerStateWriter.h"

// The mailbox requests: the list, an open with its rewards, and a send; and the shop and friend replies,
// which are accepted and dropped.
class MailOperations {
public:
    MailOperations(LobbyRequests& requests, PlayerStateWriter& state, LobbyReplyView& view);

    void RegisterHandlers(SocketIO::SocketIOComponent& socket);

    void RequestMailList(LobbyRequests::ResponseCallback responseCallback);
    void RequestMailOpen(int64_t mailID, LobbyRequests::ResponseCallback responseCallback);
    void RequestMailSend(int64_t receiverID, const std::string& message,
                         LobbyRequests::ResponseCallback responseCallback);

private:
    void OnResponseMailList(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseMailOpen(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseMailSend(const WebRequestEvent& request, engine::codec::ByteView data);

    LobbyRequests& mRequests;
    PlayerStateWriter& mState;
    LobbyReplyView& mView;
};
