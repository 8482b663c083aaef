/*
 * Sends echo requests through the request pipeline to a local server and checks who is told what,
 * and when. Send() builds a request, and the handler registered in SetUp matches the reply to the
 * waiting request by name and writes the text to mAnswers; the failure path writes "failed" to the
 * same list. Replies are also kept in mReplies, which makes one that found no caller visible.
 * Server faults delay or drop replies or close the socket. A derived fixture repeats the work in
 * game mode, where timeouts are handled differently.
 */
#include "net/WebRequestPipeline.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/PacketBody.h"
#include "net/WebExtensions.h"
#include "tests/net/PipelineFixture.h"

// The stand-in server answers RQDebugEcho with RSDebugEcho carrying the same envelope.
struct RQDebugEcho : PacketBody {
    // Each test sends a distinct text, so the echo tells which request a reply belongs to.
    std::string text;
};

// Maps the "text" key to the member. The same mapping serves the request being sent and the echoed
// reply being parsed, since both carry the same envelope.
template <>
struct engine::codec::Fields<RQDebugEcho> {
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("text", &RQDebugEcho::text));
};

namespace nettest {
namespace {

using namespace std::chrono_literals;

// Echo requests whose callers write down what they were answered: the echoed text, or "failed".
class WebRequestPipelineTest : public PipelineFixture {
protected:
    void SetUp() override {
        PipelineFixture::SetUp();
        // A non-zero key counts as signed in; with 0 the pipeline refuses to send, as a test below
        // shows.
        mContext.userKey = 100001;
        // The echo's event handler: the reply goes to whoever waits under the request's name.
        mConnection->GetSocket()->RegisterOn("RSDebugEcho", [this](const SocketIO::SocketIOEvent& event) {
            // Yields the request waiting under that name together with the reply's bytes. When
            // nobody waits, the request has no call-back, so the reply lands in mReplies alone.
            auto [request, bytes] = mPipeline->RecvPacketParse(event, "RQDebugEcho");
            const auto echoed = WebExtensions::OnRequestPacket<RQDebugEcho>(bytes);
            // A reply that does not parse or has no body is recorded as "?", which makes a
            // comparison fail instead of crashing the test.
            const std::string text = echoed && echoed->body ? echoed->body->text : "?";
            mReplies.push_back(text);
            if (request.responseCallBack) {
                RSCallBackData result;
                result.success = true;
                result.code = 0;
                request.responseCallBack(result);
                mAnswers.push_back(text);
            }
        });
    }

    void Send(const std::string& url, const std::string& text, int32_t networkErrorMaxCount = 1,
              bool failWhenDropped = false) {
        RQDebugEcho body;
        body.text = text;
        // The success call-back can stay empty because the event handler records the answer
        // itself. It still has to be set: the handler tests it to learn whether anybody is
        // waiting.
        mPipeline->SendPacket<RQDebugEcho>(
            url, body, [](const RSCallBackData&) {},
            [this](const WebRequestEvent& request, engine::codec::ByteView reply) {
                EXPECT_TRUE(reply.empty());  // the pipeline calls it only to report a failure
                if (request.responseCallBack) {
                    // A default-constructed result stands for the failure; the tests read the
                    // outcome from mAnswers.
                    request.responseCallBack(RSCallBackData());
                }
                mAnswers.push_back("failed");
            },
            networkErrorMaxCount, true, failWhenDropped);
    }

    bool Fault(const std::string& command) { return mServer->Control(command); }

