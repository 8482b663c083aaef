#include "engine/net/Url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

struct SchemeInfo {
    std::string_view name;
    std::uint16_t defaultPort;
};

constexpr std::array<SchemeInfo, 4> kSchemes{{{"ws", 80}, {"wss", 443}, {"http", 80}, {"https", 443}}};

std::optional<std::uint16_t> DefaultPort(std::string_view scheme) {
    for (const SchemeInfo& info : kSchemes) {
        if (info.name == scheme) {
            return info.defaultPort;
        }
    }
    return std::nullopt;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsHostNameChar(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_';
}

bool IsValidHostName(std::string_view host) {
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-') {
        return false;
    }
    if (host.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return IsHostNameChar(static_cast<unsigned char>(c)); });
}

bool IsValidIpv6Literal(std::string_view host) {
    // Only what the resolver reads as an address: anything else would print back as a host name. A NUL
    // would end the text the resolver sees early, so it is refused before the copy.
    char text[INET6_ADDRSTRLEN] = {};
    if (host.empty() || host.size() >= sizeof(text) || host.find('\0') != std::string_view::npos) {
        return false;
    }
    host.copy(text, host.size());
    in6_addr address{};
    return ::inet_pton(AF_INET6, text, &address) == 1;
}

// Path, query and fragment may hold any printable character except blanks; percent escapes stay as they are.
bool IsValidTarget(std::string_view target) {
    for (std::size_t i = 0; i < target.size(); ++i) {
        const auto c = static_cast<unsigned char>(target[i]);
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
        if (c == '%') {
            if (i + 2 >= target.size() || !std::isxdigit(static_cast<unsigned char>(target[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(target[i + 2]))) {
                return false;
            }
        }
    }
    return true;
}

std::optional<std::uint16_t> ParsePort(std::string_view text) {
    if (text.empty() || text.size() > 5) {
        return std::nullopt;
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    Url url;
    url.scheme = ToLower(text.substr(0, schemeEnd));
    const std::optional<std::uint16_t> defaultPort = DefaultPort(url.scheme);
    if (!defaultPort) {
        return std::nullopt;
    }

    std::string_view rest = text.substr(schemeEnd + 3);
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target =
        authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    if (!IsValidTarget(target)) {
        return std::nullopt;
    }
    // User info would hide the real host from a reader of the address; nothing here needs it.
    if (authority.find('@') != std::string_view::npos) {
        return std::nullopt;
    }

    std::string_view hostPart;
    std::string_view portPart;
    bool hasPort = false;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        hostPart = authority.substr(1, close - 1);
        const std::string_view afterHost = authority.substr(close + 1);
        if (!afterHost.empty()) {
            if (afterHost.front() != ':') {
                return std::nullopt;
            }
            hasPort = true;
            portPart = afterHost.substr(1);
        }
        if (!IsValidIpv6Literal(hostPart)) {
            return std::nullopt;
        }
    } else {
        const std::size_t colon = authority.find(':');
        hostPart = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            hasPort = true;
            portPart = authority.substr(colon + 1);
        }
        if (!IsValidHostName(hostPart)) {
            return std::nullopt;
        }
    }
    url.host = ToLower(hostPart);
    if (hasPort) {
        const std::optional<std::uint16_t> port = ParsePort(portPart);
        if (!port) {
            return std::nullopt;
        }
        url.port = *port;
    } else {
        url.port = *defaultPort;
    }

    target = target.substr(0, target.find('#'));
    url.target.clear();
    if (target.empty() || target.front() == '?') {
        url.target.push_back('/');
    }
    url.target.append(target);
    return url;
}

std::string Url::HostHeader() const {
    std::string header;
    if (IsIpv6Literal()) {
        header.append("[").append(host).append("]");
    } else {
        header.append(host);
    }
    if (port != DefaultPort(scheme).value_or(0)) {
        header.append(":").append(std::to_string(port));
    }
    return header;
}

std::string Url::ToString() const {
    std::string text = scheme;
    text.append("://").append(HostHeader()).append(target);
    return text;
}

}  // namespace engine
