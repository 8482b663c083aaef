#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/GameSeams.h"
#include "net/GameServerSession.h"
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
class LobbyRequests;

namespace online_test {

// The network client's action sync of one player, as the running game wires it to the battle stage, over a
// pipeline with no transport: what it sends stays in its game queue until the game server takes it, and
// the server's notices and replies are handed to it decoded.
class OnlineClientSync {
public:
    using Clock = std::function<std::int64_t()>;

    OnlineClientSync(std::int64_t userKey, Clock serverClock);
    ~OnlineClientSync();
    OnlineClientSync(const OnlineClientSync&) = delete;
    OnlineClientSync& operator=(const OnlineClientSync&) = delete;

    // Everything queued for the game server since the last call, oldest first.
    std::deque<WebRequestEvent> TakeQueued();

    GameServerOperations& Operations() { return *mOperations; }
    GameNoticeRouter& Notices() { return *mNotices; }

private:
    // An online battle's stage with the server clock of the test.
    struct NetworkPlay final : GamePlayState {
        Clock clock;
        StageModeType GetPlayMode() const override { return StageModeType::PVP; }
        std::int64_t GetRealServerTimeLong() const override { return clock(); }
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
