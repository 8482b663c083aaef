#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ParsedCase {
    const char* text;
    const char* scheme;
    const char* host;
    std::uint16_t port;
    const char* target;
};

class UrlParseTest : public ::testing::TestWithParam<ParsedCase> {};

TEST_P(UrlParseTest, SplitsIntoParts) {
    const ParsedCase& expected = GetParam();
    const std::optional<Url> url = Url::Parse(expected.text);
    ASSERT_TRUE(url.has_value()) << expected.text;
    EXPECT_EQ(url->scheme, expected.scheme);
    EXPECT_EQ(url->host, expected.host);
    EXPECT_EQ(url->port, expected.port);
    EXPECT_EQ(url->target, expected.target);
}

INSTANTIATE_TEST_SUITE_P(
    Valid, UrlParseTest,
    ::testing::Values(ParsedCase{"ws://127.0.0.1:8080/socket.io/?EIO=4&transport=websocket", "ws",
                                 "127.0.0.1", 8080, "/socket.io/?EIO=4&transport=websocket"},
                      ParsedCase{"wss://Game.Example.org/play", "wss", "game.example.org", 443, "/play"},
                      ParsedCase{"http://localhost", "http", "localhost", 80, "/"},
                      ParsedCase{"HTTPS://host:8443?q=1", "https", "host", 8443, "/?q=1"},
                      ParsedCase{"http://[::1]:9000/time#frag", "http", "::1", 9000, "/time"},
                      ParsedCase{"http://host/a%20b", "http", "host", 80, "/a%20b"}));

class UrlRefusalTest : public ::testing::TestWithParam<const char*> {};

TEST_P(UrlRefusalTest, RefusesMalformedInput) {
    EXPECT_FALSE(Url::Parse(GetParam()).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Malformed, UrlRefusalTest,
                         ::testing::Values("", "127.0.0.1:80", "ftp://host/", "file:///etc/passwd", "http://",
                                           "http://:80/", "http://host:0/", "http://host:65536/",
                                           "http://host:8x/", "http://host:/", "http://user:pass@host/",
                                           "http://ho st/", "http://host/a b", "http://host/\r\nX: y",
                                           "http://[::1/", "http://[::1]x/", "http://-host/", "http://a..b/",
                                           "http://host/%zz", "http://ho$t/",
                                           // Brackets hold real IPv6 literals only.
                                           "http://[..]/", "http://[.a]/", "http://[1:2]/", "http://[]/"));

TEST(UrlTest, HostHeaderOmitsDefaultPortAndBracketsIpv6) {
    EXPECT_EQ(Url::Parse("ws://host/x")->HostHeader(), "host");
    EXPECT_EQ(Url::Parse("ws://host:81/x")->HostHeader(), "host:81");
    EXPECT_EQ(Url::Parse("https://[::1]:8443/")->HostHeader(), "[::1]:8443");
    EXPECT_EQ(Url::Parse("https://[::1]:8443/x?y")->ToString(), "https://[::1]:8443/x?y");
}

TEST(UrlTest, AnIpv6LiteralWithANulIsRefused) {
    // The resolver would read only "::1".
    EXPECT_FALSE(Url::Parse(std::string_view("http://[::1\0.evil]/", 19)));
}

TEST(UrlTest, AnAcceptedAddressPrintsToTextThatParsesToItself) {
    for (const char* text : {"WS://Host:80/a?b#c", "http://[::FFFF:1.2.3.4]/", "https://a.b_c.:0443?q",
                             "http://[1:2:3:4:5:6:7:8]:1/%41"}) {
        const std::optional<Url> url = Url::Parse(text);
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(Url::Parse(url->ToString()), url) << text;
    }
}

}  // namespace
}  // namespace engine
