// The client's share of an online battle's action sync: one relayed action notice decoded, ordered and
// executed, with its notice log and its completion report encoded as they leave; a whole relayed match of
// two clients around a game server in the same process; and the network client's frame step while nothing
// is on its way, which every frame of every scene pays.
#include <benchmark/benchmark.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchEngine.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Json.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "net/ActionSyncWaits.h"
#include "net/GameNoticeRouter.h"
#include "net/GamePacketBodies.h"
#include "net/GameServerOperations.h"
#include "net/LobbyRequests.h"
#include "net/PlayerStateWriter.h"
#include "net/ServerConnection.h"
#include "net/WebExtensions.h"
#include "net/WebManager.h"
#include "net/WebRequestPipeline.h"
#include "shell/UserManager.h"

namespace {

constexpr std::int64_t kOwnKey = 100001;

std::unique_ptr<engine::Engine> MakeEngine() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    return MakeBenchEngine("net-match-bench-data");
}

struct MatchContext final : PacketContext {
    explicit MatchContext(std::int64_t userKey) : mUserKey(userKey) {}
    int64_t GetUserKey() const override { return mUserKey; }
    std::string GetSessionId() const override { return "session-7f3a9c1d"; }
    std::string GetAppVersion() const override { return "0.1.0"; }
    int64_t GetCurrentTimeMilliseconds() const override { return 1767052800123; }
    std::string GetShopSigningKey() const override { return "k9Xq2Lm7v"; }

    std::int64_t mUserKey;
};

// A driver that executes at once and raises its counters as the real one does; the action it executed
// last waits there for its completion report.
struct CountingDriver final : NetworkBattleDriver {
    std::int32_t lastNumber = 0;
    std::int32_t lastNoticeNumber = 0;
    std::int64_t executed = 0;
    std::optional<GamePlayActionData> toComplete;

    bool Exists() const override { return true; }
    GamePlayStutas GetGamePlayStatus() const override { return GamePlayStutas::Play; }
    std::int64_t GetAllUnitSyncData() const override { return 987654321; }
    std::int32_t GetLastCompleteActionNumber() const override { return lastNumber; }
    void SetLastCompleteActionNumber(std::int32_t number) override { lastNumber = number; }
    std::int32_t GetLastCompleteActionNoticeNumber() const override { return lastNoticeNumber; }
    void SetLastCompleteActionNoticeNumber(std::int32_t number) override { lastNoticeNumber = number; }
    void PlayCardAction(const GamePlayActionData& action) override {
        ++executed;
        toComplete = action;
    }
};

struct NetworkPlay final : GamePlayState {
    StageModeType GetPlayMode() const override { return StageModeType::PVP; }
};

struct RoutineHost final : engine::Behaviour {};

struct BenchSignInHost final : SignInHost {
    std::string GetDeviceID() const override { return "device-100001"; }
    std::string GetAdvertisingID() const override { return ""; }
    std::string GetOperatingSystem() const override { return "Linux"; }
    std::string GetDeviceModel() const override { return "bench"; }
    std::string GetCountry() const override { return "US"; }
    std::string GetLanguage() const override { return "en"; }
    std::string GetTimeZone() const override { return "UTC"; }
    std::string GetAppVersion() const override { return "0.1.0"; }
    DeviceFigures GetDeviceFigures() const override { return {}; }
    std::string GetInputEmailID() const override { return ""; }
    std::string GetInputPassword() const override { return ""; }
    void SendAnalytics(const std::string&, const std::map<std::string, std::string>&) override {}
    void QuitByUser() override {}
};

template <class T>
engine::codec::Bytes Reply(const T& body) {
    RSPacket<T> packet;
    packet.body = body;
    return WebExtensions::ToSerialize(packet);
}

// One client's match operations over a pipeline without a transport: what would leave stays in the game
// queue until somebody takes it.
class MatchClient {
public:
    explicit MatchClient(std::int64_t userKey)
        : mContext(userKey),
          mConnection(mPresenter, nullptr),
          mPipeline(mConnection, mPresenter, [] { return 5; }),
          mRequests(mPipeline, mPresenter) {
        mConnection.SetGameMode(true);
        mPipeline.SetPacketContext(&mContext);
        mSeams.driver.SetTarget(&mDriver);
        mSeams.play.SetTarget(&mPlay);
        mHost = &engine::GameObject::Create("routines").AddComponent<RoutineHost>();
        mWaits = std::make_unique<ActionSyncWaits>(*mHost, mSeams.driver);
        const auto noSwitch = [](bool) {};
        mGameServer = std::make_unique<GameServerOperations>(
            mRequests, mConnection, UserManager::Instance(), mSignIn, mSeams, mSession, *mWaits,
            [] { return LoginType::ID; }, noSwitch);
        mNotices = std::make_unique<GameNoticeRouter>(mRequests, UserManager::Instance(), mSeams, mSession,
                                                      *mWaits, *mGameServer, noSwitch);
    }

