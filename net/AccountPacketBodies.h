/*
 * Declares the bodies of the account messages and the tables through which the codec knows their
 * members. Each struct has a Fields specialization that pairs a string with a member pointer, so
 * renaming a member leaves the coded name alone until the string is changed too. Bodies without
 * members inherit the table of PacketBody. The list bodies hold records that have tables of their
 * own, here or beside AccountData. AccountOperations fills the find and link requests and parses
 * the replies.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/AccountData.h"
#include "net/PacketBody.h"

// The account's messages: account find and the device's accounts, provider links, logout, withdrawal
// and the server's kick.

struct AccountFindReqData {
    // The number of a LoginType value.
    int16_t loginType = 0;
    // Must be filled for every type but the device's: a single empty uid makes RequestAccountFind
    // answer without sending.
    std::string uid;
};

// One account in the find's reply. The key, the two amounts and the withdrawal date are 64-bit
// while the other numbers are 16-bit, so copying one of the four into a 32-bit variable can cut
// it.
struct AccountFindResData {
    int16_t result = 0;
    int16_t loginType = 0;
    int16_t lv = 0;
    int16_t hardStage = 0;
    int16_t withdraw = 0;
    int16_t isBlocked = 0;
    int64_t userKey = 0;
    int64_t gold = 0;
    int64_t dia = 0;
    int64_t withdrawDate = 0;
    std::string uid;
    std::string name;
};

// Sent bare.
struct RQFindLoginPacket : PacketBody {
    // Taken from the host's device id, as version is from its app version, when the find is built.
    std::string udid;
    std::string version;
    std::vector<AccountFindReqData> finds;
};

// Parsed with the body asked for on any code, so check the result's code as well as the list.
struct RSFindLoginPacketBody : PacketBody {
    std::vector<AccountFindResData> accounts;
};

struct RQAccountAllPacketBody : PacketBody {};

// Its records are the short AccountData, with login type, uid and level, and not the fuller ones
// of the find.
struct RSAccountAllPacketBody : PacketBody {
    std::vector<AccountData> accounts;
};

// Serves both link overloads: one leaves token empty, the other fills it. In both cases udid is
// set last, in SendAccountLink.
struct RQBAccountLinkPacket : PacketBody {
    int16_t link = 0;
    std::string token;
    std::string uid;
    std::string udid;
};

// The default level 0 does not stand for a new link: by the rule below, only -1 does, and 0 reads
// as an identity already in use.
struct RSBAccountLinkPacketBody : PacketBody {
    int16_t lv = 0;  // -1: the link was made; else the identity belongs to an account already
    std::string name;
};

struct RQBAccountUnlinkPacket : PacketBody {};

// Parsed without asking for the body on any code, like the link's reply and unlike the find's.
struct RSBAccountUnlinkPacketBody : PacketBody {
    int16_t loginType = 0;
    std::string uid;
};

// Logout and withdrawal add no members in either direction, and RegisterHandlers passes both pairs
// to Drop instead of giving them a handler.
struct RQAccountLogOutPacket : PacketBody {};
struct RSAccountLogOutPacket : PacketBody {};
struct RQUserWithDrawPacket : PacketBody {};
struct RSUserWithDrawPacket : PacketBody {};

// A notice: it answers no request.
struct RSKickPacket : PacketBody {
    // Compared with kKickOverlapLogin (99) and kKickByServer (88); the default 0 matches neither
    // and gets the general text.
    int32_t reason = 0;
};

// Declared for the server's message set; nothing sends them.
struct RQUserRecoverPacket : PacketBody {
    int16_t loginType = 0;
    std::string uid;
    std::string version;
    std::string sig;
};

// Has the udid and version of the find request, without its list of entries.
struct RQAccountDevice : PacketBody {
    std::string udid;
    std::string version;
};

struct RSAccountDevice : PacketBody {
    std::string token;
};

// The tables stand after the structs because a pointer to a member needs the complete type.
template <>
struct engine::codec::Fields<AccountFindReqData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("loginType", &AccountFindReqData::loginType),
                        engine::codec::Field("uid", &AccountFindReqData::uid));
};

template <>
struct engine::codec::Fields<AccountFindResData> {
    using R = AccountFindResData;
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("result", &R::result), engine::codec::Field("loginType", &R::loginType),
        engine::codec::Field("lv", &R::lv), engine::codec::Field("hardStage", &R::hardStage),
        engine::codec::Field("withdraw", &R::withdraw), engine::codec::Field("isBlocked", &R::isBlocked),
        engine::codec::Field("userKey", &R::userKey), engine::codec::Field("gold", &R::gold),
        engine::codec::Field("dia", &R::dia), engine::codec::Field("withdrawDate", &R::withdrawDate),
        engine::codec::Field("uid", &R::uid), engine::codec::Field("name", &R::name));
};

template <>
struct engine::codec::Fields<RQFindLoginPacket> {
    // finds is a list of records, so coding it also relies on the table of AccountFindReqData.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("udid", &RQFindLoginPacket::udid),
                        engine::codec::Field("version", &RQFindLoginPacket::version),
                        engine::codec::Field("finds", &RQFindLoginPacket::finds));
};

template <>
struct engine::codec::Fields<RSFindLoginPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("accounts", &RSFindLoginPacketBody::accounts));
};

// Inheriting the base table is right only while the struct adds no members: a new one would stay
// unknown to the codec until this specialization gets its own kFields.
template <>
struct engine::codec::Fields<RQAccountAllPacketBody> : engine::codec::Fields<PacketBody> {};

template <>
struct engine::codec::Fields<RSAccountAllPacketBody> {
    // Lists the struct's own member only; a kFields declared here does not take in the entries of
    // the PacketBody table.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("accounts", &RSAccountAllPacketBody::accounts));
};

template <>
struct engine::codec::Fields<RQBAccountLinkPacket> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("link", &RQBAccountLinkPacket::link),
                        engine::codec::Field("token", &RQBAccountLinkPacket::token),
                        engine::codec::Field("uid", &RQBAccountLinkPacket::uid),
                        engine::codec::Field("udid", &RQBAccountLinkPacket::udid));
};

template <>
struct engine::codec::Fields<RSBAccountLinkPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("lv", &RSBAccountLinkPacketBody::lv),
                        engine::codec::Field("name", &RSBAccountLinkPacketBody::name));
};

template <>
struct engine::codec::Fields<RQBAccountUnlinkPacket> : engine::codec::Fields<PacketBody> {};

template <>
struct engine::codec::Fields<RSBAccountUnlinkPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("loginType", &RSBAccountUnlinkPacketBody::loginType),
                        engine::codec::Field("uid", &RSBAccountUnlinkPacketBody::uid));
};

template <>
struct engine::codec::Fields<RQAccountLogOutPacket> : engine::codec::Fields<PacketBody> {};
template <>
struct engine::codec::Fields<RSAccountLogOutPacket> : engine::codec::Fields<PacketBody> {};
template <>
struct engine::codec::Fields<RQUserWithDrawPacket> : engine::codec::Fields<PacketBody> {};
template <>
struct engine::codec::Fields<RSUserWithDrawPacket> : engine::codec::Fields<PacketBody> {};

template <>
struct engine::codec::Fields<RSKickPacket> {
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("reason", &RSKickPacket::reason));
};

template <>
struct engine::codec::Fields<RQUserRecoverPacket> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("loginType", &RQUserRecoverPacket::loginType),
                        engine::codec::Field("uid", &RQUserRecoverPacket::uid),
                        engine::codec::Field("version", &RQUserRecoverPacket::version),
                        engine::codec::Field("sig", &RQUserRecoverPacket::sig));
};

template <>
struct engine::codec::Fields<RQAccountDevice> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("udid", &RQAccountDevice::udid),
                        engine::codec::Field("version", &RQAccountDevice::version));
};

template <>
struct engine::codec::Fields<RSAccountDevice> {
    // A single field still makes a tuple, of one element, so this table has the same shape as the
    // longer ones.
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("token", &RSAccountDevice::token));
};
