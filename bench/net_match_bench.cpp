// The client's share of an online battle's action sync: one relayed action notice decoded, ordered and
// executed, with its notice log and its completion report encoded as they leave; and the network client's
// frame step while nothing is on its way, which every frame of every scene pays.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/codec/Base64.h"
#include "engine/codec/Json.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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
    engine::Debug::SetConsoleEcho(false);
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    engine::EngineOptions options;
    options.resourcesDir = CLIENT_DATA_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "net-match-bench-data";
    options.randomSeed = 1;
    return std::make_unique<engine::Engine>(std::move(options));
}

struct MatchContext final : PacketContext {
    int64_t GetUserKey() const override { return kOwnKey; }
    std::string GetSessionId() const override { return "session-7f3a9c1d"; }
    std::string GetAppVersion() const override { return "0.1.0"; }
    int64_t GetCurrentTimeMilliseconds() const override { return 1767052800123; }
    std::string GetShopSigningKey() const override { return "k9Xq2Lm7v"; }
};

// A driver that executes at once and raises its counters as the real one does.
struct CountingDriver final : NetworkBattleDriver {
    std::int32_t lastNumber = 0;
    std::int64_t executed = 0;

    bool Exists() const override { return true; }
    GamePlayStutas GetGamePlayStatus() const override { return GamePlayStutas::Play; }
    std::int64_t GetAllUnitSyncData() const override { return 987654321; }
    std::int32_t GetLastCompleteActionNumber() const override { return lastNumber; }
    void SetLastCompleteActionNumber(std::int32_t number) override { lastNumber = number; }
    void PlayCardAction(const GamePlayActionData&) override { ++executed; }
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

// The match operations over a pipeline without a transport: what would leave stays in the game queue.
class RelayBench {
public:
    RelayBench()
        : mEngine(MakeEngine()),
          mConnection(mPresenter, nullptr),
          mPipeline(mConnection, mPresenter, [] { return 5; }),
          mRequests(mPipeline, mPresenter) {
        mConnection.SetGameMode(true);
        mPipeline.SetPacketContext(&mContext);
        mSeams.driver.SetTarget(&mDriver);
        mSeams.play.SetTarget(&mPlay);
        RoutineHost& host = engine::GameObject::Create("routines").AddComponent<RoutineHost>();
        mWaits = std::make_unique<ActionSyncWaits>(host, mSeams.driver);
        const auto noSwitch = [](bool) {};
        mGameServer = std::make_unique<GameServerOperations>(
            mRequests, mConnection, UserManager::Instance(), mSignIn, mSeams, mSession, *mWaits,
            [] { return LoginType::ID; }, noSwitch);
        mNotices = std::make_unique<GameNoticeRouter>(mRequests, UserManager::Instance(), mSeams, mSession,
                                                      *mWaits, *mGameServer, noSwitch);
    }

    ~RelayBench() {
        mNotices.reset();
        mGameServer.reset();
        mWaits.reset();
        mEngine.reset();
    }

    // The event of the next own card notice, as the transport hands it over.
    SocketIO::SocketIOEvent NextNotice() {
        RSPacket<GSGamePlayActionNoticePacket> packet;
        packet.body.emplace();
        GamePlayActionData& action = packet.body->gamePlayActionData;
        action.mActionNum = mDriver.lastNumber + 1;
        action.mActionType = GamePlayActionType::UseCard;
        action.mPlayerUserKey = kOwnKey;
        action.mCardInstantID = 1007;
        action.mCardIndex = 300104;
        action.mTouchPointAreaType = InGameTouchPointAreaType::Unit_Slot;
        action.mTouchPointUnitSlot = 3;
        action.mTouchPointUserKey = kOwnKey;
        action.syncDataValue = 987654321;
        return SocketIO::SocketIOEvent(
            "GSGamePlayActionNoticePacket",
            engine::codec::Json(engine::codec::Base64::Encode(WebExtensions::ToSerialize(packet))));
    }

    // Decodes and orders the notice, executes it, and encodes the notice log and the completion as the
    // sender would put them on the wire.
    std::size_t Relay(const SocketIO::SocketIOEvent& event) {
        auto [request, bytes] = mPipeline.RecvPacketParse(event, "GSGamePlayActionNoticePacket");
        mNotices->OnResponseGamePlayActionNotice(request, bytes);
        GamePlayActionData done;
        done.mActionNum = mDriver.lastNumber;
        done.mActionType = GamePlayActionType::UseCard;
        mGameServer->RequestGamePlayActionComplete(done, nullptr);
        std::size_t wireBytes = 0;
        for (const WebRequestEvent& leaving : mPipeline.GetPVPQueue()) {
            wireBytes += engine::codec::Base64::Encode(leaving.packet).size();
        }
        mPipeline.ClearPVPWebRequestQuest();
        return wireBytes;
    }

    std::int64_t Executed() const { return mDriver.executed; }

private:
    std::unique_ptr<engine::Engine> mEngine;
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
    std::unique_ptr<ActionSyncWaits> mWaits;
    std::unique_ptr<GameServerOperations> mGameServer;
    std::unique_ptr<GameNoticeRouter> mNotices;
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
