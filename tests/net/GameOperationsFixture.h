/*
 * Builds the match networking objects over recording fakes, so a test can feed in server notices
 * as bytes and read the outcome from plain lists. Reply serializes a body into the packet that the
 * handlers parse. The handlers act through the seams on the driver, view and play state, or send
 * requests that gather in the pipeline's game queue, which QueuedBodies and NoticeLogs decode
 * again. Reading the queue does not empty it, so each read covers the test so far.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "net/ActionSyncWaits.h"
#include "net/GameNoticeRouter.h"
#include "net/GamePacketBodies.h"
#include "net/GameServerOperations.h"
#include "net/LobbyRequests.h"
#include "net/MatchOperations.h"
#include "net/ServerConnection.h"
#include "net/WebExtensions.h"
#include "net/WebRequestPipeline.h"
#include "tables/GameTableManager.h"
#include "tests/net/FakeSignInHost.h"
#include "tests/net/PipelineFixture.h"
#include "tests/net/RecordingNetworkPresenter.h"
#include "tests/net/RecordingPlayerState.h"
#include "tests/support/EngineFixture.h"

namespace nettest {

// SetUp puts this key into the packet context, so notices that carry it concern the local player;
// kPeerKey stands for the opponent.
inline constexpr std::int64_t kOwnKey = 100001;
inline constexpr std::int64_t kPeerKey = 100002;

// playerPass matters for PassTurn: true is the player's own pass, false a unit's pass, which waits
// for the unit's attack to end.
inline GamePlayActionData Action(std::int32_t number, GamePlayActionType type, std::int64_t userKey,
                                 bool playerPass = true) {
    GamePlayActionData action;
    action.mActionNum = number;
    action.mActionType = type;
    action.mPlayerUserKey = userKey;
    action.misPlayerPassTurn = playerPass;
    return action;
}

// The battle driver as a match drives it: its counters and input status set by the test, every call
// written down as one line ("card 3", "pass 4", "EndTurn").
struct RecordingBattleDriver final : NetworkBattleDriver {
    bool exists = true;
    bool gameOver = false;
    GamePlayStutas status = GamePlayStutas::Play;
    bool runningAIUnitBattle = false;
    std::int64_t syncData = 0;
    std::int32_t lastNumber = 0;
    std::int32_t lastNoticeNumber = 0;
    std::int64_t remainPlayTime = 0;
    // Starts at -1 and not at 0, so a test can tell a notice that set the time to 0 from one that
    // never touched it.
    std::int64_t lastCompleteActionTime = -1;
    std::int64_t reconnectVaildTime = 0;
    bool networkError = false;
    std::vector<std::string> calls;

    bool Exists() const override { return exists; }
    bool GetGameOver() const override { return gameOver; }
    GamePlayStutas GetGamePlayStatus() const override { return status; }
    // The status stays at NoTouch until a test sets it back, since nothing in this driver returns
    // it to Play.
    void SetNoTouch() override { status = GamePlayStutas::NoTouch; }
    bool GetRunningAIUnitBattle() const override { return runningAIUnitBattle; }
    std::int64_t GetAllUnitSyncData() const override { return syncData; }
    std::int32_t GetLastCompleteActionNumber() const override { return lastNumber; }
    // Keeps the larger number: after 3, a call with 2 leaves 3. A test that needs another starting
    // point writes the field directly.
    void SetLastCompleteActionNumber(std::int32_t number) override {
        lastNumber = std::max(lastNumber, number);
    }
    std::int32_t GetLastCompleteActionNoticeNumber() const override { return lastNoticeNumber; }
    // Follows the same rule for the all-players-complete notices, which are counted apart from the
    // actions in lastNumber.
    void SetLastCompleteActionNoticeNumber(std::int32_t number) override {
        lastNoticeNumber = std::max(lastNoticeNumber, number);
    }
    // Shows that an action was taken on, possibly well before it runs. Executed() skips this line.
    void SetNoticeGamePlayActionData(const GamePlayActionData& action) override {
        calls.push_back("notice " + std::to_string(action.mActionNum));
    }
    void PlayCardAction(const GamePlayActionData& action) override {
        calls.push_back("card " + std::to_string(action.mActionNum));
    }
    void PassTurnAction(const GamePlayActionData& action) override {
        calls.push_back("pass " + std::to_string(action.mActionNum));
    }
    void EndTurn() override { calls.push_back("EndTurn"); }
    void OpenMulligan() override { calls.push_back("OpenMulligan"); }
    void DelayCloseGamesceneLoading() override { calls.push_back("DelayCloseGamesceneLoading"); }
    void StartGame() override { calls.push_back("StartGame"); }
    // This setter and the three below keep the value without adding a line to calls, so tests that
    // compare the whole list don't have to name them.
    void SetRemainPlayTime(std::int64_t value) override { remainPlayTime = value; }
    void SetLastCompleteActionTime(std::int64_t value) override { lastCompleteActionTime = value; }
    void SetReconnectVaildTime(std::int64_t value) override { reconnectVaildTime = value; }
    void SetNetworkErrorState(bool value) override { networkError = value; }
    // Gives the same answer for either flag, so the expected countdown line does not depend on
    // whose turn it is.
    std::int32_t GetTurnOverRemainTime(bool) const override { return 42; }
    void sendGameDataSyncReconfirm() override { calls.push_back("sendGameDataSyncReconfirm"); }
    void EndGame(GameResultType result, bool isEscape) override {
        // Writes the result as its number, so a value of 4 gives "EndGame 4", and "EndGame 4
        // escape" when the player escaped.
        calls.push_back("EndGame " + std::to_string(static_cast<int>(result)) + (isEscape ? " escape" : ""));
    }
    // Leaves gameOver as it was and switches no socket; a test that needs the state after the end
    // sets it by hand.
    void MyDisconnectEndGame() override { calls.push_back("MyDisconnectEndGame"); }

    // Only the executed actions, in order.
    std::vector<std::string> Executed() const {
        std::vector<std::string> executed;
        for (const std::string& call : calls) {
            // rfind with position 0 can match only at the start of the string, so this is a prefix
            // test: "card 3" passes, "notice 3" and "EndTurn" do not.
            if (call.rfind("card ", 0) == 0 || call.rfind("pass ", 0) == 0) {
                executed.push_back(call);
            }
        }
        return executed;
    }
};

// The match windows, written down one line per call.
struct RecordingGameView final : GameNetworkView {
    bool matchingOpen = false;
    bool hudShown = false;
    std::vector<std::string> calls;
    // Popups go into these two lists and not into calls, so their order relative to other window
    // calls is not recorded.
    std::vector<UIInfoDisconnectMessageData> openedPopups;
    std::vector<PVPDisconnectMessageType> closedPopups;
    std::vector<UIGameReultData> results;

    bool IsMatchingWindowOpen() const override { return matchingOpen; }
    void EnterGame() override { calls.push_back("EnterGame"); }
    void CloseMatchingWindow() override {
        // Clears the flag too, so that IsMatchingWindowOpen agrees with the close from here on.
        matchingOpen = false;
        calls.push_back("CloseMatchingWindow");
    }
    void CancelMatching(bool bAutoCancel) override {
        calls.push_back(std::string("CancelMatching ") + (bAutoCancel ? "auto" : "manual"));
    }
    void CloseMulliganWindow() override { calls.push_back("CloseMulliganWindow"); }
    void OpenDisconnectPopup(const UIInfoDisconnectMessageData& data) override {
        openedPopups.push_back(data);
    }
    void CloseDisconnectPopup(PVPDisconnectMessageType type) override { closedPopups.push_back(type); }
    bool IsBattleHudShown() const override { return hudShown; }
    void RestartTurnCountdown(std::int32_t seconds) override {
        calls.push_back("RestartTurnCountdown " + std::to_string(seconds));
    }
    void HideWindowsDefaultToMiddle() override { calls.push_back("HideWindowsDefaultToMiddle"); }
    void OpenGameResult(const UIGameReultData& data) override {
        results.push_back(data);
        calls.push_back("OpenGameResult");
    }
    // Drops the callback, so whatever the caller wants done after the popup never runs.
    void ErrPopup(std::int32_t code, std::function<void()>) override {
        calls.push_back("ErrPopup " + std::to_string(code));
    }
};

// Answers questions about the current play from fields and counts the ways out of a battle.
// selectedMode and replay begin empty, so a test can tell "never set" from a real value.
struct FakeGamePlayState final : GamePlayState {
    StageModeType mode = StageModeType::PVP;
    std::int32_t stageIndex = 3001;
    std::optional<StageModeType> selectedMode;
    std::int32_t arenaPoint = 0;
    std::optional<ReplayGameData> replay;
    std::int64_t serverTime = 1'800'000'000;

    StageModeType GetPlayMode() const override { return mode; }
    std::int32_t GetCurrentPlayStageIndex() const override { return stageIndex; }
    std::optional<StageModeType> GetSelectStageMode() const override { return selectedMode; }
    std::int32_t GetArenaPoint() const override { return arenaPoint; }
    void SetReplayGameData(const ReplayGameData& data) override { replay = data; }
    std::int64_t GetRealServerTimeLong() const override { return serverTime; }

    bool inBattleStage = false;
    int battlesLeft = 0;
    int lobbyVisits = 0;
    bool IsBattleStageScene() const override { return inBattleStage; }
    // Only counts; inBattleStage stays as it was, so a second exit would be counted as well and
    // show up in the test.
    void GamePlayEnd() override { ++battlesLeft; }
    void GoToLobby() override { ++lobbyVisits; }
};

// Written down for nothing but the routines of the action-sync waits.
struct RoutineHost final : engine::Behaviour {};

// The match operations over a pipeline with no transport: every request a builder sends stays in the game
// queue, where a test reads it; replies and notices are handed to their handlers as the socket would.
class GameOperationsFixture : public engine::testing::EngineFixture {
protected:
    static constexpr std::int32_t kTimeOutSeconds = 1;

    // Builds from the bottom up, because each object takes references to earlier ones: connection,
    // pipeline, requests, waits, server operations, then the router, which needs *mGameServer. The
    // seams get their targets before the objects that work through them exist.
    void SetUp() override {
        EngineFixture::SetUp();
        GameTableManager::Instance().LoadBuiltInTextTable("en");
        mConnection = std::make_unique<ServerConnection>(mPresenter, nullptr);
        // Starts as if already on the game server, so a handler that goes back to the web server
        // makes a visible change.
        mConnection->SetGameMode(true);
        mPipeline =
            std::make_unique<WebRequestPipeline>(*mConnection, mPresenter, [] { return kTimeOutSeconds; });
        mContext.userKey = kOwnKey;
        mPipeline->SetPacketContext(&mContext);
        mRequests = std::make_unique<LobbyRequests>(*mPipeline, mPresenter);
        mSeams.driver.SetTarget(&mDriver);
        mSeams.view.SetTarget(&mView);
        mSeams.play.SetTarget(&mPlay);
        // Gives the waits a live component to run their routines on, so that stepping the engine
        // carries them forward.
        RoutineHost& host = engine::GameObject::Create("routines").AddComponent<RoutineHost>();
        mWaits = std::make_unique<ActionSyncWaits>(host, mSeams.driver);
        // Shared by the server operations and the router. It records the switch twice: in
        // mSwitches for a plain check, and among the view's calls so that its order relative to
        // window calls can be checked. It then sets the connection's mode, as later code may ask
        // for it.
        const auto switchSocket = [this](bool bGameServer) {
            mSwitches.push_back(bGameServer);
            mView.calls.push_back(bGameServer ? "ChangeServerSocket true" : "ChangeServerSocket false");
            mConnection->SetGameMode(bGameServer);
        };
        mGameServer = std::make_unique<GameServerOperations>(
            *mRequests, *mConnection, mState, mHost, mSeams, mSession, *mWaits, [] { return LoginType::ID; },
            switchSocket);
        mNotices = std::make_unique<GameNoticeRouter>(*mRequests, mState, mSeams, mSession, *mWaits,
                                                      *mGameServer, switchSocket);
        // Entering a game server is only counted here, so no connection is attempted.
        mMatch = std::make_unique<MatchOperations>(*mRequests, mState, mSeams, mSession,
                                                   [this] { ++mGameServerEntries; });
    }

    // The engine is torn down first, while the waits and operations that its routines may use
    // still exist. The objects then go in the reverse of the order they were built, so none
    // outlives something it refers to. Requests, pipeline and connection are left to their
    // members' destructors.
    void TearDown() override {
        EngineFixture::TearDown();
        mMatch.reset();
        mNotices.reset();
        mGameServer.reset();
        mWaits.reset();
    }

    // Fills in the body even when the code is non-zero, so a handler that wrongly used it would
    // show in the recorded calls.
    template <class T>
    static engine::codec::Bytes Reply(const T& body, std::int32_t code = 0) {
        RSPacket<T> packet;
        packet.code = code;
        packet.body = body;
        return WebExtensions::ToSerialize(packet);
    }

    // The names of the requests waiting in the game queue, oldest first.
    std::vector<std::string> Queued() const {
        std::vector<std::string> names;
        for (const WebRequestEvent& request : mPipeline->GetPVPQueue()) {
            names.push_back(request.packetType);
        }
        return names;
    }

    // The body of every queued request of that type, oldest first.
    template <class T>
    std::vector<T> QueuedBodies() const {
        std::vector<T> bodies;
        for (const WebRequestEvent& request : mPipeline->GetPVPQueue()) {
            // Matches on the type's simple name, which has to equal the packetType the request was
            // queued under.
            if (request.packetType == GameCore::Utils::SimpleTypeName<T>()) {
                const auto packet = WebExtensions::OnRequestPacket<T>(request.packet);
                // A packet that can't be parsed or has no body is left out without an error, so
                // tests check the size of the result before they index into it.
                if (packet && packet->body) {
                    bodies.push_back(*packet->body);
                }
            }
        }
        return bodies;
    }

    // The notice-log statuses sent so far.
    std::vector<std::int32_t> NoticeLogs() const {
        std::vector<std::int32_t> statuses;
        for (const GQGamePlayActionNoticeLogPacket& log : QueuedBodies<GQGamePlayActionNoticeLogPacket>()) {
            statuses.push_back(log.result);
        }
        return statuses;
    }

    // Compares whole entries, so the name must be exact. It does not tell how often or when the
    // write happened.
    bool Wrote(const std::string& write) const {
        return std::find(mState.writes.begin(), mState.writes.end(), write) != mState.writes.end();
    }

    // Calls the handler directly, so its immediate effects are there on return and only delayed
    // actions need StepSeconds.
    void ActionNotice(const GamePlayActionData& action, std::int32_t code = 0) {
        GSGamePlayActionNoticePacket notice;
        notice.gamePlayActionData = action;
        mNotices->OnResponseGamePlayActionNotice({}, Reply(notice, code));
    }

    // A pass hands remainPlayTime to the driver, so a test of a pass should give a value other
    // than the default 0, which is also the driver's starting value.
    void AllCompleteNotice(std::int32_t actionNum, GamePlayActionType type, std::int64_t remainPlayTime = 0) {
        GSGamePlayActionAllPlayerCompleteNoticePacket notice;
        notice.gamePlayActionCompleteData = {actionNum, type, remainPlayTime};
        mNotices->OnResponseGamePlayActionCompleteNotice({}, Reply(notice));
    }

    // A matching notice naming a game server, as kept once it arrived.
    void KeepMatchingNotice() {
        // Goes straight into the session and through no handler, so it leaves no recorded calls or
        // requests behind.
        RSMatchingNoticePacketBody notice;
        notice.gserverid = 7;
        notice.groomid = 4242;
        notice.gserverip = "127.0.0.1";
        notice.gserverport = 9;
        notice.gserverkey = 987654;
        mSession.mGSGameServerInfo = notice;
    }

    RecordingNetworkPresenter mPresenter;
    SessionPacketContext mContext;
    RecordingPlayerState mState;
    FakeSignInHost mHost;
    RecordingBattleDriver mDriver;
    RecordingGameView mView;
    FakeGamePlayState mPlay;
    GameSeams mSeams;
    GameServerSession mSession;
    // One entry per switch, oldest first: true to the game server, false back to the web server.
    std::vector<bool> mSwitches;
    int mGameServerEntries = 0;
    // Members are destroyed last to first, so the order of these declarations matters: mRequests
    // goes before the mPipeline it uses, and that before mConnection. The fakes above outlive them
    // all.
    std::unique_ptr<ServerConnection> mConnection;
    std::unique_ptr<WebRequestPipeline> mPipeline;
    std::unique_ptr<LobbyRequests> mRequests;
    std::unique_ptr<ActionSyncWaits> mWaits;
    std::unique_ptr<GameServerOperations> mGameServer;
    std::unique_ptr<GameNoticeRouter> mNotices;
    std::unique_ptr<MatchOperations> mMatch;
};

}  // namespace nettest
