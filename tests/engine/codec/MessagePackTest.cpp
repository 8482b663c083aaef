/*
 * Checks that records described by a Fields specialization survive the trip to MessagePack bytes
 * and back, and that decoding is lenient about number widths and unknown keys but strict about
 * malformed bytes. Pack writes a record as a map keyed by field name; Unpack answers an optional
 * that is empty when the bytes cannot become the record. Sample records and their field tables
 * come first, because the templates look the tables up at compile time. Input the encoder would
 * not write is made by hand, as raw bytes or through MapOf. The last tests put records inside
 * envelopes, base64 text and hand-built maps.
 */
#include "engine/codec/MessagePack.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/codec/Base64.h"

namespace engine::codec::test {

// Travels as its underlying number: F is read back below as the integer 0, and a 6 on the wire
// becomes LR.
enum class Grade : std::int16_t { F = 0, C = 1, LR = 6 };

// The tests build cards by position, so Card{9, 3, true} means mCardSN 9, mAtk 3 and mCardLock
// true. Reordering the members would change or break those initializers.
struct Card {
    std::int64_t mCardSN = 0;
    int mAtk = 0;
    bool mCardLock = false;
    bool operator==(const Card&) const = default;
};

// One field of every kind the game's records use.
struct Everything {
    std::int8_t tiny = 0;
    std::int16_t small = 0;
    std::int32_t medium = 0;
    std::int64_t large = 0;
    std::uint8_t byte = 0;
    std::uint16_t ushort = 0;
    std::uint32_t uint = 0;
    std::uint64_t ulong = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    std::string name;
    Bytes blob;
    Grade grade = Grade::F;
    Card card;
    // Starts non-empty so that a key missing from the input, which keeps 7010 and 7020, can be
    // told from an empty list, which replaces them.
    std::vector<int> list{7010, 7020};
    std::vector<Card> cards;
    std::map<std::int64_t, Card> byKey;
    std::map<std::string, int> byName;
    std::unordered_map<int, std::string> hashed;
    std::optional<int> maybe;
    // A unique_ptr member makes the whole record move-only, so Unpack has to hand it back without
    // copying it.
    std::unique_ptr<Card> owned;
    std::map<std::int64_t, std::shared_ptr<Card>> shared;
    // std::vector<bool> hands out proxy objects instead of bool references, so element code
    // written for ordinary vectors may not fit it.
    std::vector<bool> bits;
};

}  // namespace engine::codec::test

// A template of engine::codec cannot be specialized from inside the nested test namespace, so that
// namespace is closed here and reopened below. The table must be declared before the first Pack or
// Unpack that needs it.
template <>
struct engine::codec::Fields<engine::codec::test::Card> {
    using T = engine::codec::test::Card;
    // The text is the key on the wire and the member pointer says where the value lives, so
    // renaming a member alone leaves the encoding unchanged.
    static constexpr auto kFields = std::make_tuple(Field("mCardSN", &T::mCardSN), Field("mAtk", &T::mAtk),
                                                    Field("mCardLock", &T::mCardLock));
};

template <>
struct engine::codec::Fields<engine::codec::test::Everything> {
    using T = engine::codec::test::Everything;
    // A member added to the record but not to this table would come back at its default value. The
    // round trip test notices that only if it sets the member and compares it.
    static constexpr auto kFields =
        std::make_tuple(Field("tiny", &T::tiny), Field("small", &T::small), Field("medium", &T::medium),
                        Field("large", &T::large), Field("byte", &T::byte), Field("ushort", &T::ushort),
                        Field("uint", &T::uint), Field("ulong", &T::ulong), Field("ratio", &T::ratio),
                        Field("precise", &T::precise), Field("flag", &T::flag), Field("name", &T::name),
                        Field("blob", &T::blob), Field("grade", &T::grade), Field("card", &T::card),
                        Field("list", &T::list), Field("cards", &T::cards), Field("byKey", &T::byKey),
                        Field("byName", &T::byName), Field("hashed", &T::hashed), Field("maybe", &T::maybe),
                        Field("owned", &T::owned), Field("shared", &T::shared), Field("bits", &T::bits));
};