    std::vector<std::string> mAnswers;  // what the callers were told, in order
    std::vector<std::string> mReplies;  // every reply that arrived, answered or not
};

TEST_F(WebRequestPipelineTest, AnsweredRequestReachesItsCallerUnderTheBusyIndicator) {
    Send("debug/echo", "hello");
    // Right after the call the request may be on the wire or the connection may still be in its
    // Request state, so either is accepted.
    EXPECT_TRUE(mPipeline->IsRequestConnected() || mConnection->GetState() == SocketIOState::Request);
    ASSERT_TRUE(StepNetworkUntil([&] { return !mAnswers.empty(); }));
    StepNetwork();
    EXPECT_EQ(mAnswers, std::vector<std::string>{"hello"});
    EXPECT_FALSE(mPipeline->IsRequestConnected());
    EXPECT_EQ(mPresenter.indicatorStarts, 1);
    EXPECT_FALSE(mPresenter.indicating);
    EXPECT_EQ(mPresenter.networkErrorPopups, 0);
}

TEST_F(WebRequestPipelineTest, RequestSentWhileAnotherIsOnTheWireWaitsInTheQueue) {
    ASSERT_TRUE(Connect());
    // The 300 ms delay holds the first reply back, so the first request still occupies the wire
    // when the second is sent.
    ASSERT_TRUE(Fault(R"({"fault":"delay","class":"RSDebugEcho","ms":300})"));
    Send("debug/first", "first");
    ASSERT_TRUE(mPipeline->IsRequestConnected());
    Send("debug/second", "second");
    EXPECT_TRUE(mPipeline->IsExistReqQueue());

    ASSERT_TRUE(StepNetworkUntil([&] { return mAnswers.size() == 2; }));
    // The second leaves the queue after the first is done, so the answers keep the order of
    // sending.
    EXPECT_EQ(mAnswers, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(mPipeline->IsExistReqQueue());
}

TEST_F(WebRequestPipelineTest, TimedOutRequestFailsWithThePopupAndItsLateReplyCallsNobody) {
    // The timeout of 1 s runs out well before the 2.5 s delay, so the failure comes first and the
    // reply about 1.5 s later.
    mTimeOutSeconds = 1;
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Fault(R"({"fault":"delay","class":"RSDebugEcho","ms":2500})"));
    Send("debug/slow", "slow");
    ASSERT_TRUE(StepNetworkUntil([&] { return !mAnswers.empty(); }));
    EXPECT_EQ(mAnswers, std::vector<std::string>{"failed"});
    EXPECT_EQ(mPresenter.networkErrorPopups, 1);
    EXPECT_FALSE(mPipeline->IsRequestConnected());

    ASSERT_TRUE(StepNetworkUntil([&] { return !mReplies.empty(); }));
    EXPECT_EQ(mReplies, std::vector<std::string>{"slow"});
    // The late reply is recorded as received, but the request has already been failed and no
    // longer waits, so the caller is not told a second time.
    EXPECT_EQ(mAnswers, std::vector<std::string>{"failed"});
}

TEST_F(WebRequestPipelineTest, ExemptPathFailsWithoutThePopup) {
    mTimeOutSeconds = 1;
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Fault(R"({"fault":"drop","class":"RSDebugEcho"})"));
    // This path is exempt from the error popup. The caller is still told of the failure; just the
    // popup is left out.
    Send("api/account/all", "dropped");
    ASSERT_TRUE(StepNetworkUntil([&] { return !mAnswers.empty(); }));
    EXPECT_EQ(mAnswers, std::vector<std::string>{"failed"});
    EXPECT_EQ(mPresenter.networkErrorPopups, 0);
}

TEST_F(WebRequestPipelineTest, RepeatedPathWithinHalfASecondIsDroppedWithoutAnAnswer) {
    ASSERT_TRUE(Connect());
    // The repeat comes 300 ms after the first and falls inside the half second. The last comes 600
    // ms after the first and passes, though it is 300 ms after the repeat: a dropped request does
    // not restart the window.
    mContext.stepMs = 300;  // built 0, 300 and 600 ms apart
    Send("api/game/Matching", "first");
    Send("api/game/Matching", "repeat");
    Send("api/game/Matching", "later");
    ASSERT_TRUE(StepNetworkUntil([&] { return mAnswers.size() == 2; }));
    // Further steps would bring out a belated answer to the repeat.
    StepFrames(10);
    StepNetwork();
    EXPECT_EQ(mAnswers, (std::vector<std::string>{"first", "later"}));
}

TEST_F(WebRequestPipelineTest, ARequestThatCannotLeaveWithoutASignInAnswersItsCallerAtOnce) {
    ASSERT_TRUE(Connect());
    // The connection is already open, so the missing sign-in is the sole reason for the refusal.
    mContext.userKey = 0;
    Send("debug/nobody", "nobody");
    // Checked without stepping the network: the failure call-back runs inside the send.
    EXPECT_EQ(mAnswers, std::vector<std::string>{"failed"});
    EXPECT_TRUE(Log().Contains("RQDebugEcho not sent: nobody is signed in"));
    EXPECT_FALSE(mPipeline->IsRequestConnected());
}

TEST_F(WebRequestPipelineTest, UnreachableServerFailsTheQueueAndTheRequestAtOnce) {
    mConnection->SetDomain("ws://127.0.0.1:1");  // nothing listens there
    Send("debug/nowhere", "nowhere");
    // The failed connect is reported within the send as well, with one popup and the socket left
    // closed.
    EXPECT_EQ(mAnswers, std::vector<std::string>{"failed"});
    EXPECT_EQ(mPresenter.networkErrorPopups, 1);
    EXPECT_TRUE(mConnection->IsClosedSocket());
}

TEST_F(WebRequestPipelineTest, ConnectionReopensASecondAfterTheServerClosesIt) {
    int connects = 0;
    int closes = 0;
    // Both listeners are added before the first connect, so the counts start from zero and include
    // it.
    mConnection->GetEvent<ConnectSocketEvent>()->AddListener([&] { ++connects; });
    mConnection->GetEvent<CloseSocketEvent>()->AddListener([&] { ++closes; });
    ASSERT_TRUE(Connect());
    EXPECT_EQ(connects, 1);
    // Kept to prove later that the reconnect produced a new socket with its own id.
    const std::string firstSocket = mConnection->GetWebSocketID();

    ASSERT_TRUE(Fault(R"({"fault":"closeSocket","code":4000,"reason":"bye"})"));
    // The close is awaited on its own first, so that the closed state can be checked before the
    // reconnect.
    ASSERT_TRUE(StepNetworkUntil([&] { return closes == 1; }));
    EXPECT_TRUE(mConnection->IsClosedSocket());
    // The test asks for nothing here: the connection comes back by itself.
    ASSERT_TRUE(StepNetworkUntil([&] { return connects == 2; }));
    EXPECT_TRUE(mConnection->IsConnected());
    EXPECT_NE(mConnection->GetWebSocketID(), firstSocket);

    // Requests flow again on the new connection.
    Send("debug/after", "after");
    ASSERT_TRUE(StepNetworkUntil([&] { return !mAnswers.empty(); }));
    EXPECT_EQ(mAnswers, std::vector<std::string>{"after"});
}

TEST_F(WebRequestPipelineTest, ConnectWaitShowsTheIndicatorOnlyWhenNoneIsShowing) {
    std::optional<bool> connected;
    mConnection->RequestConnect(4.0, true, [&](bool result) { connected = result; });
    EXPECT_TRUE(mPresenter.indicating);
    ASSERT_TRUE(StepNetworkUntil([&] { return connected.has_value(); }));
    EXPECT_TRUE(*connected);
    EXPECT_FALSE(mPresenter.indicating);  // this wait showed it, so it hid it

    // Closing the socket makes the second wait a real connect again.
    mConnection->CloseToSocketID(mConnection->GetWebSocketID());
    // The flag is set directly and so does not count as a start. That is why indicatorStarts stays
    // at 1 below, which shows that the second wait started none, and the flag still being true
    // shows that it hid none.
    mPresenter.indicating = true;  // someone else's indicator
    connected.reset();
    mConnection->RequestConnect(4.0, true, [&](bool result) { connected = result; });
    ASSERT_TRUE(StepNetworkUntil([&] { return connected.has_value(); }));
    EXPECT_TRUE(mPresenter.indicating);
    EXPECT_EQ(mPresenter.indicatorStarts, 1);
}

TEST_F(WebRequestPipelineTest, CloseByOwnSocketIdRunsTheCloseHandlingBeforeReturning) {
    ASSERT_TRUE(Connect());
    // An id that is not the current socket's is turned down.
    EXPECT_FALSE(mConnection->CloseToSocketID("someone-else"));
    EXPECT_TRUE(mConnection->CloseToSocketID(mConnection->GetWebSocketID()));
    // No step lies between the close and this check, so callers may rely on the closed state as
    // soon as the call returns.
    EXPECT_TRUE(mConnection->IsClosedSocket());
}

TEST_F(WebRequestPipelineTest, SwitchToTheGameServerAndBackReconnectsToEachTarget) {
    int connects = 0;
    mConnection->GetEvent<ConnectSocketEvent>()->AddListener([&] { ++connects; });
    ASSERT_TRUE(Connect());
    // Saved so that the way back can be compared with the exact address used before the switch.
    const std::string webUrl = mConnection->GetSocketConnectURL();

    // The stand-in serves as the game server too, under another spelling of its address.
    const std::string gameHost = "ws://localhost:" + std::to_string(mServer->Port("ws"));
    // The port is already part of the address; passing 0 adds nothing to it, as the expected URL
    // shows.
    mConnection->ChangeServerSocket(true, gameHost, 0);
    EXPECT_TRUE(mConnection->IsGameMode());
    EXPECT_EQ(mConnection->GetSocketConnectURL(), "ws://localhost:" + std::to_string(mServer->Port("ws")) +
                                                      "/socket.io/?EIO=4&transport=websocket");
    // Connects are counted across the whole trip: 1 for the web server, 2 for the game server and
    // 3 for the return.
    ASSERT_TRUE(StepNetworkUntil([&] { return connects == 2; }));

    mConnection->ChangeServerSocket(false);
    EXPECT_FALSE(mConnection->IsGameMode());
    EXPECT_EQ(mConnection->GetSocketConnectURL(), webUrl);
    ASSERT_TRUE(StepNetworkUntil([&] { return connects == 3; }));
    EXPECT_TRUE(mConnection->IsConnected());
}

// Game mode: the same server stands in for the match's game server.
class GameModePipelineTest : public WebRequestPipelineTest {
protected:
    void SetUp() override {
        WebRequestPipelineTest::SetUp();
        // A short timeout keeps the resend tests quick; their delays and waits are chosen against
        // this one second.
        mTimeOutSeconds = 1;
        // Mode and host are set before a test calls Connect(), so the first connection already
        // goes to the game target.
        mConnection->SetGameMode(true);
        mConnection->SetPVPServerHost(ServerAddress(), 0);
    }
};

TEST_F(GameModePipelineTest, RequestIsSentAgainThenDroppedAndALateReplyStillReachesItsCaller) {
    ASSERT_TRUE(Connect());
    // Slower than both sends together: the reply of the first send arrives after the drop.
    ASSERT_TRUE(Fault(R"({"fault":"delay","class":"RSDebugEcho","ms":3800})"));
    // Takes the reply of the second send, so the single reply that arrives belongs to the first.
    ASSERT_TRUE(Fault(R"({"fault":"drop","class":"RSDebugEcho"})"));
    // With a count of 1 the request goes out twice. At a 1 s timeout both sends are used up after
    // about 2 s, well before the 3.8 s reply.
    Send("api/game/action", "dropped", 1);
    ASSERT_TRUE(StepNetworkUntil(
        [&] { return !mPipeline->IsRequestConnected() && !mPipeline->IsExistReqPVPQueue(); }));
    // The wire and the game queue are empty although no reply has come: the request was given up
    // silently.
    EXPECT_TRUE(mReplies.empty());
    ASSERT_TRUE(StepNetworkUntil([&] { return !mReplies.empty(); }));
    EXPECT_EQ(mPresenter.networkErrorPopups, 0);
    // Unlike a timed-out web request, a dropped game request keeps its call-back under its name,
    // so the late reply still finds it.
    EXPECT_EQ(mAnswers, std::vector<std::string>{"dropped"});  // never "failed"
}

TEST_F(GameModePipelineTest, NewRequestOfTheSameClassTakesOverFromADroppedOne) {
    ASSERT_TRUE(Connect());
    // Two drops cover both sends of the first request, which leaves the reply to the fresh one
    // untouched.
    ASSERT_TRUE(Fault(R"({"fault":"drop","class":"RSDebugEcho","count":2})"));
    std::vector<std::string> dropped;
    RQDebugEcho body;
    body.text = "dropped";
    // Sent directly because Send() passes an empty call-back, which could not show whether the
    // older caller was run.
    mPipeline->SendPacket<RQDebugEcho>(
        "api/game/action", body, [&](const RSCallBackData&) { dropped.push_back("answered"); },
        [](const WebRequestEvent&, engine::codec::ByteView) {}, 1, true);
    // Sent, timed out, sent again, timed out: dropped without a call-back.
    ASSERT_TRUE(StepNetworkUntil(
        [&] { return !mPipeline->IsRequestConnected() && !mPipeline->IsExistReqPVPQueue(); }));
    EXPECT_TRUE(dropped.empty());

    Send("api/game/action", "fresh", 1);
    ASSERT_TRUE(StepNetworkUntil([&] { return !mAnswers.empty(); }));
    EXPECT_EQ(mAnswers, std::vector<std::string>{"fresh"});
    // Replies are matched by class name, so the fresh request has replaced the dropped one, whose
    // call-back must not run for a reply that is not its own.
    EXPECT_TRUE(dropped.empty());
}

TEST_F(GameModePipelineTest, RequestThatMustBeAnsweredFailsItsCallerOnceItsSendsAreUsedUp) {
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Fault(R"({"fault":"drop","class":"RSDebugEcho","count":2})"));
    // The last argument asks for a failure when the request is dropped; without it the caller
    // would hear nothing, as in the tests above.
    Send("api/game/Login", "unanswered", 0, true);
    ASSERT_TRUE(StepNetworkUntil([&] { return !mAnswers.empty(); }));
    EXPECT_EQ(mAnswers, std::vector<std::string>{"failed"});
    EXPECT_FALSE(mPipeline->IsExistReqPVPQueue());

