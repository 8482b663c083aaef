/*
 * Checks SHA-256 and HMAC-SHA256 against published vectors, in raw, hex and Base64 form. The
 * expected values come from outside the code, so an error shared by hashing and formatting cannot
 * hide.
 */
#include <gtest/gtest.h>

#include "engine/codec/Base64.h"
#include "engine/codec/Hex.h"
#include "engine/codec/HmacSha256.h"
#include "engine/codec/Sha256.h"

namespace engine::codec {
namespace {

// Parentheses pick the count-and-value constructor; braces would ask for a list of two elements.
Bytes Repeat(std::uint8_t byte, std::size_t count) {
    return Bytes(count, byte);
}

TEST(Sha256Test, MatchesTheStandardVectors) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the padding byte and 8-byte length no longer fit the 64-byte block, so a second
    // block is hashed.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    const Sha256Digest raw = Sha256("abc");
    // The first and last raw bytes must match the ends of the hex text above, which fixes the byte
    // order.
    EXPECT_EQ(raw[0], 0xba);
    EXPECT_EQ(raw[31], 0xad);
}

TEST(HmacSha256Test, MatchesRfc4231) {
    Bytes counting;
    for (std::uint8_t i = 1; i <= 25; ++i) {
        counting.push_back(i);
    }
    const std::string longKeyText =
        "This is a test using a larger than block-size key and a larger than block-size data. The key needs "
        "to "
        "be hashed before being used by the HMAC algorithm.";
    struct Case {
        Bytes key;
        Bytes message;
        const char* hex;
    };
    // Keys of 20 and 25 bytes are zero-padded to the 64-byte block; the 131-byte key is longer and
    // must be hashed first.
    const Case cases[] = {
        {Repeat(0x0b, 20), Bytes{'H', 'i', ' ', 'T', 'h', 'e', 'r', 'e'},
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {Repeat(0xaa, 20), Repeat(0xdd, 50),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {counting, Repeat(0xcd, 50), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {Repeat(0xaa, 131), Bytes(longKeyText.begin(), longKeyText.end()),
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToHex(HmacSha256(ByteView(c.key), ByteView(c.message))), c.hex);
    }
    // The remaining vectors go through the text overload, so both ways in are covered.
    EXPECT_EQ(HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(
        HmacSha256Hex(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First"),
        "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(HmacSha256Test, SignatureTextIsBase64OfTheDigest) {
    const std::string signature = HmacSha256Base64("key", "42.1001");
    EXPECT_EQ(signature, "hTPBNM4g0dvx/tUqejVS0t0+tKJblIbGfiRLRSHEOts=");
    // 32 bytes make ten full groups of three and one of two: 11 groups of 4 characters, the last
    // ending in one "=".
    EXPECT_EQ(signature.size(), 44u);
    // An empty key and message are still a defined HMAC, not a failure.
    EXPECT_EQ(HmacSha256Hex("", ""), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

}  // namespace
}  // namespace engine::codec