namespace engine::codec::test {
namespace {

// Builds a map value from string keys, for input that Pack would not produce from a record. Set
// replaces the value of a key it already holds, so a repeated key ends with its last value.
MessagePackValue MapOf(std::initializer_list<std::pair<const char*, MessagePackValue>> entries) {
    MessagePackValue map = MessagePackValue::MakeMap();
    for (const auto& [key, value] : entries) {
        map.Set(key, value);
    }
    return map;
}

// Sets the fields to limits and other awkward values, then compares them one by one. The record
// has no operator==, so a new field needs a line in both halves of the test.
TEST(MessagePackTest, RoundTripsARecordWithEveryFieldKind) {
    Everything in;
    in.tiny = -128;
    in.small = -32768;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so its negation would
    // not be an int literal.
    in.medium = -2147483647 - 1;
    in.large = std::numeric_limits<std::int64_t>::min();
    in.byte = 255;
    in.ushort = 65535;
    in.uint = 4294967295u;
    in.ulong = std::numeric_limits<std::uint64_t>::max();
    // 0.1f has no exact binary form, so the exact comparison below would show a change in even the
    // last bit.
    in.ratio = 0.1f;
    in.precise = -1e300;
    in.flag = true;
    // The space also ends the last hex escape; a letter c or a directly after it would be read as
    // further hex digits.
    in.name = "\xED\x95\x9C card";
    in.blob = {0, 1, 0xFF};
    in.grade = Grade::LR;
    in.card = {9, 3, true};
    in.list = {};
    in.cards = {{1, 2, false}, {3, 4, true}};
    // The key 1LL << 40 needs more than 32 bits, and -5 needs the sign, so neither survives if
    // keys are narrowed or made unsigned.
    in.byKey = {{-5, {5, 6, false}}, {1LL << 40, {7, 8, true}}};
    in.byName = {{"a", 1}, {"", 2}};
    in.hashed = {{42, "x"}};
    // A present zero, which must not be confused with an optional that holds nothing.
    in.maybe = 0;
    in.owned = std::make_unique<Card>(Card{11, 12, false});
    // The null pointer checks that an entry keeps its key when its value is nil.
    in.shared = {{1, std::make_shared<Card>(Card{13, 14, true})}, {2, nullptr}};
    in.bits = {true, false, true};

    const std::optional<Everything> out = Unpack<Everything>(Pack(in));
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->tiny, in.tiny);
    EXPECT_EQ(out->small, in.small);
    EXPECT_EQ(out->medium, in.medium);
    EXPECT_EQ(out->large, in.large);
    EXPECT_EQ(out->byte, in.byte);
    EXPECT_EQ(out->ushort, in.ushort);
    EXPECT_EQ(out->uint, in.uint);
    EXPECT_EQ(out->ulong, in.ulong);
    EXPECT_EQ(out->ratio, in.ratio);
    EXPECT_EQ(out->precise, in.precise);
    EXPECT_EQ(out->flag, in.flag);
    EXPECT_EQ(out->name, in.name);
    EXPECT_EQ(out->blob, in.blob);
    EXPECT_EQ(out->grade, in.grade);
    EXPECT_EQ(out->card, in.card);
    EXPECT_TRUE(out->list.empty());  // an empty list on the wire replaces the default list
    EXPECT_EQ(out->cards, in.cards);
    EXPECT_EQ(out->byKey, in.byKey);
    EXPECT_EQ(out->byName, in.byName);
    EXPECT_EQ(out->hashed, in.hashed);
    // An empty optional never equals 0, so this also proves that a value is present.
    EXPECT_EQ(out->maybe, 0);
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(out->owned, nullptr);
    EXPECT_EQ(*out->owned, *in.owned);
    ASSERT_EQ(out->shared.size(), 2u);
    EXPECT_EQ(*out->shared.at(1), *in.shared.at(1));
    EXPECT_EQ(out->shared.at(2), nullptr);
    EXPECT_EQ(out->bits, in.bits);
}

TEST(MessagePackTest, EncodesAMapKeyedByFieldNamesWithNilForEmptyValues) {
    const Everything record;
    const std::optional<MessagePackValue> value = MessagePackValue::Unpack(Pack(record));
    ASSERT_TRUE(value.has_value());
    ASSERT_NE(value->AsMap(), nullptr);
    // Each field gets an entry even when it has no value, so the number of entries equals the
    // number of fields in the table.
    EXPECT_EQ(value->AsMap()->size(), std::tuple_size_v<decltype(Fields<Everything>::kFields)>);
    EXPECT_EQ(value->Find("grade")->AsInteger<int>(), 0);
    // Find answers nullptr for an absent key, so these checks need the entry to exist with nil as
    // its value, not to be left out.
    EXPECT_TRUE(value->Find("maybe")->IsNil());
    EXPECT_TRUE(value->Find("owned")->IsNil());
    EXPECT_TRUE(value->Find("ratio")->IsFloat32());  // a float field stays a 32-bit float on the wire
    EXPECT_EQ(value->Find("card")->Find("mCardSN")->AsInteger<int>(), 0);
    // The shortest integer encodings: a zero is one byte. Floats stay floats even when whole.
    EXPECT_EQ(Pack(std::int64_t{0}), Bytes{0x00});
    // The numbers from -32 to -1 fit in the single bytes 0xE0 to 0xFF, so -1 needs no separate
    // type byte.
    EXPECT_EQ(Pack(std::int64_t{-1}), Bytes{0xFF});
    // 0xCA announces a 32-bit float and 0xCB a 64-bit one, followed by the IEEE 754 bytes with the
    // highest first; 1.0f is 0x3F800000.
    EXPECT_EQ(Pack(1.0f), (Bytes{0xCA, 0x3F, 0x80, 0x00, 0x00}));
    EXPECT_EQ(Pack(-2.0), (Bytes{0xCB, 0xC0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(MessagePackTest, IntegerFieldsAcceptAnyWidthThatFits) {
    // Hand-made encodings, including ones wider than needed, as other serializers write them.
    struct Case {
        Bytes encoded;
        // Empty means that the whole record must be refused, not only the field.
        std::optional<std::int64_t> expected;
    };
    // The first byte gives the form: 0xCC to 0xCF are unsigned and 0xD0 to 0xD3 signed, each in 1,
    // 2, 4 and 8 bytes, highest byte first. What counts is the value, not the width: 7 in four
    // bytes is accepted, while 2^31 in the same four is not. The 0xD3 case that is refused holds
    // -2147483649, one below the smallest int.
    const Case cases[] = {
        {{0x05}, 5},
        {{0xE0}, -32},
        {{0xCC, 0xFF}, 255},
        {{0xCD, 0x01, 0x00}, 256},
        {{0xCE, 0x00, 0x00, 0x00, 0x07}, 7},
        {{0xCF, 0, 0, 0, 0, 0, 0, 0, 0x09}, 9},
        {{0xD0, 0x80}, -128},
        {{0xD1, 0xFF, 0xFE}, -2},
        {{0xD2, 0x7F, 0xFF, 0xFF, 0xFF}, 2147483647},
        {{0xD3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {{0xCE, 0x80, 0x00, 0x00, 0x00}, std::nullopt},  // 2^31 does not fit an int
        {{0xD3, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF}, std::nullopt},
        {{0xCA, 0x40, 0x00, 0x00, 0x00}, std::nullopt},  // a float is not an integer
        {{0xA1, '5'}, std::nullopt},                     // nor is a string
    };
    for (const Case& c : cases) {
        // Wraps the encoded number as the field's value: 0x81 opens a map of one entry and 0xA6 a
        // string of six bytes, the length of "medium".
        Bytes map = {0x81, 0xA6, 'm', 'e', 'd', 'i', 'u', 'm'};
        map.insert(map.end(), c.encoded.begin(), c.encoded.end());
        const std::optional<Everything> record = Unpack<Everything>(map);
        // Stops the test on a mismatch, so the record is not read below when it is empty. The
        // base64 text tells which case failed.
        ASSERT_EQ(record.has_value(), c.expected.has_value()) << Base64::Encode(c.encoded);
        if (c.expected) {
            EXPECT_EQ(record->medium, *c.expected);
        }
    }
    // Sign matters for unsigned fields; width for narrow ones.
    EXPECT_FALSE(Unpack<Everything>(MapOf({{"uint", -1}}).Pack()).has_value());
    // 128 is one more than an int8_t can hold.
    EXPECT_FALSE(Unpack<Everything>(MapOf({{"tiny", 128}}).Pack()).has_value());
    // 2^63 is one more than the largest int64_t, so it would be lost if unsigned numbers passed
    // through a signed one.
    EXPECT_EQ(Unpack<Everything>(MapOf({{"ulong", std::uint64_t{1} << 63}}).Pack())->ulong,
              std::uint64_t{1} << 63);
    EXPECT_EQ(Unpack<Everything>(MapOf({{"grade", std::uint64_t{6}}}).Pack())->grade, Grade::LR);
}

// Numbers convert freely into floating-point fields, but text is not parsed as a number and the
// number 1 does not stand for true.
TEST(MessagePackTest, FloatFieldsAcceptFloatsDoublesAndIntegers) {
    const std::optional<Everything> record =
        Unpack<Everything>(MapOf({{"ratio", 0.5}, {"precise", 3}, {"flag", true}}).Pack());
    ASSERT_TRUE(record.has_value());
    // The literal 0.5 is a double while the field is a float; 0.5 is exact in both, so narrowing
    // loses nothing.
    EXPECT_FLOAT_EQ(record->ratio, 0.5f);
    EXPECT_DOUBLE_EQ(record->precise, 3.0);
    EXPECT_FALSE(Unpack<Everything>(MapOf({{"ratio", "0.5"}}).Pack()).has_value());
    EXPECT_FALSE(Unpack<Everything>(MapOf({{"flag", 1}}).Pack()).has_value());
}

// Lets the two sides differ in their fields: keys the record lacks are skipped together with their
// values, and fields the input lacks keep their defaults.
TEST(MessagePackTest, IgnoresUnknownKeysAndKeepsDefaultsForMissingOrNilOnes) {
    const MessagePackValue map = MapOf({{"$type", "Server.Card, Assembly"},
                                        {"medium", 4},
                                        {"extra", MapOf({{"deep", MessagePackValue::MakeArray({1, 2})}})},
                                        {"name", nullptr},
                                        {"maybe", nullptr}});
    // Copies the entries because MapOf only takes string keys, and an integer key has to be
    // skipped as well.
    MessagePackValue::Map entries = *map.AsMap();
    entries.emplace_back(MessagePackValue(7), MessagePackValue("integer key"));
    const std::optional<Everything> record = Unpack<Everything>(MessagePackValue::MakeMap(entries).Pack());
    ASSERT_TRUE(record.has_value());
    // The unknown "$type" entry comes before this one, so reading it correctly depends on stepping
    // over that value exactly.
    EXPECT_EQ(record->medium, 4);
    EXPECT_EQ(record->name, "");
    EXPECT_FALSE(record->maybe.has_value());
    EXPECT_EQ(record->list, (std::vector<int>{7010, 7020}));  // missing: the record's own default
    // 0x80 is a map without entries. That is a complete record made of defaults, unlike a bare
    // nil, which is refused.
    EXPECT_EQ(Unpack<Everything>(Bytes{0x80})->list, (std::vector<int>{7010, 7020}));
    // A nil inside a list is a default element.
    const auto cards =
        Unpack<std::vector<Card>>(MessagePackValue::MakeArray({nullptr, MapOf({{"mAtk", 2}})}).Pack());
    ASSERT_TRUE(cards.has_value());
    EXPECT_EQ(*cards, (std::vector<Card>{{}, {0, 2, false}}));
}

// Broken input must give an empty optional, not a partly filled record.
TEST(MessagePackTest, MalformedInputAnswersEmpty) {
    Everything full;
    full.name = "name";
    full.cards = {{1, 2, true}};
    full.byKey = {{3, {}}};
    const Bytes bytes = Pack(full);
    // The map header states how many entries follow, so each shorter prefix lacks something. The
    // nested card and the keyed map make some of the cuts fall inside inner values.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(Unpack<Everything>(ByteView(bytes.data(), length)).has_value()) << length;
    }
    Bytes trailing = bytes;
    // 0x00 is a valid encoding of zero by itself, so it is refused only for being left over after
    // the record.
    trailing.push_back(0x00);
    EXPECT_FALSE(Unpack<Everything>(trailing).has_value());

    // The huge lengths come with few or no bytes behind them, so a decoder that reserved memory
    // from the claimed length would try to allocate gigabytes before noticing.
    const Bytes garbage[] = {
        {0xC1},                                     // a byte no encoding uses
        {0x05},                                     // a number where a record belongs
        {0xC0},                                     // nil where a record belongs
        {0xDD, 0xFF, 0xFF, 0xFF, 0xFF},             // an array that claims 4 billion items
        {0xDF, 0xFF, 0xFF, 0xFF, 0xFF},             // a map that claims 4 billion entries
        {0x81, 0xDB, 0xFF, 0xFF, 0xFF, 0xFF, 'a'},  // a key that claims 4 GB
        {0x81, 0xA4, 'n', 'a', 'm', 'e', 0xC6, 0x7F, 0xFF, 0xFF, 0xFF},
        {0x81, 0xA4, 'n', 'a', 'm', 'e', 0xC7, 0x05, 0x01},  // a truncated extension
        {0x81, 0xA4, 'c', 'a', 'r', 'd', 0x93, 1, 2, 3},     // a list where a record belongs
    };
    for (const Bytes& input : garbage) {
        EXPECT_FALSE(Unpack<Everything>(input).has_value()) << Base64::Encode(input);
    }
    // Nesting deeper than the parser allows is refused instead of exhausting the stack.
    const Bytes deep(100000, 0x91);
    // Each 0x91 opens an array of one item, giving 100000 levels. The innermost item is absent
    // too, so the point here is that the call returns at all.
    EXPECT_FALSE(Unpack<std::vector<MessagePackValue>>(deep).has_value());
}

// Damages a valid encoding and only requires that decoding returns. The result is ignored, since
// some damaged inputs may still form a record. The fixed seed gives the same inputs on each run,
// so a failure can be repeated.
TEST(MessagePackTest, RandomBytesNeverCrash) {
    std::mt19937 random(1234);
    Bytes bytes = Pack(Everything{});
    for (int round = 0; round < 3000; ++round) {
        Bytes mutated = bytes;
        for (int flips = 0; flips < 4; ++flips) {
            // The same position may be drawn twice, so up to four bytes change.
            mutated[random() % mutated.size()] = static_cast<std::uint8_t>(random());
        }
        // Picks a length from 0 to the full size, so the input is cut short or left whole but
        // never grows.
        mutated.resize(random() % (mutated.size() + 1));
        (void)Unpack<Everything>(mutated);
    }
}

// The request and reply envelopes of the server client: a base record, a templated body, base64 text.
struct PacketBase {
    std::int64_t userKey = 0;
    std::int64_t no = 0;
    std::string version;
    std::string sessionId;
    std::string sig;
    std::int64_t syncId = 0;
};

// The body follows the inherited members, and its type decides which of its keys are read.
template <class T>
struct RQPacket : PacketBase {
    T body;
};

struct BuyBody {
    int productId = 0;
};

struct EmptyBody {};

}  // namespace
}  // namespace engine::codec::test

// The record sits in an unnamed namespace, yet its qualified name still reaches it from here
// within the same source file.
template <>
struct engine::codec::Fields<engine::codec::test::PacketBase> {
    using T = engine::codec::test::PacketBase;
    static constexpr auto kFields = std::make_tuple(
        Field("userKey", &T::userKey), Field("no", &T::no), Field("version", &T::version),
        Field("sessionId", &T::sessionId), Field("sig", &T::sig), Field("syncId", &T::syncId));
};

// Covers the envelope for any body type that has a field table of its own. Joining the base table
// first puts body last on the wire; the base's member pointers also work on the derived packet.
template <class Body>
struct engine::codec::Fields<engine::codec::test::RQPacket<Body>> {
    static constexpr auto kFields =
        std::tuple_cat(Fields<engine::codec::test::PacketBase>::kFields,
                       std::make_tuple(Field("body", &engine::codec::test::RQPacket<Body>::body)));
};

template <>
struct engine::codec::Fields<engine::codec::test::BuyBody> {
    static constexpr auto kFields =
        std::make_tuple(Field("productId", &engine::codec::test::BuyBody::productId));
};

template <>
struct engine::codec::Fields<engine::codec::test::EmptyBody> {
    // With no fields listed, each key in the body counts as unknown and is skipped.
    static constexpr auto kFields = std::tuple<>();
};

namespace engine::codec::test {
namespace {

// Follows a request through packing, base64 and back, then reads the same bytes three ways: as a
// plain value, as the full packet and as an envelope without its body.
TEST(MessagePackTest, CarriesTheRequestEnvelopeAsBase64Text) {
    RQPacket<BuyBody> packet;
    packet.userKey = 42;
    packet.no = 1767052800123;
    packet.version = "1.0.3";
    packet.sessionId = "session";
    packet.sig = "hTPBNM4g0dvx/tUqejVS0t0+tKJblIbGfiRLRSHEOts=";
    packet.body.productId = 1001;

    const std::string data = Base64::Encode(Pack(packet));
    const std::optional<Bytes> bytes = Base64::Decode(data);
    ASSERT_TRUE(bytes.has_value());

    const std::optional<MessagePackValue> map = MessagePackValue::Unpack(*bytes);
    ASSERT_TRUE(map.has_value());
    std::vector<std::string> keys;
    // Collects the keys in wire order, so the comparison below fixes the order of the fields as
    // well as their names.
    for (const auto& [key, value] : *map->AsMap()) {
        keys.push_back(*key.AsString());
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"userKey", "no", "version", "sessionId", "sig", "syncId", "body"}));
    EXPECT_EQ(map->Find("body")->Find("productId")->AsInteger<int>(), 1001);

    const std::optional<RQPacket<BuyBody>> decoded = Unpack<RQPacket<BuyBody>>(*bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->no, packet.no);
    EXPECT_EQ(decoded->sig, packet.sig);
    EXPECT_EQ(decoded->body.productId, 1001);
    // Reading the envelope with a body type of no fields skips the body's contents.
    const std::optional<RQPacket<EmptyBody>> envelopeOnly = Unpack<RQPacket<EmptyBody>>(*bytes);
    ASSERT_TRUE(envelopeOnly.has_value());
    EXPECT_EQ(envelopeOnly->userKey, 42);
}

TEST(MessagePackTest, ARecordCanSitInsideAHandBuiltMap) {
    MessagePackValue envelope = MessagePackValue::MakeMap();
    envelope.Set("code", 0).Set("syncId", "17").Set("body", ToMessagePackValue(Card{5, 6, true}));
    // The pointer leads into the envelope, so it is used before Set replaces the body further
    // down.
    const MessagePackValue* body = envelope.Find("body");
    ASSERT_NE(body, nullptr);
    // Converts straight from the value, while the next line goes through bytes; both must give the
    // same card.
    EXPECT_EQ(FromMessagePackValue<Card>(*body), (Card{5, 6, true}));
    EXPECT_EQ(Unpack<Card>(body->Pack()), (Card{5, 6, true}));

    // Or packed on its own and carried as bytes inside the outer map.
    envelope.Set("body", MessagePackValue::MakeBinary(Pack(Card{7, 8, false})));
    const std::optional<MessagePackValue> received = MessagePackValue::Unpack(envelope.Pack());
    ASSERT_TRUE(received.has_value());
    // Parsing the envelope leaves a binary value as raw bytes, so the card needs a second Unpack.
    const Bytes* packedBody = received->Find("body")->AsBinary();
    ASSERT_NE(packedBody, nullptr);
    EXPECT_EQ(Unpack<Card>(*packedBody), (Card{7, 8, false}));
}

}  // namespace
}  // namespace engine::codec::test