    ~MatchClient() {
        mNotices.reset();
        mGameServer.reset();
        mWaits.reset();
        if (RoutineHost* host = mHost.Get()) {
            engine::Destroy(&host->GetGameObject());
        }
    }

    std::deque<WebRequestEvent> TakeQueued() { return mPipeline.TakePVPQueue(); }

    // Reports the action the driver executed last complete, as the driver does once it is over.
    void CompleteExecuted() {
        if (mDriver.toComplete) {
            mGameServer->RequestGamePlayActionComplete(*mDriver.toComplete, nullptr);
            mDriver.toComplete.reset();
        }
    }

    std::int64_t UserKey() const { return mContext.mUserKey; }
    WebRequestPipeline& Pipeline() { return mPipeline; }
    GameServerOperations& Operations() { return *mGameServer; }
    GameNoticeRouter& Notices() { return *mNotices; }
    CountingDriver& Driver() { return mDriver; }

private:
    NetworkPresenter mPresenter;
    MatchContext mContext;
    ServerConnection mConnection;
    WebRequestPipeline mPipeline;
    LobbyRequests mRequests;
    CountingDriver mDriver;
    NetworkPlay mPlay;
    GameSeams mSeams;
    GameServerSession mSession;
    BenchSignInHost mSignIn;
    engine::Ref<RoutineHost> mHost;
    std::unique_ptr<ActionSyncWaits> mWaits;
    std::unique_ptr<GameServerOperations> mGameServer;
    std::unique_ptr<GameNoticeRouter> mNotices;
};

GamePlayActionData CardAction(std::int32_t number, std::int64_t userKey) {
    GamePlayActionData action;
    action.mActionNum = number;
    action.mActionType = GamePlayActionType::UseCard;
    action.mPlayerUserKey = userKey;
    action.mCardInstantID = 1007;
    action.mCardIndex = 300104;
    action.mTouchPointAreaType = InGameTouchPointAreaType::Unit_Slot;
    action.mTouchPointUnitSlot = 3;
    action.mTouchPointUserKey = userKey;
    action.syncDataValue = 987654321;
    return action;
}

// The client's share of one relayed action: a notice decoded and ordered, the action executed, its notice
// log and completion report encoded.
class RelayBench {
public:
    RelayBench() : mEngine(MakeEngine()), mClient(std::make_unique<MatchClient>(kOwnKey)) {}
    ~RelayBench() {
        mClient.reset();
        mEngine.reset();
    }

    // The event of the next own card notice, as the transport hands it over.
    SocketIO::SocketIOEvent NextNotice() {
        RSPacket<GSGamePlayActionNoticePacket> packet;
        packet.body.emplace();
        packet.body->gamePlayActionData = CardAction(mClient->Driver().lastNumber + 1, kOwnKey);
        return SocketIO::SocketIOEvent(
            "GSGamePlayActionNoticePacket",
            engine::codec::Json(engine::codec::Base64::Encode(WebExtensions::ToSerialize(packet))));
    }

    // Decodes and orders the notice, executes it, and encodes the notice log and the completion as the
    // sender would put them on the wire.
    std::size_t Relay(const SocketIO::SocketIOEvent& event) {
        auto [request, bytes] = mClient->Pipeline().RecvPacketParse(event, "GSGamePlayActionNoticePacket");
        mClient->Notices().OnResponseGamePlayActionNotice(request, bytes);
        mClient->CompleteExecuted();
        std::size_t wireBytes = 0;
        for (const WebRequestEvent& leaving : mClient->TakeQueued()) {
            wireBytes += engine::codec::Base64::Encode(leaving.packet).size();
        }
        return wireBytes;
    }

    std::int64_t Executed() const { return mClient->Driver().executed; }

private:
    std::unique_ptr<engine::Engine> mEngine;
    std::unique_ptr<MatchClient> mClient;
};

// A game server in the same process between two clients: it takes what each client queued, relays actions
// to both in number order, and sends the all-complete notice once both reported equal sync values.
class InProcessGameServer {
public:
    InProcessGameServer(MatchClient& first, MatchClient& second) : mClients{&first, &second} {}

    // One pass over both clients' queues; false once a client sent what a server would refuse.
    bool Serve() {
        for (MatchClient* client : mClients) {
            for (WebRequestEvent& request : client->TakeQueued()) {
                if (!Answer(*client, request)) {
                    return false;
                }
            }
        }
        return true;
    }

