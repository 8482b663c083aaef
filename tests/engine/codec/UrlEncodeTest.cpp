/*
 * Checks form-style URL encoding in both directions over one table, then decoding input that the
 * encoder would not write.
 */
#include "engine/codec/UrlEncode.h"

#include <gtest/gtest.h>

namespace engine::codec {
namespace {

TEST(UrlEncodeTest, EncodesFormStyle) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a b", "a+b"},
        {"a+b", "a%2Bb"},
        {"k=v&x=y", "k%3Dv%26x%3Dy"},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"/?#[]@!$'()*,;:%\"", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A%25%22"},
        {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 1", "%ED%95%9C%EA%B5%AD%EC%96%B4+1"},  // Korean text, UTF-8
        {"\n\x7F", "%0A%7F"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(UrlEncode(plain), encoded);
        EXPECT_EQ(UrlDecode(encoded), plain) << encoded;
    }
}

TEST(UrlEncodeTest, DecodesEitherHexCaseAndRefusesBrokenEscapes) {
    EXPECT_EQ(UrlDecode("%2b%2B+"), "++ ");
    // Built with an explicit length, because a C string literal would end at the zero byte.
    EXPECT_EQ(UrlDecode("%00"), std::string(1, '\0'));
    // Covers a percent sign with no digit or one, and a non-hex character in either position.
    for (const char* broken : {"%", "%4", "a%G1", "%4G", "100%"}) {
        EXPECT_FALSE(UrlDecode(broken).has_value()) << broken;
    }
}

}  // namespace
}  // namespace engine::codec
