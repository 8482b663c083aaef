/*
 * Builds MessagePack values by hand, packs and parses them, and reads them back without a record
 * type. Lookups and conversions that cannot succeed answer nullptr or an empty optional, which the
 * tests check next to the successful ones. Number comparison and the limits of parsing have tests
 * of their own.
 */
#include "engine/codec/MessagePackValue.h"

#include <gtest/gtest.h>

namespace engine::codec {
namespace {

// The server-information document has no class on the client side of some readers: read it as a value.
TEST(MessagePackValueTest, BuildsPacksAndReadsAMapWithoutAClass) {
    MessagePackValue version = MessagePackValue::MakeMap();
    version.Set("isReview", std::int16_t{1}).Set("version", "1.0").Set("resource", "r/");
    MessagePackValue info = MessagePackValue::MakeMap();
    // Set returns the map it changed, which is what allows the chain. The entries cover the
    // number, text, array, binary and extension forms.
    info.Set("state", 1)
        .Set("beginDown", std::int64_t{1767052800})
        .Set("service", "wss://example.invalid")
        .Set("versions", MessagePackValue::MakeArray({version}))
        .Set("ratio", 0.5f)
        .Set("blob", MessagePackValue::MakeBinary({1, 2}))
        .Set("ext", MessagePackValue::MakeExtension(3, {9}));
    info.Set("state", 0);  // replaces, keeping the entry's place

    const std::optional<MessagePackValue> parsed = MessagePackValue::Unpack(info.Pack());
    ASSERT_TRUE(parsed.has_value());
    // Compares the whole tree, including the nested map, after its trip through bytes.
    EXPECT_EQ(*parsed, info);
    EXPECT_EQ(parsed->AsMap()->front().first, MessagePackValue("state"));
    EXPECT_EQ(parsed->Find("state")->AsInteger<int>(), 0);
    EXPECT_EQ(parsed->Find("beginDown")->AsInteger<std::int64_t>(), 1767052800);
    // 1767052800 is far above 32767, so the narrow read answers empty instead of a cut-off number.
    EXPECT_FALSE(parsed->Find("beginDown")->AsInteger<std::int16_t>().has_value());
    EXPECT_EQ(*parsed->Find("service")->AsString(), "wss://example.invalid");
    // 0.5f widens to a double without rounding, so the exact comparison holds.
    EXPECT_EQ(parsed->Find("ratio")->AsDouble(), 0.5);
    EXPECT_EQ(*parsed->Find("versions")->AsArray()->at(0).Find("version")->AsString(), "1.0");
    EXPECT_EQ(parsed->Find("ext")->AsExtension()->type, 3);
    EXPECT_EQ(parsed->Find("missing"), nullptr);
    EXPECT_EQ(parsed->Find("state")->Find("state"), nullptr);  // not a map
    EXPECT_EQ(parsed->Find("service")->AsInteger<int>(), std::nullopt);
}

TEST(MessagePackValueTest, EqualNumbersCompareEqualWhateverTheirWidthOrSign) {
    EXPECT_EQ(MessagePackValue(5), MessagePackValue(std::uint8_t{5}));
    EXPECT_EQ(MessagePackValue(std::int64_t{-5}).AsInteger<std::int8_t>(), -5);
    EXPECT_FALSE(MessagePackValue(-5).AsInteger<std::uint64_t>().has_value());
    EXPECT_EQ(MessagePackValue(std::numeric_limits<std::uint64_t>::max()).AsInteger<std::uint64_t>(),
              std::numeric_limits<std::uint64_t>::max());
    // The largest uint64_t has the same bits as -1 in an int64_t, so it must be refused and not
    // reinterpreted.
    EXPECT_FALSE(
        MessagePackValue(std::numeric_limits<std::uint64_t>::max()).AsInteger<std::int64_t>().has_value());
    EXPECT_EQ(MessagePackValue(-5).GetKind(), MessagePackValue::Kind::Integer);
    EXPECT_EQ(MessagePackValue(5u).GetKind(), MessagePackValue::Kind::Integer);
}

TEST(MessagePackValueTest, RefusesEmptyTruncatedAndTrailingInput) {
    EXPECT_FALSE(MessagePackValue::Unpack({}).has_value());
    const Bytes bytes = MessagePackValue::MakeArray({1, "two", nullptr}).Pack();
    // The last byte is the nil, so the array still announces three items but holds two.
    EXPECT_FALSE(MessagePackValue::Unpack(ByteView(bytes.data(), bytes.size() - 1)).has_value());
    Bytes trailing = bytes;
    trailing.push_back(0xC0);
    EXPECT_FALSE(MessagePackValue::Unpack(trailing).has_value());
    // Depth: exactly the limit is fine, one more is refused.
    Bytes nested(MessagePackValue::kMaxDepth, 0x91);
    // The nil fills the innermost array, which makes the input complete at exactly kMaxDepth
    // arrays.
    nested.push_back(0xC0);
    EXPECT_TRUE(MessagePackValue::Unpack(nested).has_value());
    // Adding the extra array in front keeps the input well formed, so depth is the only reason
    // left to refuse it.
    nested.insert(nested.begin(), 0x91);
    EXPECT_FALSE(MessagePackValue::Unpack(nested).has_value());
}

}  // namespace
}  // namespace engine::codec