    std::int32_t RelayedActions() const { return mNextNumber - 1; }

private:
    bool Answer(MatchClient& client, WebRequestEvent& request) {
        if (request.packetType == "GQGamePlayActionPacket") {
            const auto packet = WebExtensions::OnRequestPacket<GQGamePlayActionPacket>(request.packet);
            if (!packet || !packet->body || packet->body->gamePlayActionData.mActionNum != mNextNumber) {
                return false;
            }
            ++mNextNumber;
            request.callback(request, Reply(GSGamePlayActionPacket{}));
            GSGamePlayActionNoticePacket notice;
            notice.gamePlayActionData = packet->body->gamePlayActionData;
            const engine::codec::Bytes noticeBytes = Reply(notice);
            for (MatchClient* each : mClients) {
                each->Notices().OnResponseGamePlayActionNotice({}, noticeBytes);
            }
            return true;
        }
        if (request.packetType == "GQGamePlayActionCompletePacket") {
            const auto packet =
                WebExtensions::OnRequestPacket<GQGamePlayActionCompletePacket>(request.packet);
            if (!packet || !packet->body) {
                return false;
            }
            GSGamePlayActionCompletePacket answer;
            answer.serverActionNum = mNextNumber - 1;
            request.callback(request, Reply(answer));
            return Complete(client, *packet->body);
        }
        if (request.callback) {
            request.callback(request, Reply(GSGamePlayActionNoticeLogPacket{}));
        }
        return true;
    }

    bool Complete(MatchClient& client, const GQGamePlayActionCompletePacket& report) {
        const GamePlayActionCompleteData& done = report.gamePlayActionCompleteData;
        auto [pending, first] =
            mCompletions.try_emplace(done.mActionNum, client.UserKey(), report.syncDataValue);
        if (first) {
            return true;
        }
        if (pending->second.first == client.UserKey() || pending->second.second != report.syncDataValue) {
            return false;
        }
        mCompletions.erase(pending);
        GSGamePlayActionAllPlayerCompleteNoticePacket notice;
        notice.gamePlayActionCompleteData = done;
        const engine::codec::Bytes noticeBytes = Reply(notice);
        for (MatchClient* each : mClients) {
            each->Notices().OnResponseGamePlayActionCompleteNotice({}, noticeBytes);
        }
        return true;
    }

    std::array<MatchClient*, 2> mClients;
    std::int32_t mNextNumber = 1;
    // Action number -> the first reporter and its sync value.
    std::map<std::int32_t, std::pair<std::int64_t, std::int64_t>> mCompletions;
};

void BM_RelayedActionInTheClient(benchmark::State& state) {
    RelayBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        const SocketIO::SocketIOEvent notice = bench.NextNotice();  // the server's work, not the client's
        state.ResumeTiming();
        benchmark::DoNotOptimize(bench.Relay(notice));
    }
    if (bench.Executed() != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a relayed action was not executed");
    }
}
BENCHMARK(BM_RelayedActionInTheClient);

// Two clients' action sync around the in-process game server, the movers taking turns: each action sent,
// relayed to both, executed (a peer's after its 0.2 s wait), completed by both and confirmed, stepping the
// engine as the frame loop would. Reported as relayed actions per second.
void BM_RelayedMatchThroughTheStandIn(benchmark::State& state) {
    constexpr std::int32_t kActionsPerMatch = 64;
    constexpr int kMaxFramesPerAction = 120;
    // Enough that the peer's wait passes in one frame: the frame count, not the game time, is the cost.
    constexpr float kTimeScale = 20.0f;
    auto engine = MakeEngine();
    engine::Time::SetTimeScale(kTimeScale);
    std::int64_t relayed = 0;
    for (auto _ : state) {
        MatchClient first(kOwnKey);
        MatchClient second(kOwnKey + 1);
        InProcessGameServer server(first, second);
        for (std::int32_t number = 1; number <= kActionsPerMatch; ++number) {
            MatchClient& mover = number % 2 ? first : second;
            mover.Operations().RequestGamePlayAction(CardAction(number, mover.UserKey()), nullptr);
            int frames = 0;
            while (first.Driver().lastNoticeNumber < number || second.Driver().lastNoticeNumber < number) {
                if (++frames > kMaxFramesPerAction || !server.Serve()) {
                    state.SkipWithError("the match stopped short of an action's confirmation");
                    return;
                }
                engine->Step();
                first.CompleteExecuted();
                second.CompleteExecuted();
            }
        }
        if (first.Driver().executed != kActionsPerMatch || second.Driver().executed != kActionsPerMatch) {
            state.SkipWithError("an action was not executed exactly once on each client");
            return;
        }
        relayed += server.RelayedActions();
    }
    state.counters["actions_per_second"] =
        benchmark::Counter(static_cast<double>(relayed), benchmark::Counter::kIsRate);
    engine::Time::SetTimeScale(1.0f);
}
BENCHMARK(BM_RelayedMatchThroughTheStandIn)->Unit(benchmark::kMillisecond);

// The network client of the running game with every operation installed, signed out and with no
// connection: its frame step.
void BM_IdleWebManagerFrameStep(benchmark::State& state) {
    auto engine = MakeEngine();
    BenchSignInHost signIn;
    WebManager* web = WebManager::Instance();
    web->InstallLobbyOperations(UserManager::Instance(), signIn);
    for (auto _ : state) {
        web->Update();
    }
    engine.reset();
}
BENCHMARK(BM_IdleWebManagerFrameStep);

}  // namespace
