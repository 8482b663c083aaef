#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/GameResultType.h"
#include "net/GameSeams.h"
#include "net/GameServerSession.h"
#include "net/LobbyRequests.h"
#include "net/PlayerStateWriter.h"

// The web server's requests that start and end a battle: matching and its cancel, the solo match and its
// result, the result of a match a crash interrupted and the replay of a recorded match; and the matching
// notice, which hands the socket to the game server it names.
class MatchOperations {
public:
    // Switches the socket to the game server of the kept notice.
    using EnterGameServer = std::function<void()>;

    MatchOperations(LobbyRequests& requests, PlayerStateWriter& state, GameSeams& seams,
                    GameServerSession& session, EnterGameServer enterGameServer);

    void RegisterHandlers(SocketIO::SocketIOComponent& socket);

    void RequestMatching(std::int32_t selectStageIndex, std::uint16_t selectDeckid,
                         const std::string& password, LobbyRequests::ResponseCallback responseCallback);
    void RequesSoloMatching(std::int32_t nStageIndex, std::uint16_t selectDeckid,
                            LobbyRequests::ResponseCallback responseCallback);
    void RequestMatchingCancel(bool bAuto, LobbyRequests::ResponseCallback responseCallback);
    void RequestCrashErrorGameResult(std::int32_t nRoomid, LobbyRequests::ResponseCallback callback);
    void RequestReplayGameData(std::int64_t logSN, std::int64_t usn,
                               LobbyRequests::ResponseCallback responseCallback);
    // The result of a battle outside a network game.
    void RequestSoloGameResult(GameResultType resultType, LobbyRequests::ResponseCallback responseCallback);

    // The reply handlers, as the socket's events reach them.
    void OnResponseMatching(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseSoloMatching(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseMatchingCancel(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseCrashErrorGameResult(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseReplayGameData(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseSoloGameResult(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseMatchingNotice(const WebRequestEvent& request, engine::codec::ByteView data);

private:
    LobbyRequests& mRequests;
    PlayerStateWriter& mState;
    GameSeams& mSeams;
    GameServerSession& mSession;
    EnterGameServer mEnterGameServer;
};
