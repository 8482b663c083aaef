/*
 * Builds a complete game-server client without a transport and offers it to the battle driver.
 * Calls from the battle go through the operations into the pipeline's game queue, which the game
 * server empties. The operations, the notice router and the waits share one session and one set of
 * seams, so what a login or notice stores there is visible to the others. Construction and
 * destruction therefore follow a fixed order.
 */
#include "tests/battle/online/OnlineClient.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "net/ActionSyncWaits.h"
#include "net/GameNoticeRouter.h"
#include "net/GameServerOperations.h"

namespace online_test {

namespace {

constexpr std::int64_t kClockBase = 1'800'000'000;

}  // namespace

std::int64_t ServerClockNow() {
    // Rounds down, so the clock changes only on full seconds: 12.7 s of engine time give
    // 1,800,000,012.
    return kClockBase + static_cast<std::int64_t>(std::floor(engine::Time::RealtimeSinceStartup()));
}

OnlineClient::OnlineClient(std::int64_t userKey)
    : mConnection(mPresenter, nullptr), mPipeline(mConnection, mPresenter, [] { return 5; }) {
    mContext.userKey = userKey;
    mConnection.SetGameMode(true);
    // The pipeline and the seams below keep pointers to members of this object, which is one
    // reason it cannot be copied.
    mPipeline.SetPacketContext(&mContext);
    mPipeline.SetGameServerInProcess(true);
    mRequests = std::make_unique<LobbyRequests>(mPipeline, mPresenter);
    mSeams.driver.SetTarget(&mDriver);
    mSeams.play.SetTarget(&mPlay);
    RoutineHost& host = engine::GameObject::Create("OnlineClient").AddComponent<RoutineHost>();
    // The waits hold on to their host, so it lives across the battle's scene loads.
    engine::DontDestroyOnLoad(&host.GetGameObject());
    mHost = &host;
    mWaits = std::make_unique<ActionSyncWaits>(host, mSeams.driver);
    const auto switchSocket = [this](bool bGameServer) { ChangeServerSocket(bGameServer); };
    // Takes references to the requests and the waits, so both must exist by now; the router below
    // in turn needs the operations.
    mOperations = std::make_unique<GameServerOperations>(
        *mRequests, mConnection, mState, mSignIn, mSeams, mSession, *mWaits, [] { return LoginType::ID; },
        switchSocket);
    mNotices = std::make_unique<GameNoticeRouter>(*mRequests, mState, mSeams, mSession, *mWaits, *mOperations,
                                                  switchSocket);
}

OnlineClient::~OnlineClient() {
    // Taken down in reverse of construction, since each object refers to those built before it.
    // The host goes last, and the check covers one that is already gone.
    mNotices.reset();
    mOperations.reset();
    mWaits.reset();
    if (RoutineHost* host = mHost.Get()) {
        engine::Destroy(&host->GetGameObject());
    }
}

void OnlineClient::SignInToGameServer(const RSMatchingNoticePacketBody& notice,
                                      LobbyRequests::ResponseCallback done) {
    // The notice is not passed to the login, which can reach it only through the shared session,
    // so it has to be stored first.
    mSession.mGSGameServerInfo = notice;
    mOperations->RequestGameServerLogin(std::move(done));
}

std::deque<WebRequestEvent> OnlineClient::TakeQueued() {
    return mPipeline.IsExistReqPVPQueue() ? mPipeline.TakePVPQueue() : std::deque<WebRequestEvent>{};
}

void OnlineClient::RequestGameResult(GameResultType resultType,
                                     std::function<void(const RSCallBackData&)> callback) {
    mOperations->RequestGameResult(resultType, std::move(callback));
}

const GameServerLogin* OnlineClient::GetGameServerLogin() const {
    // Null while no login is held; otherwise it points into the session and is valid as long as
    // that login stays there.
    return mSession.mGSLogin ? &*mSession.mGSLogin : nullptr;
}

void OnlineClient::ChangeServerSocket(bool bGameServer) {
    // Records each call, including a switch to the mode already set. The operations and the router
    // come through here too, so the list covers their switches as well as the battle's.
    socketSwitches.push_back(bGameServer);
    mConnection.SetGameMode(bGameServer);
}

void OnlineClient::RequestGameIamReady(std::function<void(const RSCallBackData&)> callback) {
    mOperations->RequestGameIamReady(std::move(callback));
}

void OnlineClient::RequestGamePlayAction(const GamePlayActionData& actionData,
                                         std::function<void(const RSCallBackData&)> callback) {
    sentActions.push_back(actionData);
    mOperations->RequestGamePlayAction(actionData, std::move(callback));
}

// The client takes the sync value itself when the report leaves.
void OnlineClient::RequestGamePlayActionComplete(const GamePlayActionData& actionData,
                                                 std::int64_t /*syncDataValue*/,
                                                 std::function<void(const RSCallBackData&)> callback) {
    mOperations->RequestGamePlayActionComplete(actionData, std::move(callback));
}

void OnlineClient::RequestGameDataSyncReConfirm(std::int64_t /*syncDataValue*/,
                                                std::function<void(const RSCallBackData&)> callback) {
    // The value given by the battle is dropped here as well; the operations receive just the
    // callback.
    mOperations->RequestGameDataSyncReConfirm(std::move(callback));
}

void OnlineClient::RequestGamePing(std::function<void(const RSCallBackData&)> callback) {
    mOperations->RequestGamePing(std::move(callback));
}

}  // namespace online_test
