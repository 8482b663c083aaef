/*
 * Declares a class that pairs each of its Request methods with a private OnResponse method for the
 * same message. A Request method takes its arguments and a ResponseCallback, while its OnResponse
 * partner receives the WebRequestEvent and the reply as a byte view. The class works through three
 * references given at construction. The only reply-related state it holds itself is the battle-log
 * deck and the tier point that goes with it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/Inventory.h"
#include "net/LobbyReplyView.h"
#include "net/LobbyRequests.h"
#include "net/PlayerStateWriter.h"
#include "net/UserDeckInfoData.h"

// The requests of the season progression: daily quests, achievements, profile, badges and pot, the daily
// reset, the arena season, the reward pot, the rankings and the battle logs.
class ProgressionOperations {
public:
    // Has the same int32_t type as nQuestGroupKey and the packet's questGroupKey, so it fits
    // wherever an ordinary key goes. A real group numbered -1 could not be told apart from it.
    static constexpr int32_t kClaimAllQuestGroupKey = -1;

    // The three arguments are stored as references, not copies, so they must outlive this object.
    ProgressionOperations(LobbyRequests& requests, PlayerStateWriter& state, LobbyReplyView& view);

    void RegisterHandlers(SocketIO::SocketIOComponent& socket);

    void RequestGetAllDailyQuest(LobbyRequests::ResponseCallback responseCallback);
    void RequestDailyQuestReward(int32_t nQuestIndex, LobbyRequests::ResponseCallback responseCallback);
    void RequestGetAllAchievementQuest(LobbyRequests::ResponseCallback responseCallback);
    void RequestAchievementQuestReward(int32_t nQuestGroupKey,
                                       LobbyRequests::ResponseCallback responseCallback);
    void RequestGetAllProfile(LobbyRequests::ResponseCallback responseCallback);
    void RequestIndicateBadgeNotice(bool bAll, LobbyRequests::ResponseCallback responseCallback);
    void RequestGetDailyInitData(LobbyRequests::ResponseCallback responseCallback);
    void RequestGetArenaSeasonInitData(LobbyRequests::ResponseCallback responseCallback);
    void RequestGetAllPotData(LobbyRequests::ResponseCallback responseCallback);
    void RequestGetPotRewardHistoryDetailData(int32_t nDate,
                                              LobbyRequests::ResponseCallback responseCallback);
    void RequestGetRankTab(LobbyRequests::ResponseCallback responseCallback);
    void RequestGetSelectRankPage(bool bCurrentSeason, int32_t nSelectPage,
                                  LobbyRequests::ResponseCallback responseCallback);
    void RequestGetArenaBattleLog(int64_t userSN, LobbyRequests::ResponseCallback responseCallback);
    // The request body has room only for a log number and a user key, and the reply body holds
    // only cards. The name and tier point therefore cannot come from that exchange and have to be
    // supplied by the caller.
    void RequestGetUserDeckBattleLog(int64_t battlelogSN, int64_t usn, const std::string& userName,
                                     int16_t tierPoint, LobbyRequests::ResponseCallback responseCallback);

    // The deck the battle-log deck view shows; kept and reused across requests.
    int16_t GetBattleLogUserTierPoint() const { return mBattleLogUserTierPoint; }
    // Returns a reference to the member, so its contents change when the deck is next refilled;
    // copy it to keep an earlier deck.
    const UserDeckInfoData& GetBattleLogUserDeckData() const { return mBattleLogUserDeckData; }

private:
    void OnResponseGetAllDailyQuest(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseDailyQuestReward(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGetAllAchievementQuest(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseAchievementQuestReward(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGetAllProfile(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseIndicateBadgeNotice(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGetDailyInitData(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGetArenaSeasonInitData(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGetAllPotData(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGetPotRewardHistoryDetailData(const WebRequestEvent& request,
                                                 engine::codec::ByteView data);
    void OnResponseGetRankTab(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGetSelectRankPage(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGetArenaBattleLog(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseGetUserDeckBattleLog(const WebRequestEvent& request, engine::codec::ByteView data);

    // Adds the gold entries of a reward list to the gold; the reward record shows their sum.
    Inventory CollectGold(const std::vector<Inventory>& rewardItems);
    // Takes a single record, the shape CollectGold returns: gold entries of 100 and 250 are shown
    // as one record of 350.
    void ShowQuestReward(const Inventory& reward);

    LobbyRequests& mRequests;
    PlayerStateWriter& mState;
    LobbyReplyView& mView;
    // Reads as 0 until a battle-log deck has been requested, which looks the same as a real tier
    // point of 0.
    int16_t mBattleLogUserTierPoint = 0;
    UserDeckInfoData mBattleLogUserDeckData;
};
