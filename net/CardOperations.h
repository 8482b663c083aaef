#pragma once

#include <cstdint>

#include "net/LobbyRequests.h"
#include "net/PlayerStateWriter.h"

// The requests that read the player's cards and decks: the owned-card list, whose reply replaces each set
// it carries.
class CardOperations {
public:
    CardOperations(LobbyRequests& requests, PlayerStateWriter& state);

    void RegisterHandlers(SocketIO::SocketIOComponent& socket);

    void RequestGetAllCardList(int64_t usn, LobbyRequests::ResponseCallback responseCallback);

private:
    void OnResponseGetAllCardList(const WebRequestEvent& request, engine::codec::ByteView data);

    LobbyRequests& mRequests;
    PlayerStateWriter& mState;
};
