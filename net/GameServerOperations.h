#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "net/ActionSyncWaits.h"
#include "net/GamePlayActionData.h"
#include "net/GameResultType.h"
#include "net/GameSeams.h"
#include "net/GameServerSession.h"
#include "net/LobbyRequests.h"
#include "net/LoginType.h"
#include "net/PlayerStateWriter.h"
#include "net/ServerConnection.h"
#include "net/SignInHost.h"

// The requests of one match to its game server, from the welcome and the sign-in to the result. The ready,
// completion, notice-log, action-sync, room-status and ping requests do nothing outside a network game.
//
// A failed sign-in and a failed result always reach their caller: the sign-in with code -1 when its send
// fails or no welcome comes within kWelcomeWaitSeconds of the switch; the result with code -1 once its
// re-sends are used up or kResultAttempts request time-outs (each with the abort grace) have passed.
class GameServerOperations {
public:
    static constexpr double kWelcomeWaitSeconds = 4.0;
    static constexpr std::int32_t kResultResends = 10;
    static constexpr std::int32_t kResultAttempts = kResultResends + 1;
    using ServerSwitch = std::function<void(bool bGameServer)>;

    GameServerOperations(LobbyRequests& requests, ServerConnection& connection, PlayerStateWriter& state,
                         const SignInHost& host, GameSeams& seams, GameServerSession& session,
                         ActionSyncWaits& waits, std::function<LoginType()> loginType,
                         ServerSwitch switchSocket);

    void RegisterHandlers(SocketIO::SocketIOComponent& socket);
    // Per frame: the welcome wait and the result's deadline.
    void Update();
    // The socket has just been switched: to the game server the welcome is awaited from now.
    void OnServerSwitch(bool bGameServer);

    void RequestGameServerLogin(LobbyRequests::ResponseCallback responseCallback);
    void RequestGameIamReady(LobbyRequests::ResponseCallback responseCallback);
    void RequestMulliganSelect(std::int32_t nRoomid,
                               const std::vector<std::int64_t>& selectRemoveMulliganList,
                               LobbyRequests::ResponseCallback responseCallback);
    void RequestGamePlayAction(GamePlayActionData actionData,
                               LobbyRequests::ResponseCallback responseCallback);
    void RequestGamePlayActionComplete(const GamePlayActionData& actionData,
                                       LobbyRequests::ResponseCallback responseCallback);
    void RequestGameDataSyncReConfirm(LobbyRequests::ResponseCallback responseCallback);
    void RequestGamePlayActionSync(LobbyRequests::ResponseCallback responseCallback);
    void RequestGamePlayActionNoticeLog(std::int32_t logStatus,
                                        LobbyRequests::ResponseCallback responseCallback);
    void RequestGameRoomStatus(std::int32_t nRoomID, LobbyRequests::ResponseCallback responseCallback);
    void RequestGamePing(LobbyRequests::ResponseCallback responseCallback);
    void RequesGameEscape(bool bCheckHack, LobbyRequests::ResponseCallback responseCallback);
    void RequestGameResult(GameResultType resultType, LobbyRequests::ResponseCallback responseCallback);

    // The reply handlers, as the socket's events reach them.
    void OnGameServerConnected(const SocketIO::SocketIOEvent& event);
    void OnResponseGameServerLogin(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGameIamReady(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseMulliganSelect(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGamePlayAction(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGamePlayActionNoticeLog(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGamePlayActionComplete(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGameDataSyncReConfirm(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGameRoomStatus(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGameResult(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGameEscape(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGamePing(const WebRequestEvent& request, engine::codec::ByteView data);

private:
    struct PendingResult;

    // The reply's code and, on 0, its body reach the caller; nothing is written.
    template <class TReply>
    void AnswerWithReply(const WebRequestEvent& request, engine::codec::ByteView data);

    bool IsNetworkGame() const { return mSeams.play->IsNeworkGame(); }
    // The continuation of a sign-in after a switch: the matching window's, or a reconnection's in battle.
    void AfterGameServerLogin(const RSCallBackData& result);
    void FailLoginWithoutWelcome();
    void FailResultAtDeadline();

    LobbyRequests& mRequests;
    ServerConnection& mConnection;
    PlayerStateWriter& mState;
    const SignInHost& mHost;
    GameSeams& mSeams;
    GameServerSession& mSession;
    ActionSyncWaits& mWaits;
    std::function<LoginType()> mLoginType;
    ServerSwitch mSwitchSocket;
    std::optional<double> mWelcomeDeadline;  // real time
    std::shared_ptr<PendingResult> mPendingResult;
};
