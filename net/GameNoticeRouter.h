#pragma once

#include <cstdint>
#include <functional>

#include "net/ActionSyncWaits.h"
#include "net/GameSeams.h"
#include "net/GameServerOperations.h"
#include "net/GameServerSession.h"
#include "net/LobbyRequests.h"
#include "net/PlayerStateWriter.h"

// The game server's notices of a running match and what each does to the battle: the start, the relayed
// actions in number order, the all-complete reports, the sync checks, the link errors, the escape, the
// room's end and the game's end. Every action notice is answered with a notice-log request saying what was
// done with it.
class GameNoticeRouter {
public:
    // What was done with an action notice, as the notice-log request reports it.
    enum class NoticeLogStatus : std::int32_t {
        CodeError = 0,  // the notice carried a non-zero code
        Taken = 1,      // stale, or an action of no type
        UseCard = 2,
        UnitPass = 3,
        PlayerPass = 4,
    };

    static constexpr std::int32_t kSyncErrorText = 1017013;
    static constexpr std::int32_t kRoomExplodeText = 1017011;

    GameNoticeRouter(LobbyRequests& requests, PlayerStateWriter& state, GameSeams& seams,
                     GameServerSession& session, ActionSyncWaits& waits, GameServerOperations& gameServer,
                     GameServerOperations::ServerSwitch switchSocket);

    void RegisterHandlers(SocketIO::SocketIOComponent& socket);

    // The notice handlers, as the socket's events reach them.
    void OnResponseGameStartNotice(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGamePlayActionNotice(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGamePlayActionCompleteNotice(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseDataSyncErrorReConfirmNotice(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseDataSyncErrorNotice(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGameNetworkErrorNotice(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGameNetworkErrorResolvedNotice(const WebRequestEvent& request,
                                                  engine::codec::ByteView data);
    void OnResponseGameEndNotice(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGameRoomExplodeNotice(const WebRequestEvent& request, engine::codec::ByteView data);

private:
    NoticeLogStatus TakeActionNotice(const GamePlayActionData& action);
    // The one-button dialog of a match that ended on the server's word; its button leaves for the lobby.
    void OpenMatchEndedDialog(std::int32_t textId);

    LobbyRequests& mRequests;
    PlayerStateWriter& mState;
    GameSeams& mSeams;
    GameServerSession& mSession;
    ActionSyncWaits& mWaits;
    GameServerOperations& mGameServer;
    GameServerOperations::ServerSwitch mSwitchSocket;
};
