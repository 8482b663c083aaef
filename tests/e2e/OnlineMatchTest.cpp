/*
 * Drives the network client through sign-in, matching, battle and result against a Node server
 * that SetUp starts afresh for each test. Tests begin with SignIn, since the later requests go out
 * for that account; online ones then go through MatchWithPeer and, where actions are exchanged,
 * PlayToStart. Control scripts the server's side (its peer, a refusal, altered sync values), and
 * Recording reads back what the server kept of a room. Checks therefore compare two views of one
 * match: what mView, mDriver, mPlay and mPresenter saw locally, and what the server recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/codec/Json.h"
#include "net/RSLoginPacketBody.h"
#include "net/WebManager.h"
#include "tests/e2e/MatchSeams.h"
#include "tests/net/WebManagerFixture.h"
#include "tests/support/net/NodeServer.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::int32_t kPvpStage = 201;
constexpr std::int32_t kFriendStage = 102;
constexpr std::int32_t kPveStage = 101;
// The key the server is expected to give the default account, tester01. SignIn takes the real one
// from the login answer, while this constant serves for own actions and for lookups in the
// recording.
constexpr std::int64_t kOwnKey = 100001;
// The JSON commands below spell this number out as a literal, so a change here has to be made
// there too.
constexpr std::int64_t kPeerKey = 100002;
// Bounds each StepUntil wait in these tests and, through mAwaitDeadline, is handed to the fixture
// for Await.
constexpr auto kDeadline = 10s;

// One client, the whole network client over the stand-in's web and game servers, against the stand-in's
// scripted peer; the battle and the windows are the recording seams.
class OnlineMatchTest : public nettest::WebManagerFixture {
protected:
    // The order matters: the base creates the mWeb that the driver is built on, the server must
    // run before its port can be asked for, and the seams and the address are in place before
    // Initialize.
    void SetUp() override {
        WebManagerFixture::SetUp();
        mAwaitDeadline = kDeadline;
        mServer = engine::testing::NodeServer::Start("web_server.js");
        mDriver = std::make_unique<ScriptedMatchDriver>(*mWeb);
        mWeb->SetBattleDriver(mDriver.get());
        mWeb->SetGameView(&mView);
        mWeb->SetGamePlayState(&mPlay);
        mWeb->SetDomain(DomainType::Qa, "ws://127.0.0.1:" + std::to_string(mServer->Port("ws")));
        mWeb->Initialize();
    }

    // The client is torn down first, while its server still runs; the other way round it would see
    // its link drop in the middle of the teardown.
    void TearDown() override {
        WebManagerFixture::TearDown();
        mServer.reset();
    }

    void Control(const std::string& command) { ASSERT_TRUE(mServer->Control(command)) << command; }

    void SignIn(const std::string& accountId = "tester01") {
        mHost.inputEmailId = accountId;
        mHost.inputPassword = accountId + "-pass";
        AuthUserInfo user;
        user.userId = accountId;
        const auto login = Await([&](WebManager::ResponseCallback done) {
            mWeb->RequestLogin(user, std::nullopt, 1, false, std::move(done));
        });
        ASSERT_TRUE(login && login->success);
        const auto body = login->GetBody<RSLoginPacketBody>();
        // The helper copies the identity from the answer into the fixture's context itself, so it
        // follows whichever account signed in.
        mContext.userKey = body->userKey;
        mContext.sessionId = body->sessionId;
    }

    // The ready screen's matching request with the matching window open, up to the battle scene.
    void Match(std::int32_t stage, const std::string& code = "") {
        // Sets by hand what the ready screen would have chosen. The room code alone decides the
        // mode: "123456" gives FRIEND, an empty code gives PVP.
        mPlay.stageIndex = stage;
        mPlay.mode = code.empty() ? StageModeType::PVP : StageModeType::FRIEND;
        mView.matchingOpen = true;
        const auto reply = Await([&](WebManager::ResponseCallback done) {
            mWeb->RequestMatching(stage, 1, code, std::move(done));
        });
        ASSERT_TRUE(reply && reply->success);
        // Either outcome ends the wait, so a refused match does not have to run into the deadline.
        // A caller that needs the battle has to check mView.entered itself.
        ASSERT_TRUE(StepUntil([&] { return mView.entered == 1 || mView.matchingClosed == 1; }, kDeadline));
    }

    void MatchWithPeer(std::int32_t stage = kPvpStage, const std::string& code = "") {
        // The peer is announced before the client asks, because Match blocks until the matching is
        // decided. For stage 102 and code 123456 the command is
        // {"game":"peer","userKey":100002,"stage":102,"roomPassword":"123456"}.
        Control(R"({"game":"peer","userKey":100002,"stage":)" + std::to_string(stage) +
                R"(,"roomPassword":")" + code + R"("})");
        Match(stage, code);
    }

    // Ready, the mulligan kept whole, up to the start notice.
    void PlayToStart() {
        // Each request waits for the step before it: ready opens the mulligan, and the empty list
        // sent then replaces no card. The counters are compared with exactly 1, so this fits one
        // match per test.
        mWeb->RequestGameIamReady([](const RSCallBackData&) {});
        ASSERT_TRUE(StepUntil([&] { return mDriver->mulligansOpened == 1; }, kDeadline));
        mWeb->RequestMulliganSelect(RoomId(), {}, [](const RSCallBackData&) {});
        ASSERT_TRUE(StepUntil([&] { return mDriver->starts == 1; }, kDeadline));
    }

    std::int32_t RoomId() const {
        // Gives 0 while there is no game login. Tests also call it after the return to the web
        // server, so they rely on the client still holding the last login then.
        const GSEncryptionLoginPacket* login = mWeb->GetGSLogin();
        return login ? login->roomid : 0;
    }

    void PeerPasses() { Control(R"({"game":"peerAction","action":{"misPlayerPassTurn":true}})"); }

    bool OnWebServer() {
        // Both halves are needed: the first says which server the socket is meant for, the second
        // that the link is up.
        return StepUntil([&] { return !mWeb->mIsPVPSocketState() && mWeb->IsConnected(); }, kDeadline);
    }

    // The stand-in's recording of a room.
    engine::codec::Json Recording(std::int32_t roomid) const {
        // Asks the server anew on each call, so the result is a snapshot of that moment. No
        // answer, unreadable JSON and an unknown room all end in the same empty Json.
        const auto answer = mServer->Query(R"({"list":"matches"})");
        const auto parsed = answer ? engine::codec::Json::Parse(*answer) : std::nullopt;
        if (parsed) {
            for (const engine::codec::Json& match :
                 parsed->GetMember("matches").value_or(engine::codec::Json()).GetItems()) {
                if (match.GetInt("roomid") == roomid) {
                    return match;
                }
            }
        }
        return {};
    }

    static std::vector<int> Ints(const engine::codec::Json& array) {
        std::vector<int> values;
        for (const engine::codec::Json& item : array.GetItems()) {
            values.push_back(item.AsInt());
        }
        return values;
    }

    std::unique_ptr<engine::testing::NodeServer> mServer;
    RecordingGameView mView;
    MatchPlayState mPlay;
    // Built in SetUp because it needs *mWeb. The client only gets the bare pointer, and ownership
    // stays here.
    std::unique_ptr<ScriptedMatchDriver> mDriver;
};

// Plays the full course of a ranked match. The peer's pass is action 1 and the own pass action 2,
// and the same pair must show up in the driver, in the server's recording and in the replay.
TEST_F(OnlineMatchTest, RankedMatchRelaysBothWaysSettlesEachActionAndEndsBackOnTheWebServer) {
    SignIn();
    MatchWithPeer();
    ASSERT_EQ(mView.entered, 1);
    PlayToStart();

    PeerPasses();
    // Action 1 has to settle before the own pass is built, which makes that pass action 2 and
    // keeps the expected order fixed.
    ASSERT_TRUE(StepUntil([&] { return mDriver->lastSettled == 1; }, kDeadline));
    mWeb->RequestGamePlayAction(mDriver->NextOwnPass(kOwnKey), [](const RSCallBackData&) {});
    ASSERT_TRUE(StepUntil([&] { return mDriver->lastSettled == 2; }, kDeadline));
    EXPECT_EQ(mDriver->executed, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(mDriver->turnsEnded, 2);

    const auto result = Await([&](WebManager::ResponseCallback done) {
        mWeb->RequestGameResult(GameResultType::WIN, std::move(done));
    });
    ASSERT_TRUE(result && result->success);
    ASSERT_EQ(mView.results.size(), 1u);
    EXPECT_EQ(mView.results[0].mResult, GameResultType::WIN);
    EXPECT_TRUE(OnWebServer());

    const engine::codec::Json recording = Recording(RoomId());
    EXPECT_EQ(recording.GetString("end"), "result");
    std::vector<int> relayed;
    for (const auto& action : recording.GetMember("actions").value_or(engine::codec::Json()).GetItems()) {
        relayed.push_back(action.GetInt("mActionNum"));
    }
    EXPECT_EQ(relayed, (std::vector<int>{1, 2}));
    const auto results = recording.GetMember("results").value_or(engine::codec::Json());
    // Only the own side reports a result; the server's recording must hold WIN for it and the
    // opposite, LOSE, for the scripted peer.
    EXPECT_EQ(results.GetInt(std::to_string(kOwnKey)), static_cast<int>(GameResultType::WIN));
    EXPECT_EQ(results.GetInt(std::to_string(kPeerKey)), static_cast<int>(GameResultType::LOSE));

    // The recording comes back as a replay of the same actions.
    const auto replay = Await([&](WebManager::ResponseCallback done) {
        mWeb->RequestReplayGameData(RoomId(), kOwnKey, std::move(done));
    });
    ASSERT_TRUE(replay && replay->success);
    // The answer's success alone is not enough: the replay must also have been stored in the play
    // state, with both actions.
    ASSERT_TRUE(mPlay.replay.has_value());
    EXPECT_EQ(mPlay.replay->actionData.size(), 2u);
}

// Uses the friend stage with a code shared by both sides, and checks the mode the server recorded
// as well as the entry into the battle.
TEST_F(OnlineMatchTest, FriendsMeetByStageAndRoomCode) {
    SignIn();
    MatchWithPeer(kFriendStage, "123456");
    EXPECT_EQ(mView.entered, 1);
    EXPECT_EQ(RoomId(), Recording(RoomId()).GetInt("roomid"));
    EXPECT_EQ(Recording(RoomId()).GetString("mode"), "FRIEND");
}

TEST_F(OnlineMatchTest, ACancelledMatchingReachesTheWindowAndNoMatchFollows) {
    SignIn();
    mView.matchingOpen = true;
    // Awaits only the reply instead of calling Match, which would go on waiting for a battle or a
    // closed window.
    ASSERT_TRUE(Await([&](WebManager::ResponseCallback done) {
        mWeb->RequestMatching(kPvpStage, 1, "", std::move(done));
    }));
    const auto cancel =
        Await([&](WebManager::ResponseCallback done) { mWeb->RequestMatchingCancel(true, std::move(done)); });
    ASSERT_TRUE(cancel && cancel->success);
    EXPECT_EQ(mView.cancelled, 1);
    // A peer that asks now finds nobody waiting.
    Control(R"({"game":"peer","userKey":100002,"stage":201})");
    // There is no event to wait for when nothing should happen, so the client is stepped for a
    // while to give a wrong match the chance to show up.
    StepSeconds(1);
    EXPECT_EQ(mView.entered, 0);
}

// The refusal is scripted before matching starts, so it is in place when the client reaches the
// game server. The code 1008 must arrive unchanged in the popup.
TEST_F(OnlineMatchTest, ARefusedGameLoginClosesTheWindowWithThePopupAndGoesBackToTheWebServer) {
    SignIn();
    Control(R"({"game":"refuseLogin","code":1008})");
    MatchWithPeer();
    EXPECT_EQ(mView.entered, 0);
    EXPECT_EQ(mView.matchingClosed, 1);
    EXPECT_EQ(mView.errorCodes, (std::vector<std::int32_t>{1008}));
    EXPECT_TRUE(OnWebServer());
}

// With count 1 only the first comparison differs. The client reconfirms once, the values then
// agree, and action 1 settles without a sync error in the recording.
TEST_F(OnlineMatchTest, OneDifferingSyncValueIsReconfirmedAndThenSettles) {
    SignIn();
    MatchWithPeer();
    PlayToStart();
    Control(R"({"game":"alterSync","delta":3,"userKey":100002,"count":1})");
    PeerPasses();
    ASSERT_TRUE(StepUntil([&] { return mDriver->lastSettled == 1; }, kDeadline));
    EXPECT_EQ(mDriver->reconfirms, 1);
    EXPECT_EQ(Recording(RoomId()).GetInt("syncErrors"), 0);
}

// The same change as in the test above but with count 2, so the reconfirmed value differs as well
// and the match is given up.
TEST_F(OnlineMatchTest, ALastingMismatchEndsInTheSyncErrorOnTheWebServerWithTheEntryLimitStored) {
    SignIn();
    MatchWithPeer();
    PlayToStart();
    Control(R"({"game":"alterSync","delta":3,"userKey":100002,"count":2})");
    PeerPasses();
    ASSERT_TRUE(StepUntil([&] { return !mPresenter.dialogs.empty(); }, kDeadline));
    EXPECT_TRUE(OnWebServer());
    EXPECT_NE(std::find(mState.writes.begin(), mState.writes.end(), "SetPVPModeEntryTimeLimit"),
              mState.writes.end());
    EXPECT_EQ(Recording(RoomId()).GetString("end"), "syncError");
    // Still 0, its value before the first action: the disputed pass must not count as settled.
    EXPECT_EQ(mDriver->lastSettled, 0);
    ASSERT_EQ(mPresenter.dialogs.size(), 1u);
    mPresenter.Press(0);
    // Read after the press, as the battle is left through the dialog's button.
    EXPECT_EQ(mPlay.battlesLeft, 1);
}

// The room ends from the server's side with no action played, so the dialog is the first sign the
// test can wait for.
TEST_F(OnlineMatchTest, ARoomExplosionGoesBackToTheWebServerWithItsDialog) {
    SignIn();
    MatchWithPeer();
    PlayToStart();
    Control(R"({"game":"explode"})");
    ASSERT_TRUE(StepUntil([&] { return !mPresenter.dialogs.empty(); }, kDeadline));
    EXPECT_TRUE(OnWebServer());
    EXPECT_EQ(Recording(RoomId()).GetString("end"), "explode");
    mPresenter.Press(0);
    EXPECT_EQ(mPlay.battlesLeft, 1);
}

TEST_F(OnlineMatchTest, ASoloBattleIsAskedForAndItsWinReported) {
    SignIn("newbie01");
    // Match is not used here, so mode and stage are set by hand. There is no peer, mulligan or
    // start notice: the result follows directly on the answer to the request.
    mPlay.mode = StageModeType::PVE;
    mPlay.stageIndex = kPveStage;
    const auto solo = Await(
        [&](WebManager::ResponseCallback done) { mWeb->RequesSoloMatching(kPveStage, 1, std::move(done)); });
    ASSERT_TRUE(solo && solo->success);
    const auto result = Await([&](WebManager::ResponseCallback done) {
        mWeb->RequestGameResult(GameResultType::WIN, std::move(done));
    });
    ASSERT_TRUE(result && result->success);
    ASSERT_EQ(mView.results.size(), 1u);
    EXPECT_EQ(mView.results[0].stageIndex, kPveStage);
    EXPECT_EQ(mView.results[0].mResult, GameResultType::WIN);
}

TEST_F(OnlineMatchTest, AMatchLeftByACrashIsReportedFromTheLobbyAsALoss) {
    SignIn();
    MatchWithPeer();
    PlayToStart();
    // Kept before the socket is switched, so that the report and the lookup name the room of the
    // match that was left.
    const std::int32_t room = RoomId();
    // The process ends mid-match; the next one starts on the web server and reports the remembered room.
    mWeb->ChangeServerSocket(false);
    ASSERT_TRUE(OnWebServer());
    const auto crash = Await(
        [&](WebManager::ResponseCallback done) { mWeb->RequestCrashErrorGameResult(room, std::move(done)); });
    ASSERT_TRUE(crash && crash->success);
    EXPECT_NE(std::find(mState.writes.begin(), mState.writes.end(), "SetArenaData"), mState.writes.end());
    const engine::codec::Json recording = Recording(room);
    EXPECT_EQ(recording.GetString("end"), "linkLoss");
    const auto results = recording.GetMember("results").value_or(engine::codec::Json());
    // The server must tell this ending from a played one: both sides get the disconnect variants
    // of loss and win, not plain LOSE and WIN.
    EXPECT_EQ(results.GetInt(std::to_string(kOwnKey)), static_cast<int>(GameResultType::Disconnet_LOSE));
    EXPECT_EQ(results.GetInt(std::to_string(kPeerKey)), static_cast<int>(GameResultType::Disconnet_WIN));
}

}  // namespace
}  // namespace e2e
