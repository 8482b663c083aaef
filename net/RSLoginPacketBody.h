/*
 * Declares the login reply's body and its codec table. Deriving from PacketBody lets
 * RSCallBackData carry it as a shared, read-only body, which a caller gets back with
 * GetBody<RSLoginPacketBody>(). The members start at zero, empty or false, so those values do not
 * tell an absent field from one sent as such.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/BannerData.h"
#include "net/CollectionData.h"
#include "net/CollectionQuestCompleteData.h"
#include "net/EventMasterData.h"
#include "net/PacketBody.h"
#include "net/PurchaseApiData.h"
#include "net/UpgradeCardProbabilityData.h"

// The body of the web server's login reply. It carries the session id: never
// log it.
struct RSLoginPacketBody : PacketBody {
    int16_t loginType = 0;
    std::string uid;
    int64_t userKey = 0;
    int16_t isJoin = 0;  // 1 when this login created the account
    // Requests made later carry a session id in their envelope, which RQPacket::ReSerialize takes
    // from the PacketContext, not from this body.
    std::string sessionId;
    std::string pid;
    std::string name;
    std::string timeZone;
    int64_t time = 0;  // server time at login, Unix seconds
    int64_t timeGap = 0;
    std::vector<BannerData> banners;
    std::vector<EventMasterData> eventMasters;
    int64_t lastTime = 0;
    int64_t linked = 0;
    int32_t nameCnt = 0;
    int64_t gold = 0;
    int32_t tutorialStageClearIndex = 0;
    int32_t pveStageClearIndex = 0;
    std::vector<CollectionData> collections;
    std::vector<CollectionQuestCompleteData> collCompletes;
    std::vector<int32_t> tutorials;
    std::vector<UpgradeCardProbabilityData> upgradeCardProbabilityDatas;
    // Each element is decoded through Fields<PurchaseApiData>, which includes isCash, although
    // PurchaseApiData::CopyTo leaves that flag out.
    std::vector<PurchaseApiData> purchaseApiDatas;
    int64_t totalPotAmount = 0;
    bool madeWallet = false;
    int64_t pvpModeEntryTimeLimit = 0;
    int32_t todaySyncErrorCount = 0;

    // Tests for exactly 1, so the default 0 and every other value count as an existing account.
    bool IsNewAccount() const { return isJoin == 1; }
};

template <>
struct engine::codec::Fields<RSLoginPacketBody> {
    using B = RSLoginPacketBody;
    // Each entry ties a wire name to a member. The names are matched as text, so a misspelt one
    // still compiles; a new member needs its own entry here. Vectors of structs rely on the Fields
    // tables of their element types, which the included headers bring in.
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("loginType", &B::loginType), engine::codec::Field("uid", &B::uid),
        engine::codec::Field("userKey", &B::userKey), engine::codec::Field("isJoin", &B::isJoin),
        engine::codec::Field("sessionId", &B::sessionId), engine::codec::Field("pid", &B::pid),
        engine::codec::Field("name", &B::name), engine::codec::Field("timeZone", &B::timeZone),
        engine::codec::Field("time", &B::time), engine::codec::Field("timeGap", &B::timeGap),
        engine::codec::Field("banners", &B::banners), engine::codec::Field("eventMasters", &B::eventMasters),
        engine::codec::Field("lastTime", &B::lastTime), engine::codec::Field("linked", &B::linked),
        engine::codec::Field("nameCnt", &B::nameCnt), engine::codec::Field("gold", &B::gold),
        engine::codec::Field("tutorialStageClearIndex", &B::tutorialStageClearIndex),
        engine::codec::Field("pveStageClearIndex", &B::pveStageClearIndex),
        engine::codec::Field("collections", &B::collections),
        engine::codec::Field("collCompletes", &B::collCompletes),
        engine::codec::Field("tutorials", &B::tutorials),
        engine::codec::Field("upgradeCardProbabilityDatas", &B::upgradeCardProbabilityDatas),
        engine::codec::Field("purchaseApiDatas", &B::purchaseApiDatas),
        engine::codec::Field("totalPotAmount", &B::totalPotAmount),
        engine::codec::Field("madeWallet", &B::madeWallet),
        engine::codec::Field("pvpModeEntryTimeLimit", &B::pvpModeEntryTimeLimit),
        engine::codec::Field("todaySyncErrorCount", &B::todaySyncErrorCount));
};
