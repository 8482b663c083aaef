/*
 * Checks how packets are wrapped, signed, packed to MessagePack and read back. Requests go through
 * SetRQPacketData and ToSerialize and are then decoded again, while replies are built by hand as
 * maps so that they can differ from what the client itself would write. Decoded replies are passed
 * on to RSCallBackData, which turns the envelope into the success, code and syncId that callers
 * see. The signature checks compare with fixed texts, so a change in the signed input or its
 * encoding shows up here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Base64.h"
#include "engine/codec/MessagePackValue.h"
#include "net/AccountData.h"
#include "net/GSEncryptionLoginPacket.h"
#include "net/GamePacketBodies.h"
#include "net/PacketSignature.h"
#include "net/RQShopBuyBasePacketBody.h"
#include "net/RSCallBackData.h"
#include "net/RSConnected.h"
#include "net/SocialPacketBodies.h"
#include "net/WebExtensions.h"
#include "tests/net/FakePacketContext.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::codec::Bytes;
using engine::codec::MessagePackValue;

// A reply body of the shape most replies have: a few scalars and a list of records.
struct RSAccountAllPacketBody : PacketBody {
    std::vector<AccountData> accounts;
    // PeerReply leaves this field out, so a decoded body that still holds 5 shows that missing
    // keys keep their defaults.
    int16_t count = 5;
};

}  // namespace

// The specialization names engine::codec, so it has to stand outside the unnamed namespace, which
// is closed before it and reopened after it. It must also come before the first use that packs or
// reads this body.
template <>
struct engine::codec::Fields<RSAccountAllPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("accounts", &RSAccountAllPacketBody::accounts),
                        engine::codec::Field("count", &RSAccountAllPacketBody::count));
};

namespace {

// Returns the keys in the order in which the map holds them, so a comparison also pins the order
// on the wire. The value must be a map whose keys are strings, because neither is tested before it
// is dereferenced.
std::vector<std::string> KeysOf(const MessagePackValue& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : *map.AsMap()) {
        keys.push_back(*key.AsString());
    }
    return keys;
}

RQBShopBuyPacketBody PurchaseBody() {
    RQBShopBuyPacketBody body;
    body.store = 1;
    body.productId = 5001;
    body.orderId = "order-1";
    // The record is filled by position; its third value, 2, is the count that the round trip
    // checks.
    body.purchases.push_back({5001, 20261230, 2, 1, false});
    return body;
}

TEST(PacketEnvelopeTest, AStampedRequestIsTheEnvelopeMapWithTheSignedBody) {
    const FakePacketContext context;
    RQPacket<RQBShopBuyPacketBody> packet;
    WebExtensions::SetRQPacketData(packet, PurchaseBody(), true, context);
    const Bytes bytes = WebExtensions::ToSerialize(packet);

    const std::optional<MessagePackValue> map = MessagePackValue::Unpack(bytes);
    ASSERT_TRUE(map.has_value());
    // The whole list is compared, so a key that is added, lost or moved fails here.
    EXPECT_EQ(KeysOf(*map),
              (std::vector<std::string>{"userKey", "no", "version", "sessionId", "sig", "syncId", "body"}));
    EXPECT_EQ(map->Find("body")->Find("productId")->AsInteger<int32_t>(), 5001);

    const std::optional<RQPacket<RQBShopBuyPacketBody>> back =
        WebExtensions::OnRequestPacket<RQBShopBuyPacketBody>(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->userKey, 100001);
    EXPECT_EQ(back->no, context.nowMs);
    EXPECT_EQ(back->version, "0.1.0");
    EXPECT_EQ(back->sessionId, "session-7f3a");
    // The same text as the first fixed vector below, since user 100001 and product 5001 are the
    // inputs in both places.
    EXPECT_EQ(back->sig, "l3LrFzlVLA2gtk2mcPgF8c4mW9XYGuXRY0EnVWhxHFc=");
    EXPECT_EQ(back->syncId, 0);
    ASSERT_TRUE(back->body.has_value());
    EXPECT_EQ(back->body->orderId, "order-1");
    ASSERT_EQ(back->body->purchases.size(), 1u);
    EXPECT_EQ(back->body->purchases[0].count, 2);

    // The duplicate check reads only the envelope.
    const std::optional<RQPacket<PacketBody>> envelope = WebExtensions::OnRequestPacket<PacketBody>(bytes);
    ASSERT_TRUE(envelope.has_value());
    EXPECT_EQ(envelope->no, context.nowMs);
}

// User key 0 stands for nobody signed in. With the check on, SetRQPacketData leaves the packet
// unfilled, without body or version. With the check off, the body is set but the signature stays
// empty.
TEST(PacketEnvelopeTest, BeforeSignInACheckedRequestKeepsNoBody) {
    FakePacketContext context;
    context.userKey = 0;
    RQPacket<RQBShopBuyPacketBody> checked;
    WebExtensions::SetRQPacketData(checked, PurchaseBody(), true, context);
    EXPECT_FALSE(checked.body.has_value());
    EXPECT_TRUE(checked.version.empty());

    RQPacket<RQBShopBuyPacketBody> unchecked;
    WebExtensions::SetRQPacketData(unchecked, PurchaseBody(), false, context);
    ASSERT_TRUE(unchecked.body.has_value());
    EXPECT_EQ(unchecked.userKey, 0);
    EXPECT_EQ(unchecked.sig, "");  // nobody to sign for
}

TEST(PacketEnvelopeTest, PurchaseSignaturesMatchFixedVectors) {
    EXPECT_EQ(PacketSignature::Sign("k9Xq2Lm7v", 100001, 5001),
              "l3LrFzlVLA2gtk2mcPgF8c4mW9XYGuXRY0EnVWhxHFc=");
    // A negative user key and product 0 are still signed, and so are the largest values of both
    // types. Only user key 0 gives an empty signature among these vectors.
    EXPECT_EQ(PacketSignature::Sign("k9Xq2Lm7v", -7, 0), "NzY4aR2HJaQiFivRhJPTYnIt0i4el9fWtQzofl1/imM=");
    EXPECT_EQ(PacketSignature::Sign("k9Xq2Lm7v", INT64_MAX, INT32_MAX),
              "xkcZ+4tSawP0JWiD44QdtGfqvK+Q7Ec3Z2TQ+JJABCM=");
    EXPECT_EQ(PacketSignature::Sign("k9Xq2Lm7v", 0, 5001), "");

    FakePacketContext context;
    RQShopBuyOtherPacketBody other;
    other.productId = 5001;
    EXPECT_EQ(other.GetSig(context), "");  // payUser 0
    other.payUser = 100001;
    // Changing the signed-in user to 42 does not alter the result, because this body signs with
    // payUser. A different shop key does alter it.
    context.userKey = 42;  // the payer signs, not the signed-in player
    EXPECT_EQ(other.GetSig(context), "l3LrFzlVLA2gtk2mcPgF8c4mW9XYGuXRY0EnVWhxHFc=");
    context.shopKey = "another-k";
    EXPECT_NE(other.GetSig(context), "l3LrFzlVLA2gtk2mcPgF8c4mW9XYGuXRY0EnVWhxHFc=");
}

// A reply as a peer might write it: integers of other widths, keys in another order, a class-name entry
// and a field the client does not know.
MessagePackValue PeerReply(MessagePackValue syncId) {
    MessagePackValue account = MessagePackValue::MakeMap();
    account.Set("lv", static_cast<uint64_t>(7));
    account.Set("uid", "tester01");
    account.Set("loginType", static_cast<int8_t>(2));
    account.Set("extra", 1.5);
    // The body holds no "count" key, and "$type" is an entry that the decoder has to pass over.
    MessagePackValue body = MessagePackValue::MakeMap();
    body.Set("$type", "RSAccountAllPacketBody");
    body.Set("accounts", MessagePackValue::MakeArray({account}));
    MessagePackValue reply = MessagePackValue::MakeMap();
    reply.Set("syncId", std::move(syncId));
    reply.Set("body", std::move(body));
    reply.Set("code", static_cast<int64_t>(0));
    reply.Set("serverTime", static_cast<uint64_t>(1767052800));
    return reply;
}

// Supplies the captured log that the syncId test reads.
class ReplyTest : public engine::testing::EngineFixture {};

TEST_F(ReplyTest, AReplyDecodesByFieldNamesAndKeepsDefaultsForMissingFields) {
    const Bytes bytes = PeerReply("12345").Pack();
    const std::optional<RSPacket<RSAccountAllPacketBody>> reply =
        WebExtensions::OnResponsePacket<RSAccountAllPacketBody>(bytes);
    ASSERT_TRUE(reply.has_value());
    ASSERT_TRUE(reply->body.has_value());
    ASSERT_EQ(reply->body->accounts.size(), 1u);
    EXPECT_EQ(reply->body->accounts[0].loginType, 2);
    EXPECT_EQ(reply->body->accounts[0].uid, "tester01");
    EXPECT_EQ(reply->body->accounts[0].lv, 7);
    EXPECT_EQ(reply->body->count, 5);

    RSCallBackData result;
    // Until a reply has been taken in, a result counts as failed with code -1, so a request that
    // ends without one is not mistaken for success.
    EXPECT_EQ(result.code, -1);
    EXPECT_FALSE(result.success);
    result.OnResponse(*reply);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.code, 0);
    // The envelope carries syncId as text, "12345", and OnResponse turns it into a number.
    EXPECT_EQ(result.syncId, 12345);
    ASSERT_NE(result.GetBody<RSAccountAllPacketBody>(), nullptr);
    EXPECT_EQ(result.GetBody<RSAccountAllPacketBody>()->accounts[0].uid, "tester01");
    // Asking for a body type other than the one received gives null instead of a wrongly typed
    // pointer.
    EXPECT_EQ(result.GetBody<RQBShopBuyPacketBody>(), nullptr);
}

TEST_F(ReplyTest, ASyncIdThatIsNotANumberGivesZero) {
    for (const char* syncId : {"", "12a"}) {
        SCOPED_TRACE(syncId);
        // The odd syncId does not spoil the decoding. It becomes 0 later, in OnResponse, and "12a"
        // is also logged.
        const auto reply = WebExtensions::OnResponsePacket<RSAccountAllPacketBody>(PeerReply(syncId).Pack());
        ASSERT_TRUE(reply.has_value());
        RSCallBackData result;
        result.OnResponse(*reply);
        EXPECT_EQ(result.syncId, 0);
    }
    EXPECT_TRUE(Log().Contains("StringExtension.ToLong() : 12a Parsing Error!"));
}

TEST(PacketEnvelopeTest, EmptyOrMismatchedBytesDecodeToNone) {
    EXPECT_FALSE(WebExtensions::OnResponsePacket<RSAccountAllPacketBody>({}).has_value());
    EXPECT_FALSE(
        WebExtensions::OnResponsePacket<RSAccountAllPacketBody>(MessagePackValue("text").Pack()).has_value());
    MessagePackValue tooWide = PeerReply("1");
    // The cast comes before the shift because shifting a 32-bit int by 40 is undefined. The low 32
    // bits of this value are all zero, so a decoder that cut it down would read code 0, a success;
    // the whole reply is refused instead.
    tooWide.Set("code", static_cast<int64_t>(1) << 40);  // code is 32-bit
    EXPECT_FALSE(WebExtensions::OnResponsePacket<RSAccountAllPacketBody>(tooWide.Pack()).has_value());
}

// The kept game login and the common part of a purchase reply read the bytes of the answers they stand for.
TEST(PacketEnvelopeTest, KeptLoginAndPurchaseBaseReadTheirAnswersBytes) {
    GSLoginPacket login;
    login.team = "blue";
    login.roomid = 4242;
    login.randomIndex = 17;
    login.firstAttackUserKey = 100002;
    login.mulliganSelectTime = 30;
    login.bReLogin = true;
    login.userlist.resize(1);
    login.userlist[0].usn = 100001;
    login.userlist[0].cardlist.resize(1);
    login.userlist[0].cardlist[0].mIndex = 501;
    const std::optional<GSEncryptionLoginPacket> kept =
        WebExtensions::ToDeserialize<GSEncryptionLoginPacket>(WebExtensions::ToSerialize(login));
    ASSERT_TRUE(kept.has_value());
    GSEncryptionLoginPacket copied;
    // The kept login can be filled in two ways, from the login's bytes or by CopyValue. Comparing
    // the packed bytes of both covers the packed fields at once, so a field handled by just one of
    // the ways shows up.
    copied.CopyValue(login);
    EXPECT_EQ(WebExtensions::ToSerialize(*kept), WebExtensions::ToSerialize(copied));
    EXPECT_EQ(kept->userlist.at(0).cardlist.at(0).mIndex, 501);

    RSBShopBuyPacketBody purchase;
    purchase.productId = 5001;
    purchase.orderId = "order-1";
    purchase.isPending = 1;
    // The base type reads the bytes of the full purchase body, matching fields by name and passing
    // over keys it does not have.
    const std::optional<RSShopBuyBasePacketBody> base =
        WebExtensions::ToDeserialize<RSShopBuyBasePacketBody>(WebExtensions::ToSerialize(purchase));
    ASSERT_TRUE(base.has_value());
    EXPECT_EQ(base->productId, 5001);
    EXPECT_EQ(base->orderId, "order-1");
}

TEST(PacketEnvelopeTest, WelcomeEventsDecodeFromStrictBase64) {
    RSConnected welcome;
    welcome.socketid = "sid-1";
    welcome.realport = 8080;
    const std::string text = engine::codec::Base64::Encode(WebExtensions::ToSerialize(welcome));

    const std::optional<RSConnected> back = WebExtensions::MakePacketToClass<RSConnected>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->socketid, "sid-1");
    EXPECT_EQ(back->realport, 8080);
    // The game server's welcome type reads the same bytes, since both types know the socketid key.
    const std::optional<GSConnected> game = WebExtensions::MakePacketToClass<GSConnected>(text);
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->socketid, "sid-1");

    // When the text has no '=', find gives npos and substr returns the whole text, a valid input
    // that the loop skips.
    const std::string unpadded = text.substr(0, text.find('='));
    // The bad inputs are a leading space, a trailing newline, missing padding, a character outside
    // the alphabet and an empty text. Decoding must refuse them, not repair them.
    for (const std::string& bad :
         {std::string(" ") + text, text + "\n", unpadded, std::string("!") + text.substr(1), std::string()}) {
        if (bad == text) {
            continue;  // no padding to take away
        }
        SCOPED_TRACE(bad);
        EXPECT_FALSE(WebExtensions::MakePacketToClass<RSConnected>(bad).has_value());
    }
}

}  // namespace
