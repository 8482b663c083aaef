#include "net/ServiceAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceAddressTest, ABareHostKeepsPlainWebSocketOnPort80AndASchemeChooses) {
    const struct {
        std::string service;
        bool secure;
        std::string host;
        uint16_t port;
        std::string socketUrl;
        std::string timeUrl;
    } cases[] = {
        {"api.cardclient.example", false, "api.cardclient.example", 80,
         "ws://api.cardclient.example:80/socket.io/?EIO=4&transport=websocket",
         "http://api.cardclient.example/time"},
        {"127.0.0.1", false, "127.0.0.1", 80, "ws://127.0.0.1:80/socket.io/?EIO=4&transport=websocket",
         "http://127.0.0.1/time"},
        {"ws://127.0.0.1:3000", false, "127.0.0.1", 3000,
         "ws://127.0.0.1:3000/socket.io/?EIO=4&transport=websocket", "http://127.0.0.1:3000/time"},
        {"wss://API.cardclient.example", true, "api.cardclient.example", 443,
         "wss://api.cardclient.example:443/socket.io/?EIO=4&transport=websocket",
         "https://api.cardclient.example/time"},
        {"wss://api.cardclient.example:8443", true, "api.cardclient.example", 8443,
         "wss://api.cardclient.example:8443/socket.io/?EIO=4&transport=websocket",
         "https://api.cardclient.example:8443/time"},
        {"wss://api.cardclient.example/", true, "api.cardclient.example", 443,
         "wss://api.cardclient.example:443/socket.io/?EIO=4&transport=websocket",
         "https://api.cardclient.example/time"},
        {"[::1]", false, "::1", 80, "ws://[::1]:80/socket.io/?EIO=4&transport=websocket",
         "http://[::1]/time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service);
        const std::optional<ServiceAddress> address = ServiceAddress::Parse(c.service);
        ASSERT_TRUE(address.has_value());
        EXPECT_EQ(address->secure, c.secure);
        EXPECT_EQ(address->host, c.host);
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(address->GetSocketConnectURL(), c.socketUrl);
        EXPECT_EQ(address->GetServerTimeURL(), c.timeUrl);
    }
}

TEST(ServiceAddressTest, MalformedValuesAreRefusedNotTurnedIntoPlainWebSocket) {
    for (const std::string service :
         {"", "wss://", "wss:/host", "https://api.cardclient.example", "ftp://api.cardclient.example",
          "api.cardclient.example:8080", "wss://api.cardclient.example/path",
          "ws://api.cardclient.example/?x=1", "wss://user@api.cardclient.example", "api cardclient.example",
          "wss://api.cardclient.example:99999", "wss://api.cardclient.example#x", "[::1]:80", "a\nb"}) {
        SCOPED_TRACE(service);
        EXPECT_FALSE(ServiceAddress::Parse(service).has_value());
    }
}

}  // namespace
