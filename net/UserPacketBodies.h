/*
 * Defines the bodies of the player's own requests and replies, each with a Fields specialization
 * that tells the codec which members belong to the message and under which names. The structs only
 * hold data and start out zero, false or empty. UserOperations fills the name, tutorial and push
 * requests and handles their replies, and registers the player search, time zone and coupon pairs
 * as dropped. A struct and its table have to be changed together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "engine/codec/MessagePackValue.h"
#include "net/AchievementQuestData.h"
#include "net/ArenaData.h"
#include "net/DailyQuestData.h"
#include "net/IndicateBadgeData.h"
#include "net/Inventory.h"
#include "net/PacketBody.h"

// The signed-in player's own messages: the login user data, nickname, tutorial steps, player search,
// time zone, push consent and coupons.

struct RQLoginUserDataPacketBody : PacketBody {};

struct RSLoginUserDataPacketBody : PacketBody {
    std::vector<AchievementQuestData> achievementQuestDatas;
    int64_t mDailyDataExpireTime = 0;
    int32_t dailyBestTierPoint = 0;
    int32_t dailyMyTotalPower = 0;
    bool completeMainMission = false;
    std::vector<WebDailyQuestData> dailyQuestDatas;
    // This and arenaData may be absent, which is not the same as present with default values, so
    // test each before reading it.
    std::optional<IndicateBadgeData> indicateBadgeData;
    std::optional<WebArenaData> arenaData;
};

struct RQBUserNameChangePacketBody : PacketBody {
    std::string name;
};

struct RSUserNameChangePacketBody : PacketBody {
    // Handed to SetUserNameCount as it is: the client stores the server's number and does not add
    // one itself.
    int16_t nameCnt = 0;
    // The client stores this name, not the text it asked for, so the server has the last word on
    // the spelling.
    std::string name;
    // Read only when the change was not a free one; its mCount then becomes the player's gold.
    // None leaves the gold as it was.
    std::optional<Inventory> userGoldData;
};

struct RQTutorialCompletePacketBody : PacketBody {
    std::vector<int32_t> tutorials;
};

struct RSTutorialCompletePacketBody : PacketBody {
    // Does not reach the caller through UserOperations, which clears the body before answering.
    std::vector<int32_t> tutorials;
};

struct RQUserFindPacketBody : PacketBody {
    std::string name;
};

// Registered as dropped by UserOperations, so none of these values reach a caller through it.
struct RSUserFindPacketBody : PacketBody {
    int16_t buddy = 0;
    int16_t buddyLv = 0;
    int16_t lastStage = 0;
    int64_t friendKey = 0;
    int64_t lastTime = 0;
    std::string name;
};

struct RQUserTimeZonePacketBody : PacketBody {
    std::string timeZone;
    int64_t tzTime = 0;
};

struct RSUserTimeZonePacketBody : PacketBody {
    int64_t timeGap = 0;
};

// Both settings go out in every message, so to change one the sender must repeat the present value
// of the other. One left unset is sent as 0.
struct RQBPushAgree : PacketBody {
    int16_t push = 0;
    int16_t night = 0;
};

// Has nothing of its own to report, so a caller goes by the success and code of the result.
struct RSBPushAgree : PacketBody {};

struct RQCouponUsePacketBody : PacketBody {
    std::string couponId;
};

// The client drops this reply unread; the rewards stay as the server sent them.
struct RSCouponUsePacketBody : PacketBody {
    // Each element is kept as a generic value, so rewards need no struct or field table of their
    // own.
    std::vector<engine::codec::MessagePackValue> received;
};

// The table comes by inheritance: kFields is a static member and is found through the base
// specialization.
template <>
struct engine::codec::Fields<RQLoginUserDataPacketBody> : engine::codec::Fields<PacketBody> {};

template <>
struct engine::codec::Fields<RSLoginUserDataPacketBody> {
    using B = RSLoginUserDataPacketBody;
    // The strings follow no single pattern: mDailyDataExpireTime keeps its prefix while its
    // neighbours have none. Copy a name exactly when adding or moving an entry.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("achievementQuestDatas", &B::achievementQuestDatas),
                        engine::codec::Field("mDailyDataExpireTime", &B::mDailyDataExpireTime),
                        engine::codec::Field("dailyBestTierPoint", &B::dailyBestTierPoint),
                        engine::codec::Field("dailyMyTotalPower", &B::dailyMyTotalPower),
                        engine::codec::Field("completeMainMission", &B::completeMainMission),
                        engine::codec::Field("dailyQuestDatas", &B::dailyQuestDatas),
                        engine::codec::Field("indicateBadgeData", &B::indicateBadgeData),
                        engine::codec::Field("arenaData", &B::arenaData));
};

template <>
struct engine::codec::Fields<RQBUserNameChangePacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("name", &RQBUserNameChangePacketBody::name));
};

template <>
struct engine::codec::Fields<RSUserNameChangePacketBody> {
    // The optional gold data is listed like the plain members; its being optional is part of the
    // member's type, not of the entry.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("nameCnt", &RSUserNameChangePacketBody::nameCnt),
                        engine::codec::Field("name", &RSUserNameChangePacketBody::name),
                        engine::codec::Field("userGoldData", &RSUserNameChangePacketBody::userGoldData));
};

template <>
struct engine::codec::Fields<RQTutorialCompletePacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("tutorials", &RQTutorialCompletePacketBody::tutorials));
};

template <>
struct engine::codec::Fields<RSTutorialCompletePacketBody> {
    // The request uses the same string, but the two tables are separate, so a rename in one does
    // not carry over to the other.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("tutorials", &RSTutorialCompletePacketBody::tutorials));
};

template <>
struct engine::codec::Fields<RQUserFindPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("name", &RQUserFindPacketBody::name));
};

template <>
struct engine::codec::Fields<RSUserFindPacketBody> {
    using B = RSUserFindPacketBody;
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("buddy", &B::buddy), engine::codec::Field("buddyLv", &B::buddyLv),
        engine::codec::Field("lastStage", &B::lastStage), engine::codec::Field("friendKey", &B::friendKey),
        engine::codec::Field("lastTime", &B::lastTime), engine::codec::Field("name", &B::name));
};

template <>
struct engine::codec::Fields<RQUserTimeZonePacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("timeZone", &RQUserTimeZonePacketBody::timeZone),
                        engine::codec::Field("tzTime", &RQUserTimeZonePacketBody::tzTime));
};

template <>
struct engine::codec::Fields<RSUserTimeZonePacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("timeGap", &RSUserTimeZonePacketBody::timeGap));
};

template <>
struct engine::codec::Fields<RQBPushAgree> {
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("push", &RQBPushAgree::push),
                                                    engine::codec::Field("night", &RQBPushAgree::night));
};

template <>
struct engine::codec::Fields<RSBPushAgree> : engine::codec::Fields<PacketBody> {};

template <>
struct engine::codec::Fields<RQCouponUsePacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("couponId", &RQCouponUsePacketBody::couponId));
};

template <>
struct engine::codec::Fields<RSCouponUsePacketBody> {
    // The table is given even though the client drops this reply, so the type is described to the
    // codec like the others.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("received", &RSCouponUsePacketBody::received));
};
