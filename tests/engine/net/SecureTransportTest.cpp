#include <gtest/gtest.h>

#include <optional>

#include "engine/net/HttpClient.h"
#include "engine/net/WebSocketClient.h"
#include "tests/support/net/Inbox.h"
#include "tests/support/net/NodeServer.h"
#include "tests/support/net/TestCertificate.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::Inbox;
using testing::NodeServer;
using testing::TestCertificate;

constexpr auto kDeadline = 5s;

// The web server stand-in behind TLS, with a certificate for 127.0.0.1 from an authority of the test's own.
class SecureTransportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sCertificate = std::make_unique<TestCertificate>();
        sServer = NodeServer::Start("web_server.js", {"--tls-cert", sCertificate->ServerCertificateFile(),
                                                      "--tls-key", sCertificate->ServerKeyFile()});
    }
    static void TearDownTestSuite() {
        sServer.reset();
        sCertificate.reset();
    }
    void SetUp() override { ASSERT_NE(sServer, nullptr); }

    // The same server under its name instead of the address its certificate names.
    static std::string ByName(std::string_view scheme, std::string_view path) {
        return std::string(scheme) + "://localhost:" + std::to_string(sServer->Port("http")) +
               std::string(path);
    }

    static inline std::unique_ptr<TestCertificate> sCertificate;
    static inline std::unique_ptr<NodeServer> sServer;
};

struct Outcome {
    std::vector<std::string> events;
    std::vector<std::string> messages;
};

Outcome ExchangeOverWebSocket(const std::string& url, const std::string& caFile) {
    Inbox<std::string> events;
    Inbox<std::string> messages;
    WebSocketClient client;
    client.SetExtraCaFile(caFile);
    client.SetOpenHandler([&] { events.Push("open"); });
    client.SetErrorHandler([&](const std::string& message) { events.Push("error:" + message); });
    client.SetCloseHandler(
        [&](std::uint16_t code, const std::string&) { events.Push("close:" + std::to_string(code)); });
    client.SetMessageHandler([&](const std::string& text) { messages.Push(text); });
    if (client.Connect(url) && client.WaitUntilSettled(kDeadline)) {
        client.Send("over tls");
        messages.WaitForCount(1, kDeadline);
    }
    events.WaitForCount(1, kDeadline);
    return {events.Items(), messages.Items()};
}

TEST_F(SecureTransportTest, WebSocketTrustsServerSignedByExtraAuthority) {
    const Outcome outcome =
        ExchangeOverWebSocket(sServer->SecureWebSocketUrl("/echo"), sCertificate->CaFile());
    ASSERT_FALSE(outcome.events.empty());
    EXPECT_EQ(outcome.events.front(), "open");
    EXPECT_EQ(outcome.messages, std::vector<std::string>{"over tls"});
}

TEST_F(SecureTransportTest, WebSocketRefusesUntrustedOrMisnamedServer) {
    for (const auto& [url, caFile] : {std::pair{sServer->SecureWebSocketUrl("/echo"), std::string()},
                                      std::pair{ByName("wss", "/echo"), sCertificate->CaFile()}}) {
        const Outcome outcome = ExchangeOverWebSocket(url, caFile);
        ASSERT_FALSE(outcome.events.empty()) << url;
        EXPECT_NE(outcome.events.front().find("TLS handshake"), std::string::npos) << outcome.events.front();
        EXPECT_TRUE(outcome.messages.empty());
    }
}

HttpResponse FetchOverHttps(const std::string& url, const std::string& caFile) {
    HttpClient client;
    client.SetCaFile(caFile);
    HttpRequest request;
    request.url = url;
    request.timeout = kDeadline;
    std::optional<HttpResponse> received;
    client.Send(request, [&](const HttpResponse& response) { received = response; });
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    while (!received && std::chrono::steady_clock::now() < end) {
        client.WaitForActivity(10ms);
        client.Poll();
    }
    return received.value_or(HttpResponse{});
}

TEST_F(SecureTransportTest, HttpsVerifiesCertificateAndHostName) {
    const HttpResponse trusted = FetchOverHttps(sServer->HttpsUrl("/reachability"), sCertificate->CaFile());
    EXPECT_EQ(trusted.statusCode, 200) << trusted.error;
    EXPECT_EQ(trusted.body, "OK");

    EXPECT_TRUE(FetchOverHttps(sServer->HttpsUrl("/reachability"), "").IsNetworkError());
    EXPECT_TRUE(FetchOverHttps(ByName("https", "/reachability"), sCertificate->CaFile()).IsNetworkError());
}

}  // namespace
}  // namespace engine
