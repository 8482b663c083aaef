#include "engine/codec/Base64.h"

#include <gtest/gtest.h>

namespace engine::codec {
namespace {

TEST(Base64Test, EncodesAndDecodesTheRfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        EXPECT_EQ(Base64::DecodeText(encoded), plain) << encoded;
    }
}

TEST(Base64Test, RoundTripsEveryByteValueAtEveryTailLength) {
    Bytes bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(255 - i));
    }
    for (std::size_t length : {0u, 1u, 2u, 3u, 254u, 255u, 256u}) {
        const Bytes slice(bytes.begin(), bytes.begin() + length);
        const std::string text = Base64::Encode(slice);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(Base64::Decode(text), slice) << length;
    }
}

TEST(Base64Test, RefusesEverySpellingThatIsNotCanonical) {
    const char* refused[] = {
        "Zg",         // padding missing
        "Zg=",        // length not a multiple of 4
        "Zh==",       // bits after the last byte are not zero
        "Zm9=",       // the same with one padding character
        "Zg==Zm9v",   // padding before the end
        "Zm=v",       // padding inside a group
        "Z===",       // one character cannot carry a byte
        "====",       // padding alone
        "Zm9v\n",     // line break
        " Zm9v",      // leading blank
        "Zm9v Zg==",  // inner blank
        "Zm-v",       // URL-safe alphabet
        "Zm_v",
        "Zm9v\x80\x80\x80\x80",  // bytes outside ASCII
    };
    for (const char* text : refused) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm\0v", 4)).has_value());
}

}  // namespace
}  // namespace engine::codec
