/*
 * Defines the message bodies of one match and, for each, a Fields table that the codec uses to map
 * wire keys to members. The structs hold plain data with defaults and no checks; the handlers that
 * receive them decide what a value means. Each table repeats its struct's members by hand, so a
 * new member needs an entry there before it can travel. The strings are the contract with the
 * server and keep their spelling, even where a C++ name might be changed.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/ArenaData.h"
#include "net/GameLoginFields.h"
#include "net/GamePlayActionData.h"
#include "net/GameResultData.h"
#include "net/GameResultType.h"
#include "net/GameUserInfo.h"
#include "net/PacketBody.h"
#include "net/QuestCompleteCountData.h"

// The game server's messages of one match: sign-in, ready, mulligan, the actions with their completion
// reports and sync checks, the room status, the result, the escape and the ping, and the notices it pushes.

struct GQLoginPacket : PacketBody {
    std::int16_t loginType = 0;
    std::int32_t svrid = 0;
    std::int32_t roomid = 0;
    std::uint32_t gamekey = 0;
    std::string cliVersion;
    std::string udid;
    bool bReLogin = false;
};

// Its members match those of GSEncryptionLoginPacket by name, which lets one GameLoginFields
// template serve both. A new field has to be added to both structs, to that template and to
// CopyValue, or it gets lost on the way to the kept login.
struct GSLoginPacket : PacketBody {
    std::uint8_t result = 0;
    std::string team;
    std::uint8_t usercnt = 0;
    std::uint8_t maxuser = 0;
    std::int32_t svrid = 0;
    std::int32_t roomid = 0;
    std::uint32_t serverTime = 0;
    std::uint8_t gmode = 0;
    std::int64_t randomIndex = 0;
    std::int64_t firstAttackUserKey = 0;
    std::int32_t mulliganSelectTime = 0;
    // CopyValue takes this count over without comparing it with the list. GetPlayerbyTeam goes by
    // the vector itself, so the two are not tied together.
    std::uint16_t lstcnt = 0;
    // Wire form of the players; GameUserInfo::FromWire converts it before the client keeps it.
    std::vector<WebGameUserInfo> userlist;
    bool bReLogin = false;
};

struct GQIamReady : PacketBody {
    std::int32_t roomid = 0;
};

struct GSIamReadyNotice : PacketBody {
    std::int32_t result = 0;
    std::int64_t usn = 0;
    std::string team;
    std::int32_t readyAll = 0;
    // Signed 32 bits, like the login's field of the same name that it replaces, so the deadline is
    // carried over without narrowing.
    std::int32_t mulliganSelectTime = 0;
};

struct GQMulliganSelectPacket : PacketBody {
    std::int32_t roomid = 0;
    std::vector<std::int64_t> mulliganSeqs;
};

struct GSMulliganSelectPacket : PacketBody {
    std::uint8_t result = 0;
    std::uint8_t selectAll = 0;
};

// Carries the same action struct as GSGamePlayActionNoticePacket, so a change to
// GamePlayActionData alters both the sent action and the relayed one.
struct GQGamePlayActionPacket : PacketBody {
    GamePlayActionData gamePlayActionData;
};

struct GSGamePlayActionPacket : PacketBody {
    std::uint8_t result = 0;
};

// The result has the width of GameNoticeRouter::NoticeLogStatus, whose numbers the router passes
// on when it asks for this log.
struct GQGamePlayActionNoticeLogPacket : PacketBody {
    std::int32_t result = 0;
};

struct GSGamePlayActionNoticeLogPacket : PacketBody {};

// The value travels beside the completion data, not inside it, so the struct can be shared with
// the notices, which carry no such value.
struct GQGamePlayActionCompletePacket : PacketBody {
    GamePlayActionCompleteData gamePlayActionCompleteData;
    std::int64_t syncDataValue = 0;
};

struct GSGamePlayActionCompletePacket : PacketBody {
    std::uint8_t result = 0;
    std::int32_t serverActionNum = 0;
};

struct GQGameDataSyncReConfirmPacket : PacketBody {
    GamePlayActionCompleteData gamePlayActionCompleteData;
    std::int64_t syncDataValue = 0;
};

struct GSGameDataSyncReConfirmPacket : PacketBody {
    std::uint8_t result = 0;
};

struct GQGamePlayActionSyncPacket : PacketBody {
    // Wider than the 32-bit serverActionNum in the replies; compare the two in 64 bits.
    std::int64_t LastActionCompleteNumber = 0;
};

struct GQGameRoomStatusPacket : PacketBody {
    std::int32_t roomid = 0;
};

struct GSGameRoomStatusPacket : PacketBody {
    bool endGame = false;
};

struct GQGameResultPacket : PacketBody {
    std::int32_t stageindex = 0;
    // DRAW is only the starting value, so the sender has to set the real outcome or a draw is
    // reported.
    GameResultType mResultType = GameResultType::DRAW;
    // The three quest lists have the same element type and differ only by member and key; the
    // compiler won't notice if two of them are swapped.
    std::vector<WebQuestCompleteCountData> mDaliyQuestCompleteCountData;
    std::vector<WebQuestCompleteCountData> mAchievementQuestCompleteCountData;
    std::vector<WebQuestCompleteCountData> mProfileQuestCompleteCountData;
};

struct GSGameResultPacket : PacketBody {
    GameResultData mGameResultData;
    std::int32_t BeforeTierPoint = 0;
    // Optional, so that a result without arena data can be told from one whose arena values are
    // all at their defaults. Test it before reading.
    std::optional<WebArenaData> arenaData;
};

struct GQGameEscapePacket : PacketBody {
    bool checkHack = false;
};

struct GSGameEscapeNoticePacket : PacketBody {
    bool checkHack = false;
    std::int64_t escapeusn = 0;
};

struct GQGamePingPacket : PacketBody {};

struct GSGamePingPacket : PacketBody {};

// --- notices, pushed by the game server ---

struct GSGameStartNoticePacket : PacketBody {
    // The router gives this to the driver before it starts the battle. The player list below
    // replaces the one kept from the login.
    std::int64_t mRemainPlayTime = 0;
    std::uint16_t lstcnt = 0;
    std::vector<WebGameUserInfo> userlist;
};

// The action's number decides whether it is executed: the router ignores one that is not above the
// last number taken.
struct GSGamePlayActionNoticePacket : PacketBody {
    GamePlayActionData gamePlayActionData;
};

// Reports that an action is complete for all players. It is filtered by its own counter, apart
// from the action notices, and ends the turn when the action was a pass.
struct GSGamePlayActionAllPlayerCompleteNoticePacket : PacketBody {
    GamePlayActionCompleteData gamePlayActionCompleteData;
};

// Same content as the all-complete notice but the opposite effect: instead of closing the sync
// popup it opens it, and the data is kept for the reconfirmation.
struct GSDataSyncErrorReConfirmNoticePacket : PacketBody {
    GamePlayActionCompleteData gamePlayActionCompleteData;
};

// Both values go to the player state together, before the match is left.
struct GSDataSyncErrorNoticePacket : PacketBody {
    std::int32_t todaySyncErrorCount = 0;
    std::int64_t pvpModeEntryTimeLimit = 0;
};

struct GSNetworkErrorNoticePacket : PacketBody {
    std::int64_t errorUserKey = 0;
    // Shown in the popup for either player, but stored in the driver only when errorUserKey is the
    // own key.
    std::int64_t reConnectVaildTime = 0;
};

struct GSNetworkErrorResolvedNoticePacket : PacketBody {
    std::int64_t errorUserKey = 0;
    // Zero or less, together with the own key, means that the chance to return has passed and the
    // battle ends.
    std::int64_t reConnectVaildTime = 0;
    std::int64_t remainPlayTime = 0;
    // Compared with the driver's last action number after an own reconnect; a higher value here
    // leads to a sync request.
    std::int32_t serverActionNum = 0;
};

// Acted on only when result is 0. The exit key then decides the outcome: the own key loses,
// another one wins by disconnection.
struct GSGameEndNotice : PacketBody {
    std::uint8_t result = 0;
    std::int64_t exitusn = 0;
};

struct GSGameRoomExplodeNotice : PacketBody {
    std::int64_t usn = 0;
};

namespace engine::codec {

// A specialisation must be visible before the codec first uses the type, which is why the tables
// stand in the same header as the structs.
template <>
struct Fields<GQLoginPacket> {
    using B = GQLoginPacket;
    static constexpr auto kFields = std::make_tuple(
        Field("loginType", &B::loginType), Field("svrid", &B::svrid), Field("roomid", &B::roomid),
        Field("gamekey", &B::gamekey), Field("cliVersion", &B::cliVersion), Field("udid", &B::udid),
        Field("bReLogin", &B::bReLogin));
};

// Shares the list with the kept login, so the two can't drift apart in their keys.
template <>
struct Fields<GSLoginPacket> {
    static constexpr auto kFields = GameLoginFields<GSLoginPacket>();
};

template <>
struct Fields<GQIamReady> {
    static constexpr auto kFields = std::make_tuple(Field("roomid", &GQIamReady::roomid));
};

template <>
struct Fields<GSIamReadyNotice> {
    using B = GSIamReadyNotice;
    static constexpr auto kFields =
        std::make_tuple(Field("result", &B::result), Field("usn", &B::usn), Field("team", &B::team),
                        Field("readyAll", &B::readyAll), Field("mulliganSelectTime", &B::mulliganSelectTime));
};

template <>
struct Fields<GQMulliganSelectPacket> {
    using B = GQMulliganSelectPacket;
    static constexpr auto kFields =
        std::make_tuple(Field("roomid", &B::roomid), Field("mulliganSeqs", &B::mulliganSeqs));
};

template <>
struct Fields<GSMulliganSelectPacket> {
    using B = GSMulliganSelectPacket;
    static constexpr auto kFields =
        std::make_tuple(Field("result", &B::result), Field("selectAll", &B::selectAll));
};

template <>
struct Fields<GQGamePlayActionPacket> {
    static constexpr auto kFields =
        std::make_tuple(Field("gamePlayActionData", &GQGamePlayActionPacket::gamePlayActionData));
};

template <>
struct Fields<GSGamePlayActionPacket> {
    static constexpr auto kFields = std::make_tuple(Field("result", &GSGamePlayActionPacket::result));
};

template <>
struct Fields<GQGamePlayActionNoticeLogPacket> {
    static constexpr auto kFields =
        std::make_tuple(Field("result", &GQGamePlayActionNoticeLogPacket::result));
};

// A message without content still needs a table; the empty tuple says that there is nothing to
// read or write.
template <>
struct Fields<GSGamePlayActionNoticeLogPacket> {
    static constexpr auto kFields = std::make_tuple();
};

template <>
struct Fields<GQGamePlayActionCompletePacket> {
    using B = GQGamePlayActionCompletePacket;
    static constexpr auto kFields =
        std::make_tuple(Field("gamePlayActionCompleteData", &B::gamePlayActionCompleteData),
                        Field("syncDataValue", &B::syncDataValue));
};

template <>
struct Fields<GSGamePlayActionCompletePacket> {
    using B = GSGamePlayActionCompletePacket;
    static constexpr auto kFields =
        std::make_tuple(Field("result", &B::result), Field("serverActionNum", &B::serverActionNum));
};

// Same two keys as in the completion report above. If the shared data gets renamed on the wire,
// both tables have to change.
template <>
struct Fields<GQGameDataSyncReConfirmPacket> {
    using B = GQGameDataSyncReConfirmPacket;
    static constexpr auto kFields =
        std::make_tuple(Field("gamePlayActionCompleteData", &B::gamePlayActionCompleteData),
                        Field("syncDataValue", &B::syncDataValue));
};

template <>
struct Fields<GSGameDataSyncReConfirmPacket> {
    static constexpr auto kFields = std::make_tuple(Field("result", &GSGameDataSyncReConfirmPacket::result));
};

template <>
struct Fields<GQGamePlayActionSyncPacket> {
    // This key starts with a capital letter, unlike most of its neighbours, and has to stay that
    // way to match.
    static constexpr auto kFields = std::make_tuple(
        Field("LastActionCompleteNumber", &GQGamePlayActionSyncPacket::LastActionCompleteNumber));
};

template <>
struct Fields<GQGameRoomStatusPacket> {
    static constexpr auto kFields = std::make_tuple(Field("roomid", &GQGameRoomStatusPacket::roomid));
};

template <>
struct Fields<GSGameRoomStatusPacket> {
    static constexpr auto kFields = std::make_tuple(Field("endGame", &GSGameRoomStatusPacket::endGame));
};

template <>
struct Fields<GQGameResultPacket> {
    using B = GQGameResultPacket;
    // The misspelt "mDaliy" is part of the wire key. Correcting it on this side alone would cut
    // the daily list off from the server.
    static constexpr auto kFields =
        std::make_tuple(Field("stageindex", &B::stageindex), Field("mResultType", &B::mResultType),
                        Field("mDaliyQuestCompleteCountData", &B::mDaliyQuestCompleteCountData),
                        Field("mAchievementQuestCompleteCountData", &B::mAchievementQuestCompleteCountData),
                        Field("mProfileQuestCompleteCountData", &B::mProfileQuestCompleteCountData));
};

template <>
struct Fields<GSGameResultPacket> {
    using B = GSGameResultPacket;
    // Mixed naming styles are normal here: each key copies its own wire name, and no common rule
    // derives one from another.
    static constexpr auto kFields =
        std::make_tuple(Field("mGameResultData", &B::mGameResultData),
                        Field("BeforeTierPoint", &B::BeforeTierPoint), Field("arenaData", &B::arenaData));
};

template <>
struct Fields<GQGameEscapePacket> {
    static constexpr auto kFields = std::make_tuple(Field("checkHack", &GQGameEscapePacket::checkHack));
};

template <>
struct Fields<GSGameEscapeNoticePacket> {
    using B = GSGameEscapeNoticePacket;
    static constexpr auto kFields =
        std::make_tuple(Field("checkHack", &B::checkHack), Field("escapeusn", &B::escapeusn));
};

template <>
struct Fields<GQGamePingPacket> {
    static constexpr auto kFields = std::make_tuple();
};

template <>
struct Fields<GSGamePingPacket> {
    static constexpr auto kFields = std::make_tuple();
};

template <>
struct Fields<GSGameStartNoticePacket> {
    using B = GSGameStartNoticePacket;
    // The time's key has the m prefix here, while the link-resolved notice uses "remainPlayTime"
    // without it. They are not interchangeable.
    static constexpr auto kFields =
        std::make_tuple(Field("mRemainPlayTime", &B::mRemainPlayTime), Field("lstcnt", &B::lstcnt),
                        Field("userlist", &B::userlist));
};

template <>
struct Fields<GSGamePlayActionNoticePacket> {
    static constexpr auto kFields =
        std::make_tuple(Field("gamePlayActionData", &GSGamePlayActionNoticePacket::gamePlayActionData));
};

template <>
struct Fields<GSGamePlayActionAllPlayerCompleteNoticePacket> {
    // The key names the data, not the notice, so the reconfirm notice below can use the same one
    // for its own member.
    static constexpr auto kFields =
        std::make_tuple(Field("gamePlayActionCompleteData",
                              &GSGamePlayActionAllPlayerCompleteNoticePacket::gamePlayActionCompleteData));
};

template <>
struct Fields<GSDataSyncErrorReConfirmNoticePacket> {
    static constexpr auto kFields = std::make_tuple(Field(
        "gamePlayActionCompleteData", &GSDataSyncErrorReConfirmNoticePacket::gamePlayActionCompleteData));
};

template <>
struct Fields<GSDataSyncErrorNoticePacket> {
    using B = GSDataSyncErrorNoticePacket;
    static constexpr auto kFields =
        std::make_tuple(Field("todaySyncErrorCount", &B::todaySyncErrorCount),
                        Field("pvpModeEntryTimeLimit", &B::pvpModeEntryTimeLimit));
};

template <>
struct Fields<GSNetworkErrorNoticePacket> {
    using B = GSNetworkErrorNoticePacket;
    // Both members are 64-bit integers, so exchanged pointers would compile and put a time where
    // the user key is expected.
    static constexpr auto kFields = std::make_tuple(Field("errorUserKey", &B::errorUserKey),
                                                    Field("reConnectVaildTime", &B::reConnectVaildTime));
};

template <>
struct Fields<GSNetworkErrorResolvedNoticePacket> {
    using B = GSNetworkErrorResolvedNoticePacket;
    // Three of the four members have the same type; keep each key next to its own member when
    // editing.
    static constexpr auto kFields = std::make_tuple(
        Field("errorUserKey", &B::errorUserKey), Field("reConnectVaildTime", &B::reConnectVaildTime),
        Field("remainPlayTime", &B::remainPlayTime), Field("serverActionNum", &B::serverActionNum));
};

template <>
struct Fields<GSGameEndNotice> {
    static constexpr auto kFields = std::make_tuple(Field("result", &GSGameEndNotice::result),
                                                    Field("exitusn", &GSGameEndNotice::exitusn));
};

template <>
struct Fields<GSGameRoomExplodeNotice> {
    // The user key is decoded, although the router ends the match without reading it.
    static constexpr auto kFields = std::make_tuple(Field("usn", &GSGameRoomExplodeNotice::usn));
};

}  // namespace engine::codec
