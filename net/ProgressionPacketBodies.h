/*
 * Defines the message bodies as plain structs and, for each one, a specialisation of
 * engine::codec::Fields that tells the codec which members it has. A table pairs a string key with
 * a member pointer, so the key on the wire and the C++ name are set separately. Requests with no
 * members of their own inherit the table of PacketBody through a short-lived macro. The structs
 * come first because the tables take the addresses of their members. A new member needs an entry
 * in both places: without the table entry the code still compiles, but the codec knows nothing of
 * the member and it keeps its default.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/AchievementQuestData.h"
#include "net/ArenaBattleLogData.h"
#include "net/ArenaData.h"
#include "net/BannerData.h"
#include "net/DailyQuestData.h"
#include "net/IndicateBadgeData.h"
#include "net/Inventory.h"
#include "net/MyPotRewardHistoryDetailData.h"
#include "net/PacketBody.h"
#include "net/PotTabData.h"
#include "net/ProfileData.h"
#include "net/RankData.h"
#include "net/RankTabData.h"
#include "net/UserDeckInfoData.h"

// The season progression messages: daily quests, achievements, profile, badges and pot, the daily reset,
// the arena season, the reward pot, the rankings and the battle logs. A record the reply may leave out is
// optional, so that its absence is seen.

struct RQGetAllDailyQuestDataPacketBody : PacketBody {};

// The quest list is a plain vector here, so an empty list and a missing one look alike; the daily
// reset reply below uses an optional for the same records.
struct RSGetAllDailyQuestDataPacketBody : PacketBody {
    // 64 bits wide, while the expireTime of the daily reset reply has 32; code that handles both
    // should not narrow this one.
    int64_t expireTime = 0;
    std::vector<WebDailyQuestData> lDailyQuestDatas;
    int32_t dailyBestTierPoint = 0;
    int32_t dailyMyTotalPower = 0;
    bool completeMainMission = false;
};

struct RQDailyQuestRewardPacketBody : PacketBody {
    int32_t questIndex = 0;
};

struct RSDailyQuestRewardPacketBody : PacketBody {
    // Holds at most one quest, since a daily claim names a single questIndex. Test it before use,
    // because reading an empty optional is undefined behaviour.
    std::optional<WebDailyQuestData> dailyQuestDataCompleteData;
    // Has the element type that ProgressionOperations::CollectGold takes, so the list can be
    // passed to it as it is.
    std::vector<Inventory> lRewardItemList;
};

struct RQGetAllAchievementQuestDataPacketBody : PacketBody {};

struct RSGetAllAchievementQuestDataPacketBody : PacketBody {
    std::vector<AchievementQuestData> lAchievementQuestDatas;
};

struct RQAchievementQuestRewardPacketBody : PacketBody {
    // Besides a group's own key this can carry kClaimAllQuestGroupKey, which is -1. The default of
    // 0 is not that value, so a body left unfilled does not ask for every group.
    int32_t questGroupKey = 0;
};

struct RSAchievementQuestRewardPacketBody : PacketBody {
    // A list, unlike the single record of the daily reward reply, because one claim can cover
    // several groups when the key is -1.
    std::vector<AchievementQuestData> lAchievementQuestDataCompleteData;
    std::vector<Inventory> lRewardItemList;
};

struct RQGetAllProfilePacketBody : PacketBody {};

// The three profiles are separate optionals, so one can be absent while the others are present,
// and each needs its own test before it is read.
struct RSGetAllProfilePacketBody : PacketBody {
    std::optional<ProfileData> currentSeasonProfileData;
    std::optional<ProfileData> prevSeasonProfileData;
    std::optional<ProfileData> allSeasonProfileData;
};

struct RQIndicateBadgeNoticePacketBody : PacketBody {
    bool allData = false;
};

struct RSIndicateBadgeNoticePacketBody : PacketBody {
    // Carries the same flag as the request, so the reply itself tells whether it answers a request
    // for all data.
    bool allData = false;
    std::optional<IndicateBadgeData> indicateBadgeData;
    // A plain integer, unlike the optional badge record beside it: 0 can mean an empty pot or an
    // amount that was never filled in.
    int64_t totalPotAmount = 0;
};

struct RQGetDailyInitDataPacketBody : PacketBody {};

// Gathers in one reply what other messages here carry singly: the daily quests with their two
// daily figures, the badge record with the pot amount, and the arena data. A change to one of
// those record types therefore affects this body too.
struct RSGetDailyInitDataPacketBody : PacketBody {
    int32_t expireTime = 0;
    int32_t dailyBestTierPoint = 0;
    int32_t dailyMyTotalPower = 0;
    int64_t totalPotAmount = 0;
    // The optional wraps the whole vector, which gives three cases: no list sent, a list sent with
    // no quests, and a list with quests. Code that treats the first two alike loses the difference
    // between "unchanged" and "none".
    std::optional<std::vector<WebDailyQuestData>> lDailyQuestData;
    std::optional<IndicateBadgeData> indicateBadgeData;
    std::optional<WebArenaData> arenaData;
    std::vector<BannerData> banners;
};

struct RQGetArenaSeasonInitDataPacketBody : PacketBody {};

struct RSGetArenaSeasonInitDataPacketBody : PacketBody {
    // Same type and key as arenaData in the daily reset reply, so one routine can handle the
    // record from either source.
    std::optional<WebArenaData> arenaData;
};

struct RQGetAllPotDataPacketBody : PacketBody {};

struct RSGetAllPotDataPacketBody : PacketBody {
    std::optional<PotTabData> potTabData;
};

struct RQGetPotRewardHistoryDetailDataPacketBody : PacketBody {
    int32_t date = 0;
};

struct RSGetPotRewardHistoryDetailDataPacketBody : PacketBody {
    std::optional<MyPotRewardHistoryDetailData> potRewardHistoryDetailData;
};

struct RQGetRankTabDataPacketBody : PacketBody {};

struct RSGetRankTabDataPacketBody : PacketBody {
    std::optional<RankTabData> sData;
};

struct RQGetSelectPageRankDataPacketBody : PacketBody {
    bool currentSeason = false;
    int32_t rankPage = 0;
};

// Repeats the season flag and page number next to the ranks, so a page can be matched to the
// season and page it belongs to without looking back at the request.
struct RSGetSelectPageRankDataPacketBody : PacketBody {
    bool bCurrentSeason = false;
    int32_t rankPage = 0;
    std::vector<RankData> mlRankData;
};

struct RQGetArenaBattleLogDataPacketBody : PacketBody {
    int64_t userKey = 0;
};

struct RSGetArenaBattleLogDataPacketBody : PacketBody {
    std::vector<ArenaBattleLogData> lArenaBattleLogData;
};

// Both numbers are int64_t and sit side by side, so swapping them compiles without a warning;
// logSN picks the log and userKey the user.
struct RQGetUserDeckBattleLogDataPacketBody : PacketBody {
    int64_t logSN = 0;
    int64_t userKey = 0;
};

// Brings cards only, with no user name or tier point; RequestGetUserDeckBattleLog takes those two
// as arguments.
struct RSGetUserDeckBattleLogDataPacketBody : PacketBody {
    std::vector<BattleLogCardData> lBattleLogCardData;
};

// Deriving from Fields<PacketBody> gives the type the base table unchanged. The definition leaves
// out the closing semicolon, which each use supplies. It suits only structs that add no members,
// since an added one would be left out of the table without an error.
#define CLIENT_EMPTY_FIELDS(T) \
    template <>                \
    struct engine::codec::Fields<T> : engine::codec::Fields<PacketBody> {}

CLIENT_EMPTY_FIELDS(RQGetAllDailyQuestDataPacketBody);
CLIENT_EMPTY_FIELDS(RQGetAllAchievementQuestDataPacketBody);
CLIENT_EMPTY_FIELDS(RQGetAllProfilePacketBody);
CLIENT_EMPTY_FIELDS(RQGetDailyInitDataPacketBody);
CLIENT_EMPTY_FIELDS(RQGetArenaSeasonInitDataPacketBody);
CLIENT_EMPTY_FIELDS(RQGetAllPotDataPacketBody);
CLIENT_EMPTY_FIELDS(RQGetRankTabDataPacketBody);

#undef CLIENT_EMPTY_FIELDS

template <>
struct engine::codec::Fields<RSGetAllDailyQuestDataPacketBody> {
    using B = RSGetAllDailyQuestDataPacketBody;
    // Each entry ties a key to a member: "expireTime" leads to B::expireTime, whose int64_t type
    // comes from the member pointer. Renaming the member leaves the wire key as it was, whereas
    // editing the string changes the message itself.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("expireTime", &B::expireTime),
                        engine::codec::Field("lDailyQuestDatas", &B::lDailyQuestDatas),
                        engine::codec::Field("dailyBestTierPoint", &B::dailyBestTierPoint),
                        engine::codec::Field("dailyMyTotalPower", &B::dailyMyTotalPower),
                        engine::codec::Field("completeMainMission", &B::completeMainMission));
};

template <>
struct engine::codec::Fields<RQDailyQuestRewardPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("questIndex", &RQDailyQuestRewardPacketBody::questIndex));
};

template <>
struct engine::codec::Fields<RSDailyQuestRewardPacketBody> {
    using B = RSDailyQuestRewardPacketBody;
    // The optional and the vector are listed in the same way as plain numbers; the member's type
    // alone tells the codec that the quest may be absent.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("dailyQuestDataCompleteData", &B::dailyQuestDataCompleteData),
                        engine::codec::Field("lRewardItemList", &B::lRewardItemList));
};

template <>
struct engine::codec::Fields<RSGetAllAchievementQuestDataPacketBody> {
    static constexpr auto kFields = std::make_tuple(engine::codec::Field(
        "lAchievementQuestDatas", &RSGetAllAchievementQuestDataPacketBody::lAchievementQuestDatas));
};

template <>
struct engine::codec::Fields<RQAchievementQuestRewardPacketBody> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("questGroupKey", &RQAchievementQuestRewardPacketBody::questGroupKey));
};

template <>
struct engine::codec::Fields<RSAchievementQuestRewardPacketBody> {
    using B = RSAchievementQuestRewardPacketBody;
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("lAchievementQuestDataCompleteData", &B::lAchievementQuestDataCompleteData),
        engine::codec::Field("lRewardItemList", &B::lRewardItemList));
};

template <>
struct engine::codec::Fields<RSGetAllProfilePacketBody> {
    using B = RSGetAllProfilePacketBody;
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("currentSeasonProfileData", &B::currentSeasonProfileData),
                        engine::codec::Field("prevSeasonProfileData", &B::prevSeasonProfileData),
                        engine::codec::Field("allSeasonProfileData", &B::allSeasonProfileData));
};

template <>
struct engine::codec::Fields<RQIndicateBadgeNoticePacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("allData", &RQIndicateBadgeNoticePacketBody::allData));
};

template <>
struct engine::codec::Fields<RSIndicateBadgeNoticePacketBody> {
    using B = RSIndicateBadgeNoticePacketBody;
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("allData", &B::allData),
                        engine::codec::Field("indicateBadgeData", &B::indicateBadgeData),
                        engine::codec::Field("totalPotAmount", &B::totalPotAmount));
};

template <>
struct engine::codec::Fields<RSGetDailyInitDataPacketBody> {
    using B = RSGetDailyInitDataPacketBody;
    // The quest list's key is "lDailyQuestData" here but "lDailyQuestDatas" in the daily quest
    // reply. The two spellings belong to different messages and must not be unified on one side
    // only.
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("expireTime", &B::expireTime),
        engine::codec::Field("dailyBestTierPoint", &B::dailyBestTierPoint),
        engine::codec::Field("dailyMyTotalPower", &B::dailyMyTotalPower),
        engine::codec::Field("totalPotAmount", &B::totalPotAmount),
        engine::codec::Field("lDailyQuestData", &B::lDailyQuestData),
        engine::codec::Field("indicateBadgeData", &B::indicateBadgeData),
        engine::codec::Field("arenaData", &B::arenaData), engine::codec::Field("banners", &B::banners));
};

template <>
struct engine::codec::Fields<RSGetArenaSeasonInitDataPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("arenaData", &RSGetArenaSeasonInitDataPacketBody::arenaData));
};

template <>
struct engine::codec::Fields<RSGetAllPotDataPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("potTabData", &RSGetAllPotDataPacketBody::potTabData));
};

template <>
struct engine::codec::Fields<RQGetPotRewardHistoryDetailDataPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("date", &RQGetPotRewardHistoryDetailDataPacketBody::date));
};

template <>
struct engine::codec::Fields<RSGetPotRewardHistoryDetailDataPacketBody> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("potRewardHistoryDetailData",
                             &RSGetPotRewardHistoryDetailDataPacketBody::potRewardHistoryDetailData));
};

template <>
struct engine::codec::Fields<RSGetRankTabDataPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("sData", &RSGetRankTabDataPacketBody::sData));
};

template <>
struct engine::codec::Fields<RQGetSelectPageRankDataPacketBody> {
    using B = RQGetSelectPageRankDataPacketBody;
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("currentSeason", &B::currentSeason),
                                                    engine::codec::Field("rankPage", &B::rankPage));
};

template <>
struct engine::codec::Fields<RSGetSelectPageRankDataPacketBody> {
    using B = RSGetSelectPageRankDataPacketBody;
    // The season key has a leading b here, while the request table spells it "currentSeason". Both
    // strings are part of the wire format, so each has to keep its own spelling.
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("bCurrentSeason", &B::bCurrentSeason),
        engine::codec::Field("rankPage", &B::rankPage), engine::codec::Field("mlRankData", &B::mlRankData));
};

template <>
struct engine::codec::Fields<RQGetArenaBattleLogDataPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("userKey", &RQGetArenaBattleLogDataPacketBody::userKey));
};

template <>
struct engine::codec::Fields<RSGetArenaBattleLogDataPacketBody> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("lArenaBattleLogData", &RSGetArenaBattleLogDataPacketBody::lArenaBattleLogData));
};

template <>
struct engine::codec::Fields<RQGetUserDeckBattleLogDataPacketBody> {
    using B = RQGetUserDeckBattleLogDataPacketBody;
    // The keys differ from the parameter names of RequestGetUserDeckBattleLog, where the same two
    // values are called battlelogSN and usn.
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("logSN", &B::logSN),
                                                    engine::codec::Field("userKey", &B::userKey));
};

template <>
struct engine::codec::Fields<RSGetUserDeckBattleLogDataPacketBody> {
    static constexpr auto kFields = std::make_tuple(engine::codec::Field(
        "lBattleLogCardData", &RSGetUserDeckBattleLogDataPacketBody::lBattleLogCardData));
};
