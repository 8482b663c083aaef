#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The web server's address as the server information's `service` value gives it. Existing servers send a
// bare host, reached by plain WebSocket on port 80. A value with a scheme chooses it: "ws://host:port", or
// "wss://host" and "wss://host:port" for TLS (port 443 by default) with the certificate checked against
// the host name. Anything else is refused rather than guessed at.
struct ServiceAddress {
    static constexpr uint16_t kPlainPort = 80;
    static constexpr uint16_t kSecurePort = 443;

    bool secure = false;
    std::string host;  // lower case; an IPv6 literal without brackets
    uint16_t port = kPlainPort;

    // None for an empty value, another scheme, a path, user info, blanks or control characters, a bad
    // port, or a bare host that carries a port.
    static std::optional<ServiceAddress> Parse(std::string_view service);

    // "ws://host:port/socket.io/?EIO=4&transport=websocket", or wss.
    std::string GetSocketConnectURL() const;
    // The server clock on the same host: "http://host[:port]/time", or https.
    std::string GetServerTimeURL() const;
    // host[:port] with the port left out when it is the scheme's default; brackets around IPv6.
    std::string HostAndPort() const;

    bool operator==(const ServiceAddress&) const = default;
};
