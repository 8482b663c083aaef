/*
 * Builds one player's requests, game-server operations and notice router over a single pipeline,
 * sharing the same state, session, seams and waits. What the client asks for collects in the
 * pipeline's PVP queue until TakeQueued drains it. Construction runs from the pipeline outwards,
 * since each later object is built from earlier ones, and destruction undoes the outer ones in
 * reverse.
 */
#include "tests/battle/online/OnlineClientSync.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "net/ActionSyncWaits.h"
#include "net/GameNoticeRouter.h"
#include "net/GameServerOperations.h"
#include "net/LobbyRequests.h"

namespace online_test {

OnlineClientSync::OnlineClientSync(std::int64_t userKey, Clock serverClock)
    : mConnection(mPresenter, nullptr), mPipeline(mConnection, mPresenter, [] { return 5; }) {
    mContext.userKey = userKey;
    mPlay.clock = std::move(serverClock);
    mConnection.SetGameMode(true);
    mPipeline.SetPacketContext(&mContext);
    mRequests = std::make_unique<LobbyRequests>(mPipeline, mPresenter);
    // The seams only point at the driver and play state held here, so both targets live as long as
    // this object.
    mSeams.driver.SetTarget(&mDriver);
    mSeams.play.SetTarget(&mPlay);
    RoutineHost& host = engine::GameObject::Create("OnlineClientSync").AddComponent<RoutineHost>();
    // The waits hold on to their host, so it lives across the battle's scene loads.
    engine::DontDestroyOnLoad(&host.GetGameObject());
    mHost = &host;
    mWaits = std::make_unique<ActionSyncWaits>(host, mSeams.driver);
    const auto stayOnGameServer = [](bool) {};
    mOperations = std::make_unique<GameServerOperations>(
        *mRequests, mConnection, mState, mSignIn, mSeams, mSession, *mWaits, [] { return LoginType::ID; },
        stayOnGameServer);
    mNotices = std::make_unique<GameNoticeRouter>(*mRequests, mState, mSeams, mSession, *mWaits, *mOperations,
                                                  stayOnGameServer);
}

OnlineClientSync::~OnlineClientSync() {
    // The router was given the operations and the waits, and the waits were given the host, so
    // each goes before what it was built on.
    mNotices.reset();
    mOperations.reset();
    mWaits.reset();
    if (RoutineHost* host = mHost.Get()) {
        engine::Destroy(&host->GetGameObject());
    }
}

std::deque<WebRequestEvent> OnlineClientSync::TakeQueued() {
    // With nothing queued the caller gets an empty deque, so it can loop over the result without
    // asking first.
    return mPipeline.IsExistReqPVPQueue() ? mPipeline.TakePVPQueue() : std::deque<WebRequestEvent>{};
}

}  // namespace online_test
