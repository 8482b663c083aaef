/*
 * Declares the bodies of the battle messages and, for each, the Fields table that maps its members
 * to wire names. MatchOperations fills the request bodies, and its handlers read the replies. Two
 * bodies go further than their handler: the replay is converted to ReplayGameData, and the
 * matching notice is kept in the game server session. A change to a message has to be made in both
 * its struct and its table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/ArenaData.h"
#include "net/GamePlayActionData.h"
#include "net/GameResultData.h"
#include "net/GameResultType.h"
#include "net/GameUserInfo.h"
#include "net/PacketBody.h"

// The web server's messages that start and end a battle: matching and its cancel, the solo match and its
// result, the result of a match a crash interrupted, the replay of a recorded match, and the matching
// notice that names the match's game server.

struct RQMatchingPacketBody : PacketBody {
    // Spelled stageIndex in the plain matching messages but stageindex in the solo ones. The
    // tables below repeat each spelling, so the two cannot be unified on this side alone.
    std::int32_t stageIndex = 0;
    std::uint16_t deckid = 0;
    std::string roomPassword;
};

// OnResponseMatching applies none of these values; they are of use only to the caller's callback.
struct RSMatchingPacketBody : PacketBody {
    std::int32_t stageIndex = 0;
    std::int32_t waitcount = 0;
    std::int32_t waitsec = 0;
};

struct RQMatchingCancelPacketBody : PacketBody {
    bool bAutoCancel = false;
};

struct RSMatchingCancelPacketBody : PacketBody {
    bool bAutoCancel = false;
};

struct RQSoloGamePacketBody : PacketBody {
    std::int32_t stageindex = 0;
    std::uint16_t deckid = 0;
};

struct RSSoloGamePacketBody : PacketBody {
    std::int32_t stageindex = 0;
    std::uint16_t deckid = 0;
};

struct RQSoloGameResultPacket : PacketBody {
    std::int32_t stageindex = 0;
    // A starting value only: RequestSoloGameResult overwrites it with the caller's result.
    GameResultType mResultType = GameResultType::DRAW;
};

struct RSSoloGameResultPacket : PacketBody {
    std::int32_t stageindex = 0;
    // Stored as PVE or tutorial progress after a win. It is separate from stageindex, which goes
    // to the result window.
    std::int32_t clearstageindex = 0;
    // Its mResultType decides whether clearstageindex is stored at all.
    GameResultData mGameResultData;
};

struct RQCrashErrorGameResultPacket : PacketBody {
    std::int32_t roomid = 0;
};

struct RSCrashErrorGameResultPacket : PacketBody {
    // Optional, so that a reply without arena data can be told from one whose values are all
    // defaults.
    std::optional<WebArenaData> arenaData;
};

struct RQReplayGamePacket : PacketBody {
    std::int64_t usn = 0;
    std::int64_t battleLogSN = 0;
};

struct RSReplayGamePacket : PacketBody {
    std::int64_t usn = 0;
    GameResultType mResultType = GameResultType::WIN;
    std::int32_t randomIndex = 0;
    std::int64_t firstAttackUserKey = 0;
    // Wire form of the users; it has to pass through GameUserInfo::FromWire before a replay can
    // hold it.
    std::vector<WebGameUserInfo> userlist;
    std::vector<GamePlayActionData> actionData;
};

// Pushed once a match is found: the game server and room to sign in to, with the room's key.
struct RSMatchingNoticePacketBody : PacketBody {
    std::uint8_t result = 0;
    std::int32_t gserverid = 0;
    std::int32_t groomid = 0;
    std::string gserverip;
    // Unsigned, since ports run up to 65535 and a signed 16-bit type ends at 32767.
    std::uint16_t gserverport = 0;
    std::uint32_t gserverkey = 0;
    std::uint8_t gmode = 0;
    std::uint8_t ladder = 0;
};

namespace engine::codec {

// Each specialisation must be declared before code first uses Fields for its type, so the tables
// stay in this header beside the structs.
template <>
struct Fields<RQMatchingPacketBody> {
    using B = RQMatchingPacketBody;
    static constexpr auto kFields =
        std::make_tuple(Field("stageIndex", &B::stageIndex), Field("deckid", &B::deckid),
                        Field("roomPassword", &B::roomPassword));
};

template <>
struct Fields<RSMatchingPacketBody> {
    using B = RSMatchingPacketBody;
    static constexpr auto kFields =
        std::make_tuple(Field("stageIndex", &B::stageIndex), Field("waitcount", &B::waitcount),
                        Field("waitsec", &B::waitsec));
};

template <>
struct Fields<RQMatchingCancelPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(Field("bAutoCancel", &RQMatchingCancelPacketBody::bAutoCancel));
};

template <>
struct Fields<RSMatchingCancelPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(Field("bAutoCancel", &RSMatchingCancelPacketBody::bAutoCancel));
};

template <>
struct Fields<RQSoloGamePacketBody> {
    using B = RQSoloGamePacketBody;
    static constexpr auto kFields =
        std::make_tuple(Field("stageindex", &B::stageindex), Field("deckid", &B::deckid));
};

// Same names as the request's table, yet a type of its own, because RegisterHandlers pairs a
// request type with a reply type.
template <>
struct Fields<RSSoloGamePacketBody> {
    using B = RSSoloGamePacketBody;
    static constexpr auto kFields =
        std::make_tuple(Field("stageindex", &B::stageindex), Field("deckid", &B::deckid));
};

// The wire name keeps the m prefix of the C++ member, so renaming the member must leave the quoted
// name alone.
template <>
struct Fields<RQSoloGameResultPacket> {
    using B = RQSoloGameResultPacket;
    static constexpr auto kFields =
        std::make_tuple(Field("stageindex", &B::stageindex), Field("mResultType", &B::mResultType));
};

template <>
struct Fields<RSSoloGameResultPacket> {
    using B = RSSoloGameResultPacket;
    static constexpr auto kFields =
        std::make_tuple(Field("stageindex", &B::stageindex), Field("clearstageindex", &B::clearstageindex),
                        Field("mGameResultData", &B::mGameResultData));
};

template <>
struct Fields<RQCrashErrorGameResultPacket> {
    static constexpr auto kFields = std::make_tuple(Field("roomid", &RQCrashErrorGameResultPacket::roomid));
};

template <>
struct Fields<RSCrashErrorGameResultPacket> {
    static constexpr auto kFields =
        std::make_tuple(Field("arenaData", &RSCrashErrorGameResultPacket::arenaData));
};

// The entries are bound by member pointer, so usn and battleLogSN cannot trade places here the way
// the arguments of RequestReplayGameData can.
template <>
struct Fields<RQReplayGamePacket> {
    using B = RQReplayGamePacket;
    static constexpr auto kFields =
        std::make_tuple(Field("usn", &B::usn), Field("battleLogSN", &B::battleLogSN));
};

template <>
struct Fields<RSReplayGamePacket> {
    using B = RSReplayGamePacket;
    static constexpr auto kFields = std::make_tuple(
        Field("usn", &B::usn), Field("mResultType", &B::mResultType), Field("randomIndex", &B::randomIndex),
        Field("firstAttackUserKey", &B::firstAttackUserKey), Field("userlist", &B::userlist),
        Field("actionData", &B::actionData));
};

// The decoded notice is what the session keeps, so a member missing from this table would stay at
// its default there: without the gserverport entry the port would be 0.
template <>
struct Fields<RSMatchingNoticePacketBody> {
    using B = RSMatchingNoticePacketBody;
    static constexpr auto kFields = std::make_tuple(
        Field("result", &B::result), Field("gserverid", &B::gserverid), Field("groomid", &B::groomid),
        Field("gserverip", &B::gserverip), Field("gserverport", &B::gserverport),
        Field("gserverkey", &B::gserverkey), Field("gmode", &B::gmode), Field("ladder", &B::ladder));
};

}  // namespace engine::codec
