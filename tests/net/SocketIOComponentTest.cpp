#include "net/SocketIOComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/codec/Base64.h"
#include "engine/codec/MessagePackValue.h"
#include "engine/core/Time.h"
#include "net/RQShopBuyBasePacketBody.h"
#include "net/WebExtensions.h"
#include "tests/net/FakePacketContext.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/net/LoopbackListener.h"
#include "tests/support/net/NodeServer.h"
#include "tests/support/net/TestCertificate.h"

namespace SocketIO {
namespace {

using namespace std::chrono_literals;
using engine::testing::LoopbackListener;
using engine::testing::NodeServer;
using engine::testing::TestCertificate;

constexpr auto kDeadline = 8s;
const std::string kEngineIoPath = "/socket.io/?EIO=4&transport=websocket";

// A loopback web server and one socket whose events are written down, as "name" or "name:data", in the
// order the handlers ran (always on this thread).
class SocketIOComponentTest : public engine::testing::EngineFixture {
protected:
    void StartServer(const std::vector<std::string>& arguments = {}) {
        mServer = NodeServer::Start("web_server.js", arguments);
        Record("open");
        Record("close");
        Record("error");
        Record("pong");
        Record("RSConnected");
        mSocket.StartSocketIOProcess();
    }

    void Record(const std::string& name) {
        mSocket.RegisterOn(name, [this](const SocketIOEvent& event) {
            mEvents.push_back(event.data && event.data->IsString() ? event.name + ":" + event.data->AsString()
                                                                   : event.name);
        });
    }

    // The server sends this text as one frame.
    bool SendRawFrame(const std::string& frame) const {
        engine::codec::Json command = engine::codec::Json::MakeObject();
        command.Set("fault", "malformedFrame");
        command.Set("frame", frame);
        return mServer->Control(command.Dump());
    }

    std::string Url() const { return mServer->WebSocketUrl(kEngineIoPath); }

    std::size_t Count(std::string_view prefix) const {
        return static_cast<std::size_t>(std::count_if(
            mEvents.begin(), mEvents.end(),
            [&](const std::string& e) { return e == prefix || e.rfind(std::string(prefix) + ":", 0) == 0; }));
    }

    // Steps frames (and so the transport) until `count` events of that name have been handled.
    bool StepUntilCount(std::string_view name, std::size_t count,
                        std::chrono::milliseconds deadline = kDeadline) {
        return StepUntil(
            [&] {
                mSocket.SocketIOProcess();
                return Count(name) >= count;
            },
            deadline);
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        std::copy_if(mEvents.begin(), mEvents.end(), std::back_inserter(errors),
                     [](const std::string& e) { return e.rfind("error", 0) == 0; });
        return errors;
    }

