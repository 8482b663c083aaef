/*
 * Pairs plain message structs with Fields specialisations that list, for the codec, a name and a
 * member pointer for each value. The structs come first, because the member pointers need complete
 * types. A specialisation does not follow from C++ inheritance between bodies, so each body has
 * its own, even when it only reuses another's list. Adding a member therefore takes two edits, one
 * in the struct and one in its list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/PacketBody.h"

// The shop replies and the friend messages of the protocol. No screen sends these requests; their replies
// are accepted and dropped, and the bodies fix the wire form.

struct RQShopBuyCheckBody : PacketBody {
    int32_t productId = 0;
};

// The part shared by the two buy replies below, whose field lists are both built on this one's.
struct RSShopBuyBasePacketBody : PacketBody {
    int32_t productId = 0;
    std::string orderId;
};

// isFirstPay is declared here and again in RSShopBuyOtherPacketBody, not in the base, so code
// holding only the base cannot reach it.
struct RSBShopBuyPacketBody : RSShopBuyBasePacketBody {
    int16_t isPending = 0;
    int16_t isFirstPay = 0;
};

struct RSShopBuyOtherPacketBody : RSShopBuyBasePacketBody {
    int16_t isFirstPay = 0;
};

// Adds no data, but is a type of its own, so the reply can be told apart at compile time.
struct RSShopBuyCheckBody : PacketBody {};

// Declared for the shop's callers.
struct RSShopCallBackData {
    // Spelled productID here, unlike productId in the bodies. This struct is no PacketBody and has
    // no field list below.
    int32_t productID = 0;
    int32_t store = 0;
};

// One record for three uses: friends, requests and receives in RSFriendAllPacketBody all hold it,
// so a change here alters each of those lists and the recommendations as well.
struct FriendData {
    int16_t lastStage = 0;
    int16_t hardStage = 0;
    int16_t avatar = 0;
    int16_t buddy = 0;
    int16_t buddyLv = 0;
    int64_t friendKey = 0;
    int64_t lastTime = 0;
    int64_t time = 0;
    int64_t sent = 0;
    int64_t received = 0;
    int64_t expire = 0;
    std::string name;
    int64_t facebook = 0;
    int64_t departmentId = 0;
    int16_t departmentType = 0;
};

struct FriendHeart {
    int64_t friendKey = 0;
    int32_t date = 0;
    int64_t time = 0;
};

// Nested as one value in the heart messages, so it needs a field list of its own besides theirs.
struct HeartTabData {
    int32_t heart = 0;
    int64_t heartRT = 0;
    int64_t exp = 0;
    int64_t offExp = 0;
};

struct RQFriendAllPacketBody : PacketBody {};

struct RSFriendAllPacketBody : PacketBody {
    std::vector<FriendData> friends;
    std::vector<FriendData> requests;
    std::vector<FriendData> receives;
    int64_t hsRefresh = 0;
    int16_t hsCnt = 0;
    int64_t snsFriendRwd = 0;
};

struct RQFriendRecommendPacketBody : PacketBody {};

struct RSFriendRecommendPacketBody : PacketBody {
    std::vector<FriendData> friends;
};

struct RQFriendRequestPacketBody : PacketBody {
    int64_t friendKey = 0;
    int64_t facebook = 0;
};

struct RSFriendRequestPacketBody : PacketBody {};

struct RQBFriendApprovePacketBody : PacketBody {
    int64_t friendKey = 0;
    int16_t approve = 0;
};

struct RSBFriendApprovePacketBody : PacketBody {};

struct RQBFriendDeletePacketBody : PacketBody {
    // Plain 64-bit numbers, not FriendData records as under the same name in the replies; one
    // message can carry several.
    std::vector<int64_t> friends;
};

struct RSBFriendDeletePacketBody : PacketBody {};

// A heart sent or received: the same fields both ways.
struct FriendHeartPacketFields : PacketBody {
    int64_t friendKey = 0;
    int64_t facebook = 0;
    int32_t date = 0;
    HeartTabData heart;
};

// Both directions inherit every field and add none. They stay separate types, so a handler or
// sender can be chosen by type.
struct RQBFriendHeartSendPacketBody : FriendHeartPacketFields {};
struct RQFriendHeartReceivePacketBody : FriendHeartPacketFields {};

// Rows of 64-bit numbers; the type fixes neither the number of rows nor their length, so a reader
// must check both before indexing.
struct RSBFriendHeartSendPacketBody : PacketBody {
    std::vector<std::vector<int64_t>> bingoEvent;
};

struct RSFriendHeartReceivePacketBody : PacketBody {};

struct RQFriendFindPacketBody : PacketBody {
    std::string name;
};

// Repeats five FriendData members with the same types, but flat in the body and in an order of its
// own. A width changed there has to be changed here by hand.
struct RSFriendFindPacketBody : PacketBody {
    int16_t buddy = 0;
    int64_t friendKey = 0;
    std::string name;
    int16_t lastStage = 0;
    int64_t lastTime = 0;
};

namespace engine::codec {

// The string is the name given to the codec and is independent of the member: renaming the member
// in C++ leaves it as it is, while editing the string changes the wire form.
template <>
struct Fields<RQShopBuyCheckBody> {
    static constexpr auto kFields = std::make_tuple(Field("productId", &RQShopBuyCheckBody::productId));
};

// Must stay above the two specialisations that read its kFields.
template <>
struct Fields<RSShopBuyBasePacketBody> {
    using B = RSShopBuyBasePacketBody;
    static constexpr auto kFields =
        std::make_tuple(Field("productId", &B::productId), Field("orderId", &B::orderId));
};

template <>
struct Fields<RSBShopBuyPacketBody> {
    using B = RSBShopBuyPacketBody;
    // Base fields come first, giving productId, orderId, isPending, isFirstPay. The base's member
    // pointers also work on the derived body, so they need no second listing.
    static constexpr auto kFields = std::tuple_cat(
        Fields<RSShopBuyBasePacketBody>::kFields,
        std::make_tuple(Field("isPending", &B::isPending), Field("isFirstPay", &B::isFirstPay)));
};

template <>
struct Fields<RSShopBuyOtherPacketBody> {
    static constexpr auto kFields =
        std::tuple_cat(Fields<RSShopBuyBasePacketBody>::kFields,
                       std::make_tuple(Field("isFirstPay", &RSShopBuyOtherPacketBody::isFirstPay)));
};

// With no members to list, the body takes over PacketBody's description unchanged. The other empty
// bodies below do the same.
template <>
struct Fields<RSShopBuyCheckBody> : Fields<PacketBody> {};

template <>
struct Fields<FriendData> {
    using B = FriendData;
    // Lists all fifteen members in the order of their declaration. The alias B only shortens the
    // member pointers.
    static constexpr auto kFields =
        std::make_tuple(Field("lastStage", &B::lastStage), Field("hardStage", &B::hardStage),
                        Field("avatar", &B::avatar), Field("buddy", &B::buddy), Field("buddyLv", &B::buddyLv),
                        Field("friendKey", &B::friendKey), Field("lastTime", &B::lastTime),
                        Field("time", &B::time), Field("sent", &B::sent), Field("received", &B::received),
                        Field("expire", &B::expire), Field("name", &B::name), Field("facebook", &B::facebook),
                        Field("departmentId", &B::departmentId), Field("departmentType", &B::departmentType));
};

template <>
struct Fields<FriendHeart> {
    static constexpr auto kFields =
        std::make_tuple(Field("friendKey", &FriendHeart::friendKey), Field("date", &FriendHeart::date),
                        Field("time", &FriendHeart::time));
};

template <>
struct Fields<HeartTabData> {
    static constexpr auto kFields =
        std::make_tuple(Field("heart", &HeartTabData::heart), Field("heartRT", &HeartTabData::heartRT),
                        Field("exp", &HeartTabData::exp), Field("offExp", &HeartTabData::offExp));
};

template <>
struct Fields<RQFriendAllPacketBody> : Fields<PacketBody> {};

template <>
struct Fields<RSFriendAllPacketBody> {
    using B = RSFriendAllPacketBody;
    // This list stands on its own: PacketBody's fields are not joined to it, and the same holds
    // for the other bodies that name their own members.
    static constexpr auto kFields =
        std::make_tuple(Field("friends", &B::friends), Field("requests", &B::requests),
                        Field("receives", &B::receives), Field("hsRefresh", &B::hsRefresh),
                        Field("hsCnt", &B::hsCnt), Field("snsFriendRwd", &B::snsFriendRwd));
};

template <>
struct Fields<RQFriendRecommendPacketBody> : Fields<PacketBody> {};

template <>
struct Fields<RSFriendRecommendPacketBody> {
    static constexpr auto kFields = std::make_tuple(Field("friends", &RSFriendRecommendPacketBody::friends));
};

template <>
struct Fields<RQFriendRequestPacketBody> {
    using B = RQFriendRequestPacketBody;
    static constexpr auto kFields =
        std::make_tuple(Field("friendKey", &B::friendKey), Field("facebook", &B::facebook));
};

template <>
struct Fields<RSFriendRequestPacketBody> : Fields<PacketBody> {};

template <>
struct Fields<RQBFriendApprovePacketBody> {
    using B = RQBFriendApprovePacketBody;
    static constexpr auto kFields =
        std::make_tuple(Field("friendKey", &B::friendKey), Field("approve", &B::approve));
};

template <>
struct Fields<RSBFriendApprovePacketBody> : Fields<PacketBody> {};

template <>
struct Fields<RQBFriendDeletePacketBody> {
    static constexpr auto kFields = std::make_tuple(Field("friends", &RQBFriendDeletePacketBody::friends));
};

template <>
struct Fields<RSBFriendDeletePacketBody> : Fields<PacketBody> {};

template <>
struct Fields<FriendHeartPacketFields> {
    using B = FriendHeartPacketFields;
    // The heart entry points at a whole HeartTabData, whose own list above describes its inside.
    static constexpr auto kFields =
        std::make_tuple(Field("friendKey", &B::friendKey), Field("facebook", &B::facebook),
                        Field("date", &B::date), Field("heart", &B::heart));
};

// Inherits the shared list, so a field added to FriendHeartPacketFields and its list reaches both
// heart messages. The shared specialisation has to come first, since a base class must be
// complete.
template <>
struct Fields<RQBFriendHeartSendPacketBody> : Fields<FriendHeartPacketFields> {};

template <>
struct Fields<RQFriendHeartReceivePacketBody> : Fields<FriendHeartPacketFields> {};

template <>
struct Fields<RSBFriendHeartSendPacketBody> {
    // One entry covers the nested vectors; the element type comes from the member pointer.
    static constexpr auto kFields =
        std::make_tuple(Field("bingoEvent", &RSBFriendHeartSendPacketBody::bingoEvent));
};

template <>
struct Fields<RSFriendHeartReceivePacketBody> : Fields<PacketBody> {};

template <>
struct Fields<RQFriendFindPacketBody> {
    static constexpr auto kFields = std::make_tuple(Field("name", &RQFriendFindPacketBody::name));
};

template <>
struct Fields<RSFriendFindPacketBody> {
    using B = RSFriendFindPacketBody;
    // The order follows this body's declaration, buddy first, and not that of FriendData.
    static constexpr auto kFields =
        std::make_tuple(Field("buddy", &B::buddy), Field("friendKey", &B::friendKey), Field("name", &B::name),
                        Field("lastStage", &B::lastStage), Field("lastTime", &B::lastTime));
};

}  // namespace engine::codec
