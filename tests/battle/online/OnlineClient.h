#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/IBattleServer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/GameSeams.h"
#include "net/GameServerSession.h"
#include "net/LobbyRequests.h"
#include "net/NetworkPresenter.h"
#include "net/PacketContext.h"
#include "net/ServerConnection.h"
#include "net/WebRequestEvent.h"
#include "net/WebRequestPipeline.h"
#include "shell/StageNetworkDriver.h"
#include "tests/net/FakeSignInHost.h"
#include "tests/net/RecordingPlayerState.h"

class ActionSyncWaits;
class GameNoticeRouter;
class GameServerOperations;

namespace online_test {

// The game server's clock in whole seconds, which the client's clock follows: it moves with the engine's
// real time, so tests move it by stepping frames.
std::int64_t ServerClockNow();

// The network client of one player in an online battle, as the running game wires it to the battle stage,
// over a pipeline with no transport: what it sends stays in its game queue until the game server takes it,
// and the server's notices and replies are handed to it decoded. To the battle driver it is the server
// client, every call going to the client's game-server operations as in the game.
class OnlineClient final : public IBattleServer {
public:
    explicit OnlineClient(std::int64_t userKey);
    ~OnlineClient() override;
    OnlineClient(const OnlineClient&) = delete;
    OnlineClient& operator=(const OnlineClient&) = delete;

    // Signs in to the game server the matching notice names, as the client does after the switch.
    void SignInToGameServer(const RSMatchingNoticePacketBody& notice, LobbyRequests::ResponseCallback done);
    // Everything queued for the game server since the last call, oldest first.
    std::deque<WebRequestEvent> TakeQueued();

    GameServerOperations& Operations() { return *mOperations; }
    GameNoticeRouter& Notices() { return *mNotices; }
    const RecordingPlayerState& State() const { return mState; }
    std::int64_t UserKey() const { return mContext.userKey; }

    // --- IBattleServer ---
    void RequestGameResult(GameResultType resultType,
                           std::function<void(const RSCallBackData&)> callback) override;
    std::int64_t GetRealServerTimeLong() const override { return ServerClockNow(); }
    std::int64_t GetCurrentServerTimeLong() const override { return ServerClockNow(); }
    void GamePlayEnd() override { ++battlesLeft; }
    const GameServerLogin* GetGameServerLogin() const override;
    bool IsPVPSocketState() const override { return mConnection.IsGameMode(); }
    void ChangeServerSocket(bool bGameServer) override;
    void RequestGameIamReady(std::function<void(const RSCallBackData&)> callback) override;
    void RequestGamePlayAction(const GamePlayActionData& actionData,
                               std::function<void(const RSCallBackData&)> callback) override;
    void RequestGamePlayActionComplete(const GamePlayActionData& actionData, std::int64_t syncDataValue,
                                       std::function<void(const RSCallBackData&)> callback) override;
    void RequestGameDataSyncReConfirm(std::int64_t syncDataValue,
                                      std::function<void(const RSCallBackData&)> callback) override;
    void RequestGamePing(std::function<void(const RSCallBackData&)> callback) override;

    // --- what the battle asked of it ---
    // The actions the battle handed over, at once; each leaves only once the one before is complete.
    std::vector<GamePlayActionData> sentActions;
    // true: to the game server; false: back to the web server.
    std::vector<bool> socketSwitches;
    int battlesLeft = 0;

private:
    // An online battle's stage with the game server's clock.
    struct NetworkPlay final : GamePlayState {
        StageModeType GetPlayMode() const override { return StageModeType::PVP; }
        std::int64_t GetRealServerTimeLong() const override { return ServerClockNow(); }
    };
    struct RoutineHost final : engine::Behaviour {};
    // Each envelope a second after the last, so that no request counts as a repeat of the one before.
    struct SignedIn final : PacketContext {
        std::int64_t userKey = 0;
        mutable std::int64_t nowMs = 1767052800000;
        std::int64_t GetUserKey() const override { return userKey; }
        std::string GetSessionId() const override { return "session-online"; }
        std::string GetAppVersion() const override { return "0.1.0"; }
        std::int64_t GetCurrentTimeMilliseconds() const override { return nowMs += 1000; }
        std::string GetShopSigningKey() const override { return "online-test-key"; }
    };

    NetworkPresenter mPresenter;
    SignedIn mContext;
    RecordingPlayerState mState;
    FakeSignInHost mSignIn;
    StageNetworkDriver mDriver;
    NetworkPlay mPlay;
    GameSeams mSeams;
    GameServerSession mSession;
    ServerConnection mConnection;
    WebRequestPipeline mPipeline;
    std::unique_ptr<LobbyRequests> mRequests;
    engine::Ref<RoutineHost> mHost;
    std::unique_ptr<ActionSyncWaits> mWaits;
    std::unique_ptr<GameServerOperations> mOperations;
    std::unique_ptr<GameNoticeRouter> mNotices;
};

}  // namespace online_test
