#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An absolute ws, wss, http or https address split into the parts a connection needs. Parse refuses
// anything it could not send safely: other schemes, user info, blank or control characters, a bad port.
struct Url {
    std::string scheme;  // lower case: "ws", "wss", "http" or "https"
    std::string host;    // lower case; an IPv6 literal without its brackets
    std::uint16_t port = 0;
    std::string target = "/";  // path and query, always starting with "/"; the fragment is dropped

    static std::optional<Url> Parse(std::string_view text);

    bool IsSecure() const { return scheme == "wss" || scheme == "https"; }
    bool IsWebSocket() const { return scheme == "ws" || scheme == "wss"; }
    bool IsIpv6Literal() const { return host.find(':') != std::string::npos; }
    // host[:port] as sent in a Host header; the port is left out when it is the scheme's default.
    std::string HostHeader() const;
    std::string ToString() const;

    bool operator==(const Url&) const = default;
};

}  // namespace engine
