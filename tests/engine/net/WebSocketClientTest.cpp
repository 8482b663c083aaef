#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "tests/support/net/Inbox.h"
#include "tests/support/net/LoopbackListener.h"
#include "tests/support/net/NodeServer.h"
#include "tests/support/net/WebServerSuite.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::Inbox;
using testing::LoopbackListener;
using testing::NodeServer;

constexpr auto kDeadline = 5s;
const std::string kEngineIoPath = "/socket.io/?EIO=4&transport=websocket";

class WebSocketClientTest : public engine::testing::WebServerSuite {
protected:

    void SetUp() override {
        WebServerSuite::SetUp();
        Record(mClient);
    }

    // Open, error and close land in one inbox, so their order shows; messages in another.
    void Record(WebSocketClient& client) {
        client.SetOpenHandler([this] { mEvents.Push("open"); });
        client.SetErrorHandler([this](const std::string& message) { mEvents.Push("error:" + message); });
        client.SetCloseHandler([this](std::uint16_t code, const std::string& reason) {
            mEvents.Push("close:" + std::to_string(code) + ":" + reason);
        });
        client.SetMessageHandler([this](const std::string& text) { mMessages.Push(text); });
    }

    void ConnectTo(const std::string& url) {
        const std::size_t openIndex = mEvents.Count();
        ASSERT_TRUE(mClient.Connect(url));
        ASSERT_TRUE(mClient.WaitUntilSettled(kDeadline));
        ASSERT_EQ(mEvents.WaitForItem(openIndex, kDeadline), "open");
    }

    std::string Message(std::size_t index) const {
        return mMessages.WaitForItem(index, kDeadline).value_or("<none>");
    }
    std::string Event(std::size_t index) const {
        return mEvents.WaitForItem(index, kDeadline).value_or("<none>");
    }

    Inbox<std::string> mEvents;
    Inbox<std::string> mMessages;
    WebSocketClient mClient;  // last: its handlers refer to the inboxes
};

TEST_F(WebSocketClientTest, EchoesTextClosesWithStatusAndConnectsAgain) {
    ConnectTo(sServer->WebSocketUrl("/echo"));
    const std::string large(200 * 1024, 'z');
    ASSERT_TRUE(mClient.Send("h\xC3\xA9llo"));
    ASSERT_TRUE(mClient.Send(large));
    EXPECT_EQ(Message(0), "h\xC3\xA9llo");
    EXPECT_EQ(Message(1), large);

    mClient.Close(WebSocketClient::kNormalClosure, "done");
    EXPECT_EQ(Event(1), "close:1000:done");
    EXPECT_EQ(mClient.GetState(), WebSocketState::Closed);
    EXPECT_FALSE(mClient.Send("late"));

    // The same object serves the next connection.
    ASSERT_TRUE(mClient.Connect(sServer->WebSocketUrl("/echo")));
    ASSERT_TRUE(mClient.WaitUntilSettled(kDeadline));
    EXPECT_EQ(Event(2), "open");
    ASSERT_TRUE(mClient.Send("again"));
    EXPECT_EQ(Message(2), "again");
    EXPECT_EQ(mEvents.Count(), 3u);
}

TEST_F(WebSocketClientTest, SendsCustomRequestHeaders) {
    WebSocketConnectOptions options;
    options.headers = {{"X-Client-Version", "0.1.0"}};
    ASSERT_TRUE(mClient.Connect(sServer->WebSocketUrl("/echo?headers=1"), options));
    EXPECT_NE(Message(0).find(R"("x-client-version":"0.1.0")"), std::string::npos) << Message(0);
}

