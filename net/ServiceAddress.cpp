/*
 * Parses the service value into scheme, host and port, and builds the socket and time URLs from
 * them. Parse is strict, so the builders do no checking of their own.
 */
#include "net/ServiceAddress.h"

#include "engine/net/Url.h"

namespace {

constexpr std::string_view kSocketPath = "/socket.io/?EIO=4&transport=websocket";

bool HasScheme(std::string_view service) {
    return service.find("://") != std::string_view::npos;
}

}  // namespace

std::optional<ServiceAddress> ServiceAddress::Parse(std::string_view service) {
    if (service.empty() || service.find('#') != std::string_view::npos) {
        return std::nullopt;
    }
    const bool bare = !HasScheme(service);
    // For a bracketed IPv6 host the last character decides: "[::1]" passes, "[::1]:8080" does not.
    // Without brackets a single colon refuses the value, so "::1" is refused too.
    if (bare) {
        // A bare host has no port of its own: the plain port is implied.
        const bool bracketed = service.front() == '[';
        const bool hasPort = bracketed ? service.back() != ']' : service.find(':') != std::string_view::npos;
        if (hasPort) {
            return std::nullopt;
        }
    }
    // A bare host borrows the ws scheme so that one parser handles both forms.
    const std::optional<engine::Url> url =
        engine::Url::Parse(bare ? "ws://" + std::string(service) : std::string(service));
    if (!url || !url->IsWebSocket() || url->target != "/") {
        return std::nullopt;
    }
    ServiceAddress address;
    address.secure = url->IsSecure();
    address.host = url->host;
    address.port = url->port;
    return address;
}

std::string ServiceAddress::HostAndPort() const {
    // The host is stored without brackets, and a colon in it can only mean IPv6.
    const std::string name = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    const uint16_t defaultPort = secure ? kSecurePort : kPlainPort;
    return port == defaultPort ? name : name + ":" + std::to_string(port);
}

std::string ServiceAddress::GetSocketConnectURL() const {
    const std::string name = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return std::string(secure ? "wss://" : "ws://") + name + ":" + std::to_string(port) +
           std::string(kSocketPath);
}

std::string ServiceAddress::GetServerTimeURL() const {
    return std::string(secure ? "https://" : "http://") + HostAndPort() + "/time";
}