    std::unique_ptr<NodeServer> mServer;
    SocketIOComponent mSocket;
    std::vector<std::string> mEvents;
};

TEST_F(SocketIOComponentTest, ConnectsAndReceivesTheServersWelcome) {
    StartServer();
    ASSERT_TRUE(mSocket.Connect(Url()));
    // The open of the main thread's own connect has run before Connect returned.
    EXPECT_EQ(mEvents, std::vector<std::string>{"open"});
    EXPECT_TRUE(mSocket.IsConnected());

    ASSERT_TRUE(StepUntilCount("RSConnected", 1));
    const std::string welcome = mEvents.back().substr(std::string("RSConnected:").size());
    const std::optional<engine::codec::Bytes> bytes = engine::codec::Base64::Decode(welcome);
    ASSERT_TRUE(bytes.has_value());
    const std::optional<engine::codec::MessagePackValue> body =
        engine::codec::MessagePackValue::Unpack(*bytes);
    ASSERT_TRUE(body.has_value());
    ASSERT_NE(body->Find("socketid"), nullptr);
    EXPECT_EQ(Count("open"), 2u);  // the WebSocket's, then the Engine.IO open packet's

    // Connected: nothing happens.
    EXPECT_TRUE(mSocket.Connect(Url()));
    EXPECT_EQ(Count("open"), 2u);
}

TEST_F(SocketIOComponentTest, CloseReportsBeforeReturningAndOnlyOnce) {
    StartServer();
    ASSERT_TRUE(mSocket.Connect(Url()));
    ASSERT_TRUE(StepUntilCount("RSConnected", 1));

    mSocket.Close();
    EXPECT_EQ(Count("close"), 1u);
    EXPECT_FALSE(mSocket.IsConnected());
    mSocket.Close();  // not connected: nothing
    StepFrames(30);
    mSocket.SocketIOProcess();
    EXPECT_EQ(Count("close"), 1u);

    // The same object connects again at once.
    ASSERT_TRUE(mSocket.Connect(""));
    ASSERT_TRUE(StepUntilCount("RSConnected", 2));
}

TEST_F(SocketIOComponentTest, ReconnectsAfterTheServerClosedOrCutTheConnection) {
    StartServer();
    ASSERT_TRUE(mSocket.Connect(Url()));
    ASSERT_TRUE(StepUntilCount("RSConnected", 1));

    const std::string faults[] = {R"({"fault":"closeSocket","code":4000,"reason":"bye"})",
                                  R"({"fault":"closeSocket","abrupt":true})"};
    std::size_t closes = 0;
    for (const std::string& fault : faults) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(mServer->Control(fault));
        ASSERT_TRUE(StepUntilCount("close", ++closes));
        EXPECT_FALSE(mSocket.IsConnected());

        ASSERT_TRUE(mSocket.Connect(""));
        EXPECT_EQ(mSocket.GetConnectedUrl(), Url());
        ASSERT_TRUE(StepUntilCount("RSConnected", closes + 1));
    }
    EXPECT_EQ(Count("close"), closes);
}

// Pings answered within the time-out never close the link, even where the time-out is shorter than the
// interval, the answer takes a while, or frames run many game seconds per wall second.
TEST_F(SocketIOComponentTest, AnsweredPingsKeepTheConnectionOpen) {
    struct Case {
        const char* interval;
        const char* timeout;
        int pongDelayMs;
    };
    const Case cases[] = {{"1000", "2500", 0}, {"1000", "600", 300}};
    for (const Case& values : cases) {
        SCOPED_TRACE(std::string(values.interval) + "/" + values.timeout);
        mEvents.clear();
        mServer.reset();
        StartServer({"--ping-interval", values.interval, "--ping-timeout", values.timeout});
        ASSERT_TRUE(
            mServer->Control(R"({"fault":"delayPongs","ms":)" + std::to_string(values.pongDelayMs) + "}"));
        ASSERT_TRUE(mSocket.Connect(Url()));
        engine::Time::SetTimeScale(20.0f);
        ASSERT_TRUE(StepUntilCount("pong", 3));
        engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(mSocket.GetPingInterval(), std::stoi(values.interval));
        EXPECT_EQ(mSocket.GetPingTimeout(), std::stoi(values.timeout));
        EXPECT_TRUE(mSocket.IsConnected());
        EXPECT_EQ(Count("close"), 0u);
        mSocket.Close();
    }
}

TEST_F(SocketIOComponentTest, UnansweredPingsCloseTheConnectionByTheServersValues) {
    // pingTimeout / pingInterval rounds to 0: one unanswered ping at a check closes the connection.
    StartServer({"--ping-interval", "1000", "--ping-timeout", "500"});
    ASSERT_TRUE(mServer->Control(R"({"fault":"ignorePings","enabled":true})"));
    ASSERT_TRUE(mSocket.Connect(Url()));
    ASSERT_TRUE(StepUntilCount("close", 1));
    EXPECT_FALSE(mSocket.IsConnected());
    EXPECT_EQ(mSocket.GetPingInterval(), 1000);
    EXPECT_GE(mSocket.GetPingAccCount(), 1);
    EXPECT_TRUE(Log().Contains("소켓 핑체크 만료 카운트 도달!"));
    EXPECT_EQ(Count("pong"), 0u);
}

// The new link starts with no unanswered pings, even when its open packet is slow and the expiry check
// is due in the very frame of the reconnect.
TEST_F(SocketIOComponentTest, AReconnectAfterPingExpiryIsNotClosedByTheOldLinksCount) {
    StartServer({"--ping-interval", "1000", "--ping-timeout", "1500"});  // limit 1: the second miss closes
    ASSERT_TRUE(mServer->Control(R"({"fault":"ignorePings","enabled":true})"));
    ASSERT_TRUE(mSocket.Connect(Url()));
    ASSERT_TRUE(StepUntilCount("close", 1));
    ASSERT_GE(mSocket.GetPingAccCount(), 2);

    ASSERT_TRUE(mServer->Control(R"({"fault":"reset"})"));
    ASSERT_TRUE(mServer->Control(R"({"fault":"delay","class":"open","ms":1500})"));
    ASSERT_TRUE(mSocket.Connect(""));
    EXPECT_LE(mSocket.GetPingAccCount(), 1);  // the worker may have pinged the new link once
    // More than a second of frames, so the expiry check runs, all before the open packet can arrive.
    for (int frame = 0; frame < 90; ++frame) {
        mSocket.SocketIOProcess();
        StepFrames(1);
    }
    EXPECT_TRUE(mSocket.IsConnected());
    EXPECT_EQ(Count("close"), 1u);
    ASSERT_TRUE(StepUntilCount("RSConnected", 2));
}

// The server's close packet ends the link, so that the next connect opens a new one and says so.
TEST_F(SocketIOComponentTest, AClosePacketClosesTheLinkAndTheNextConnectOpensAgain) {
    StartServer();
    ASSERT_TRUE(mSocket.Connect(Url()));
    ASSERT_TRUE(StepUntilCount("RSConnected", 1));
    const std::size_t opens = Count("open");

    ASSERT_TRUE(mServer->Control(R"({"fault":"closePacket"})"));
    ASSERT_TRUE(StepUntilCount("close", 1));
    EXPECT_EQ(mEvents.back(), "close:close by peer");
    EXPECT_FALSE(mSocket.IsConnected());

    ASSERT_TRUE(mSocket.Connect(""));
    EXPECT_EQ(Count("open"), opens + 1);
    ASSERT_TRUE(StepUntilCount("RSConnected", 2));
    StepFrames(30);
    mSocket.SocketIOProcess();
    EXPECT_EQ(Count("close"), 1u);  // the WebSocket's own close report is not a second close
}

// A server that answers the upgrade a byte at a time holds the caller no longer than the connect wait:
// this answer would complete within the old handshake limit, but not within the wait.
TEST_F(SocketIOComponentTest, ASlowUpgradeFailsWithinTheConnectWait) {
    StartServer();
    const auto trickle = SocketIOComponent::kConnectWait + 1500ms;
    ASSERT_TRUE(mServer->Control(R"({"fault":"slowUpgrade","ms":)" + std::to_string(trickle.count()) + "}"));
    EXPECT_FALSE(mSocket.Connect(Url()));
    ASSERT_GE(mEvents.size(), 2u);
    EXPECT_NE(mEvents.front().find("timed out"), std::string::npos) << mEvents.front();
    EXPECT_EQ(mEvents.back(), "close");

    // The next attempt is not held up by the abandoned one.
    ASSERT_TRUE(mSocket.Connect(Url()));
    ASSERT_TRUE(StepUntilCount("RSConnected", 1));
}

// An interval of 0 or below, or none, would stop the pings: the one in force stays.
TEST_F(SocketIOComponentTest, AServerIntervalThatIsNoIntervalKeepsTheIntervalInForce) {
    for (const char* interval : {"0", "-5", "none"}) {
        SCOPED_TRACE(interval);
        mEvents.clear();
        mServer.reset();
        StartServer({"--ping-interval", interval, "--ping-timeout", "7000"});
        ASSERT_TRUE(mSocket.Connect(Url()));
        ASSERT_TRUE(StepUntil(
            [&] {
                mSocket.SocketIOProcess();
                return mSocket.GetPingTimeout() == 7000;
            },
            kDeadline));
        EXPECT_EQ(mSocket.GetPingInterval(), SocketIOComponent::kDefaultPingInterval);
        StepSeconds(2.0);
        mSocket.SocketIOProcess();
        EXPECT_TRUE(mSocket.IsConnected());
        mSocket.Close();
    }
}

// Only the first open packet of a link is its handshake: later ones, empty or well formed, change neither
// the ping values nor anything a handler sees.
TEST_F(SocketIOComponentTest, OpenPacketsAfterTheHandshakeAreIgnored) {
    StartServer({"--ping-interval", "2000", "--ping-timeout", "3000"});
    ASSERT_TRUE(mSocket.Connect(Url()));
    ASSERT_TRUE(StepUntilCount("RSConnected", 1));
    const std::size_t opens = Count("open");

    ASSERT_TRUE(SendRawFrame("0[]"));
    ASSERT_TRUE(SendRawFrame(R"(0{"sid":"x","pingInterval":500,"pingTimeout":100})"));
    ASSERT_TRUE(StepUntil(
        [&] {
            mSocket.SocketIOProcess();
            return Log().Contains("an open packet after the handshake, ignored");
        },
        kDeadline));
    StepFrames(10);
    mSocket.SocketIOProcess();
    EXPECT_EQ(Count("open"), opens);
    EXPECT_EQ(mSocket.GetPingInterval(), 2000);
    EXPECT_EQ(mSocket.GetPingTimeout(), 3000);
    EXPECT_TRUE(mSocket.IsConnected());

    // The next link has its own handshake.
    mSocket.Close();
    ASSERT_TRUE(mSocket.Connect(""));
    ASSERT_TRUE(StepUntilCount("RSConnected", 2));
    EXPECT_EQ(Count("open"), opens + 2);
}

TEST_F(SocketIOComponentTest, BadFramesAreDroppedWithAnErrorThatNamesNoPayload) {
    StartServer();
    ASSERT_TRUE(mSocket.Connect(Url()));
    ASSERT_TRUE(StepUntilCount("RSConnected", 1));

    const std::string secret = "c2VjcmV0LXNlc3Npb24";
    const std::string frames[] = {
        "42[\"RSSecret\",\"" + secret + "\",\"x\"]",  // three elements
        "42[7,\"" + secret + "\"]",                   // a number for a name
        "4x[\"" + secret + "\"]",                     // no socket type
    };
    for (const std::string& frame : frames) {
        ASSERT_TRUE(SendRawFrame(frame));
    }
    ASSERT_TRUE(StepUntilCount("error", 3));
    const std::vector<std::string> errors = Errors();
    for (std::size_t i = 0; i < errors.size(); ++i) {
        SCOPED_TRACE(errors[i]);
        EXPECT_EQ(errors[i].find(secret), std::string::npos);
        EXPECT_NE(errors[i].find(std::to_string(frames[i].size()) + " characters"), std::string::npos);
    }
    EXPECT_NE(errors[0].find("Invalid number of parameters received: 3"), std::string::npos);
    EXPECT_NE(errors[0].find("event RSSecret"), std::string::npos);
    EXPECT_NE(errors[1].find("Invalid parameter type. NUMBER received while expecting STRING"),
              std::string::npos);
    EXPECT_NE(errors[2].find("Packet decoding failed"), std::string::npos);
    EXPECT_TRUE(mSocket.IsConnected());
    EXPECT_EQ(Count("RSSecret"), 0u);
}

TEST_F(SocketIOComponentTest, HandlersMaySendCloseConnectAndFailWithoutStoppingTheDrain) {
    StartServer();
    int laterHandlerRuns = 0;
    bool reconnected = false;
    mSocket.RegisterOn("RSConnected", [&](const SocketIOEvent&) {
        if (Count("RSConnected") == 1) {
            EXPECT_TRUE(mSocket.EmitEncodedData("RQDebugEcho", "AA=="));
            mSocket.Close();
            throw std::runtime_error("boom");
        }
    });
    mSocket.RegisterOn("RSConnected", [&](const SocketIOEvent&) { ++laterHandlerRuns; });
    mSocket.RegisterOn("close", [&](const SocketIOEvent&) {
        if (!reconnected) {
            reconnected = true;
            EXPECT_TRUE(mSocket.Connect(""));
        }
    });
    ASSERT_TRUE(mSocket.Connect(Url()));
    ASSERT_TRUE(StepUntilCount("RSConnected", 2));
    EXPECT_EQ(Count("close"), 1u);
    EXPECT_EQ(laterHandlerRuns, 2);
    EXPECT_TRUE(Log().Contains(">>> event:RSConnected, exception:boom"));
    EXPECT_TRUE(mSocket.IsConnected());
}

TEST_F(SocketIOComponentTest, OtherPacketsAreDroppedSilentlyAndUnhandledEventsAreLogged) {
    StartServer();
    Record("RSMarker");
    ASSERT_TRUE(mSocket.Connect(Url()));
    ASSERT_TRUE(StepUntilCount("RSConnected", 1));
    const std::size_t before = mEvents.size();
    for (const std::string frame : {"40", "41", "43[\"RSMarker\"]", "44{\"message\":\"no\"}", "5", "6",
                                    "42[\"RSNobody\",{}]", "42[\"RSMarker\"]"}) {
        ASSERT_TRUE(SendRawFrame(frame));
    }
    ASSERT_TRUE(StepUntilCount("RSMarker", 1));
    EXPECT_EQ(std::vector<std::string>(mEvents.begin() + static_cast<std::ptrdiff_t>(before), mEvents.end()),
              std::vector<std::string>{"RSMarker"});
    EXPECT_TRUE(Log().Contains(">>> event:RSNobody not in handler."));
}

TEST_F(SocketIOComponentTest, AFailedConnectReportsErrorAndCloseBeforeReturning) {
    StartServer();
    const std::string urls[] = {
        "ws://127.0.0.1:" + std::to_string(LoopbackListener::ClosedPort()) + kEngineIoPath,
        "ws://bad host/socket.io/",
        "http://127.0.0.1:80/",
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        mEvents.clear();
        EXPECT_FALSE(mSocket.Connect(url));
        ASSERT_GE(mEvents.size(), 2u);
        EXPECT_EQ(mEvents.front().rfind("error:", 0), 0u);
        EXPECT_EQ(mEvents.back(), "close");
        EXPECT_FALSE(mSocket.IsConnected());
    }

    // A server address that did not parse is refused the same way, never tried as plain WebSocket.
    mEvents.clear();
    EXPECT_FALSE(mSocket.Connect(ServiceAddress::Parse("api.cardclient.example:8080")));
    EXPECT_EQ(mEvents, (std::vector<std::string>{"error:Invalid service address", "close"}));

    const std::optional<ServiceAddress> loopback =
        ServiceAddress::Parse("ws://127.0.0.1:" + std::to_string(mServer->Port("ws")));
    EXPECT_TRUE(mSocket.Connect(loopback));
    EXPECT_EQ(mSocket.GetConnectedUrl(), Url());
}

TEST_F(SocketIOComponentTest, SendsEventsOnlyWhileConnected) {
    StartServer();
    EXPECT_FALSE(mSocket.EmitEncodedData("RQDebugEcho", "AA=="));
    ASSERT_TRUE(mSocket.Connect(Url()));
    EXPECT_TRUE(mSocket.EmitEncodedData("RQDebugEcho", "AA=="));
}

TEST_F(SocketIOComponentTest, AStampedEnvelopeTravelsAsItsEventUnchanged) {
    StartServer();
    Record("RSDebugEcho");
    ASSERT_TRUE(mSocket.Connect(Url()));
    ASSERT_TRUE(StepUntilCount("RSConnected", 1));

    const FakePacketContext context;
    RQBShopBuyPacketBody body;
    body.productId = 5001;
    body.receipt = std::string(4000, 'r');  // a receipt-sized body
    RQPacket<RQBShopBuyPacketBody> packet;
    WebExtensions::SetRQPacketData(packet, body, true, context);
    const std::string data = engine::codec::Base64::Encode(WebExtensions::ToSerialize(packet));

    ASSERT_TRUE(mSocket.EmitEncodedData("RQDebugEcho", data));
    ASSERT_TRUE(StepUntilCount("RSDebugEcho", 1));
    EXPECT_EQ(mEvents.back(), "RSDebugEcho:" + data);
    const std::optional<engine::codec::Bytes> bytes = engine::codec::Base64::Decode(data);
    ASSERT_TRUE(bytes.has_value());
    const auto echoed = WebExtensions::OnRequestPacket<RQBShopBuyPacketBody>(*bytes);
    ASSERT_TRUE(echoed.has_value());
    EXPECT_EQ(echoed->sig, packet.sig);
    EXPECT_EQ(echoed->body->receipt.size(), 4000u);
}

TEST_F(SocketIOComponentTest, SpeaksSecureWebSocketWithAVerifiedCertificate) {
    TestCertificate certificate;
    StartServer(
        {"--tls-cert", certificate.ServerCertificateFile(), "--tls-key", certificate.ServerKeyFile()});
    mSocket.SetExtraCaFile(certificate.CaFile());
    ASSERT_TRUE(mSocket.Connect(mServer->SecureWebSocketUrl(kEngineIoPath)));
    ASSERT_TRUE(StepUntilCount("RSConnected", 1));
}

TEST_F(SocketIOComponentTest, RefusesASecureServerWhoseCertificateIsNotTrusted) {
    TestCertificate certificate;
    StartServer(
        {"--tls-cert", certificate.ServerCertificateFile(), "--tls-key", certificate.ServerKeyFile()});
    EXPECT_FALSE(mSocket.Connect(mServer->SecureWebSocketUrl(kEngineIoPath)));
    EXPECT_EQ(mEvents.back(), "close");
}

}  // namespace
}  // namespace SocketIO