TEST_F(WebSocketClientTest, EngineIoServerOpensWelcomesAnswersPingsAndRoutesEvents) {
    ConnectTo(sServer->WebSocketUrl(kEngineIoPath));
    EXPECT_EQ(Message(0).rfind("0{", 0), 0u) << Message(0);
    EXPECT_NE(Message(0).find(R"("pingInterval":3000,"pingTimeout":10000)"), std::string::npos) << Message(0);
    EXPECT_EQ(Message(1).rfind(R"(42["RSConnected",")", 0), 0u) << Message(1);

    ASSERT_TRUE(mClient.Send("2"));
    ASSERT_TRUE(mClient.Send(R"(42["RQDebugEcho","abc"])"));
    EXPECT_EQ(Message(2), "3");
    EXPECT_EQ(Message(3), R"(42["RSDebugEcho","abc"])");
}

TEST_F(WebSocketClientTest, ScriptedServerFaultsReachTheSocket) {
    ConnectTo(sServer->WebSocketUrl(kEngineIoPath));
    ASSERT_EQ(mMessages.WaitForCount(2, kDeadline), true);  // open packet and welcome
    ASSERT_TRUE(sServer->Control(R"({"fault":"drop","class":"RSDebugEcho"})"));
    ASSERT_TRUE(sServer->Control(R"({"fault":"ignorePings","enabled":true})"));

    // Frames are handled in order, so the second echo arriving first shows the ping and first echo went
    // unanswered.
    ASSERT_TRUE(mClient.Send("2"));
    ASSERT_TRUE(mClient.Send(R"(42["RQDebugEcho","one"])"));
    ASSERT_TRUE(mClient.Send(R"(42["RQDebugEcho","two"])"));
    EXPECT_EQ(Message(2), R"(42["RSDebugEcho","two"])");

    ASSERT_TRUE(sServer->Control(R"({"fault":"malformedFrame","frame":"4{x"})"));
    EXPECT_EQ(Message(3), "4{x");
    EXPECT_EQ(mClient.GetState(), WebSocketState::Open);
}

struct FailingTarget {
    const char* name;
    std::string (*url)(const NodeServer& server);
};

class WebSocketConnectFailureTest : public WebSocketClientTest,
                                    public ::testing::WithParamInterface<FailingTarget> {};

TEST_P(WebSocketConnectFailureTest, ReportsErrorThenAbnormalClose) {
    ASSERT_TRUE(mClient.Connect(GetParam().url(*sServer)));
    EXPECT_FALSE(mClient.WaitUntilSettled(kDeadline));
    EXPECT_EQ(Event(0).rfind("error:", 0), 0u) << Event(0);
    EXPECT_EQ(Event(1).rfind("close:1006:", 0), 0u) << Event(1);
    EXPECT_EQ(mClient.GetState(), WebSocketState::Closed);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, WebSocketConnectFailureTest,
    ::testing::Values(
        FailingTarget{"RefusedPort",
                      [](const NodeServer&) {
                          return "ws://127.0.0.1:" + std::to_string(LoopbackListener::ClosedPort()) + "/";
                      }},
        FailingTarget{"UpgradeDeclined",
                      [](const NodeServer& server) { return server.WebSocketUrl("/socket.io/?EIO=3"); }},
        FailingTarget{"NoTlsOnPlainServer",
                      [](const NodeServer& server) { return server.SecureWebSocketUrl("/echo"); }}),
    [](const ::testing::TestParamInfo<FailingTarget>& info) { return std::string(info.param.name); });

TEST_F(WebSocketClientTest, SilentListenerTimesOutAndCloseGivesUpTheAttempt) {
    LoopbackListener listener(LoopbackListener::Mode::Unresponsive);
    const std::string url = "ws://127.0.0.1:" + std::to_string(listener.Port()) + "/";
    WebSocketConnectOptions options;
    options.connectTimeout = 200ms;
    ASSERT_TRUE(mClient.Connect(url, options));
    EXPECT_FALSE(mClient.WaitUntilSettled(kDeadline));
    EXPECT_NE(Event(0).find("timed out"), std::string::npos) << Event(0);
    EXPECT_EQ(Event(1).rfind("close:1006:", 0), 0u) << Event(1);

    ASSERT_TRUE(mClient.Connect(url));
    mClient.Close(WebSocketClient::kNormalClosure, "give up");
    EXPECT_EQ(Event(2), "close:1000:give up");
    EXPECT_EQ(mClient.GetState(), WebSocketState::Closed);
}

// The opening as a whole has a limit: an upgrade answer that trickles in fails the attempt, although the
// TCP connect was quick and each byte came well within the handshake limit.
TEST_F(WebSocketClientTest, OpenTimeoutBoundsAnUpgradeThatTricklesIn) {
    ASSERT_TRUE(sServer->Control(R"({"fault":"slowUpgrade","ms":2500})"));
    WebSocketConnectOptions options;
    options.openTimeout = 500ms;
    ASSERT_TRUE(mClient.Connect(sServer->WebSocketUrl("/echo"), options));
    EXPECT_FALSE(mClient.WaitUntilSettled(kDeadline));
    EXPECT_NE(Event(0).find("opening the connection to 127.0.0.1:"), std::string::npos) << Event(0);
    EXPECT_NE(Event(0).find("timed out"), std::string::npos) << Event(0);
    EXPECT_EQ(Event(1).rfind("close:1006:", 0), 0u) << Event(1);

    ConnectTo(sServer->WebSocketUrl("/echo"));  // the abandoned attempt leaves the client usable
}

TEST_F(WebSocketClientTest, DestructionCallsNoHandlerMidConnectOrWhileOpen) {
    LoopbackListener listener(LoopbackListener::Mode::Unresponsive);
    {
        WebSocketClient client;
        Record(client);
        ASSERT_TRUE(client.Connect("ws://127.0.0.1:" + std::to_string(listener.Port()) + "/"));
    }
    EXPECT_EQ(mEvents.Count(), 0u);
    {
        WebSocketClient client;
        Record(client);
        ASSERT_TRUE(client.Connect(sServer->WebSocketUrl("/echo")));
        ASSERT_TRUE(client.WaitUntilSettled(kDeadline));
        ASSERT_EQ(Event(0), "open");
        ASSERT_TRUE(client.Send("in flight"));
    }
    EXPECT_EQ(mEvents.Count(), 1u);
}

struct ServerClose {
    const char* name;
    const char* command;
    const char* expectedFirstEvent;
    std::size_t eventsWithClose;  // counting the open
};

class WebSocketServerCloseTest : public WebSocketClientTest,
                                 public ::testing::WithParamInterface<ServerClose> {};

TEST_P(WebSocketServerCloseTest, IsReported) {
    ConnectTo(sServer->WebSocketUrl("/echo"));
    ASSERT_TRUE(sServer->Control(GetParam().command));
    EXPECT_EQ(Event(1).rfind(GetParam().expectedFirstEvent, 0), 0u) << Event(1);
    ASSERT_TRUE(mEvents.WaitForCount(GetParam().eventsWithClose, kDeadline));
    EXPECT_EQ(mEvents.Items().back().rfind("close:", 0), 0u);
    EXPECT_EQ(mClient.GetState(), WebSocketState::Closed);
}

INSTANTIATE_TEST_SUITE_P(
    Closes, WebSocketServerCloseTest,
    ::testing::Values(ServerClose{"WithCloseFrame", R"({"fault":"closeSocket","code":4000,"reason":"bye"})",
                                  "close:4000:bye", 2},
                      ServerClose{"Abrupt", R"({"fault":"closeSocket","abrupt":true})", "error:", 3}),
    [](const ::testing::TestParamInfo<ServerClose>& info) { return std::string(info.param.name); });

TEST_F(WebSocketClientTest, ConcurrentSendsArriveWholeAndInOrderPerThread) {
    ConnectTo(sServer->WebSocketUrl("/echo"));
    constexpr int kPerThread = 300;
    auto sender = [this](char letter) {
        for (int i = 0; i < kPerThread; ++i) {
            mClient.Send(std::string(1, letter) + std::to_string(i) + ":" + std::string(1000 + i, letter));
        }
    };
    std::thread first(sender, 'a');
    std::thread second(sender, 'b');
    first.join();
    second.join();

    ASSERT_TRUE(mMessages.WaitForCount(2 * kPerThread, kDeadline));
    int next[2] = {0, 0};
    for (const std::string& message : mMessages.Items()) {
        const char letter = message.front();
        const std::size_t colon = message.find(':');
        ASSERT_NE(colon, std::string::npos);
        const int index = std::stoi(message.substr(1, colon - 1));
        int& expected = next[letter == 'a' ? 0 : 1];
        EXPECT_EQ(index, expected);
        expected = index + 1;
        EXPECT_EQ(message.substr(colon + 1), std::string(1000 + index, letter));
    }
    EXPECT_EQ(next[0], kPerThread);
    EXPECT_EQ(next[1], kPerThread);
}

TEST_F(WebSocketClientTest, StalledWriteBreaksTheConnectionAfterSendTimeout) {
    ConnectTo(sServer->WebSocketUrl("/echo"));
    ASSERT_TRUE(sServer->Control(R"({"fault":"stopReading"})"));
    mClient.SetSendTimeout(300ms);
    // More than the loopback socket buffers hold, so the write cannot end while the server reads nothing.
    ASSERT_TRUE(mClient.Send(std::string(32 * 1024 * 1024, 'x')));
    EXPECT_NE(Event(1).find("timed out"), std::string::npos) << Event(1);
    EXPECT_EQ(Event(2).rfind("close:1006:", 0), 0u) << Event(2);
}

TEST_F(WebSocketClientTest, RefusesBadRequestsWithoutCallingHandlers) {
    EXPECT_FALSE(mClient.Send("not connected"));
    EXPECT_FALSE(mClient.Connect("http://127.0.0.1:1/"));
    EXPECT_FALSE(mClient.Connect("ws://127.0.0.1:1/a b"));
    WebSocketConnectOptions forged;
    forged.headers = {{"X-Name", "value\r\nX-Forged: 1"}};
    EXPECT_FALSE(mClient.Connect(sServer->WebSocketUrl("/echo"), forged));

    ConnectTo(sServer->WebSocketUrl("/echo"));
    EXPECT_FALSE(mClient.Connect(sServer->WebSocketUrl("/echo")));
    EXPECT_EQ(mEvents.Count(), 1u);  // just the open
}

TEST_F(WebSocketClientTest, HandlerFailureIsReportedAsError) {
    mClient.SetMessageHandler([](const std::string&) { throw std::runtime_error("boom"); });
    ConnectTo(sServer->WebSocketUrl("/echo"));
    ASSERT_TRUE(mClient.Send("x"));
    EXPECT_EQ(Event(1), "error:WebSocket handler failed: boom");
    EXPECT_TRUE(mClient.IsOpen());
}

}  // namespace
}  // namespace engine