    // So does one whose link drops while it is on the wire.
    ASSERT_TRUE(Fault(R"({"fault":"delay","class":"RSDebugEcho","ms":3000})"));
    Send("api/game/Login", "cut off", 0, true);
    StepNetwork();
    // Makes sure that the request is really on the wire, so the cut below does not merely hit a
    // queued one.
    ASSERT_TRUE(mPipeline->IsRequestConnected());
    mConnection->CloseToSocketID(mConnection->GetWebSocketID());
    ASSERT_TRUE(StepNetworkUntil([&] { return mAnswers.size() == 2; }));
    EXPECT_EQ(mAnswers.back(), "failed");
}

TEST_F(GameModePipelineTest, PingIsDroppedWhileAnotherGameRequestIsOnTheWireUnlessItsServerTakesTheQueue) {
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Fault(R"({"fault":"delay","class":"RSDebugEcho","ms":300})"));
    Send("api/game/action", "action");
    // The ping is built by hand with just a name and a path, and goes straight to ConnectServer.
    WebRequestEvent ping;
    ping.packetType = WebRequestPipeline::kGamePingName;
    ping.url = "ping";
    mPipeline->ConnectServer(ping);
    // It waits in neither queue: a ping that cannot leave now is discarded.
    EXPECT_FALSE(mPipeline->IsExistReqPVPQueue());
    EXPECT_FALSE(mPipeline->IsExistReqQueue());

    // A game server in the same process takes the game queue itself: the queue is its link.
    mPipeline->SetGameServerInProcess(true);
    mPipeline->ConnectServer(ping);
    // Exactly one entry: the second ping is queued although the action is still on the wire, and
    // the first was not kept for later.
    ASSERT_EQ(mPipeline->GetPVPQueue().size(), 1u);
    EXPECT_EQ(mPipeline->GetPVPQueue().front().packetType, WebRequestPipeline::kGamePingName);
}

}  // namespace
}  // namespace nettest
