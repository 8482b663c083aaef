/*
 * Sends the lobby requests for quests, profile, badges, daily and season data, pot, ranks and
 * battle logs, and applies their replies. A Request method fills a body and gives GuardedSend the
 * path, the caller's callback and the matching OnResponse method. That method parses the bytes
 * with a lambda that writes to the player state or the view, then answers the request with the
 * parse result. RegisterHandlers ties the same OnResponse methods to a socket. Only the deck
 * battle log keeps data here between its request and its reply.
 */
#include "net/ProgressionOperations.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "net/ProgressionPacketBodies.h"
#include "net/ServerNumbers.h"

namespace {

// The paths carry no leading slash and mix upper and lower case, as in InitData and Data; they are
// sent as written, so the spelling is part of the protocol.
constexpr const char* kGetAllDailyQuestPath = "api/get/all/dailyquest";
constexpr const char* kDailyQuestRewardPath = "api/dailyquest/reward";
constexpr const char* kGetAllAchievementQuestPath = "api/get/all/achievement";
constexpr const char* kAchievementQuestRewardPath = "api/achievementquest/reward";
constexpr const char* kGetAllProfilePath = "api/get/all/profile";
constexpr const char* kIndicateBadgeNoticePath = "api/badge/notice";
constexpr const char* kGetDailyInitDataPath = "api/get/daily/InitData";
constexpr const char* kGetArenaSeasonInitDataPath = "api/get/arenaseason/InitData";
constexpr const char* kGetAllPotDataPath = "api/get/pot/Data";
constexpr const char* kGetPotRewardHistoryDetailPath = "api/get/pot/history_detail";
constexpr const char* kGetRankTabPath = "api/get/rank/tab";
constexpr const char* kGetSelectRankPagePath = "api/get/select/rankpage";
constexpr const char* kGetArenaBattleLogPath = "api/get/battlelog";
constexpr const char* kGetUserDeckBattleLogPath = "api/get/userdeck/battlelog";

// Marks gold in a reward list. CollectGold uses it both to pick entries and to label the total it
// returns.
constexpr int32_t kGoldItemIndex = 10;

}  // namespace

// The player state is an abstract interface, so this object refers to the caller's instance, which
// has to outlive it.
ProgressionOperations::ProgressionOperations(LobbyRequests& requests, PlayerStateWriter& state,
                                             LobbyReplyView& view)
    : mRequests(requests), mState(state), mView(view) {}

// Each call ties a request body type and its reply type to a handler. The handler decodes the
// bytes itself, so the reply type named here must be the one it passes to Parse. A new request
// needs an entry here as well as its Request method, both naming the same handler. The handlers
// are bound to this object, which therefore has to exist for as long as the socket may call them.
void ProgressionOperations::RegisterHandlers(SocketIO::SocketIOComponent& socket) {
    using P = ProgressionOperations;
    mRequests.On<RQGetAllDailyQuestDataPacketBody, RSGetAllDailyQuestDataPacketBody>(
        socket, this, &P::OnResponseGetAllDailyQuest);
    mRequests.On<RQDailyQuestRewardPacketBody, RSDailyQuestRewardPacketBody>(socket, this,
                                                                             &P::OnResponseDailyQuestReward);
    mRequests.On<RQGetAllAchievementQuestDataPacketBody, RSGetAllAchievementQuestDataPacketBody>(
        socket, this, &P::OnResponseGetAllAchievementQuest);
    mRequests.On<RQAchievementQuestRewardPacketBody, RSAchievementQuestRewardPacketBody>(
        socket, this, &P::OnResponseAchievementQuestReward);
    mRequests.On<RQGetAllProfilePacketBody, RSGetAllProfilePacketBody>(socket, this,
                                                                       &P::OnResponseGetAllProfile);
    mRequests.On<RQIndicateBadgeNoticePacketBody, RSIndicateBadgeNoticePacketBody>(
        socket, this, &P::OnResponseIndicateBadgeNotice);
    mRequests.On<RQGetDailyInitDataPacketBody, RSGetDailyInitDataPacketBody>(socket, this,
                                                                             &P::OnResponseGetDailyInitData);
    mRequests.On<RQGetArenaSeasonInitDataPacketBody, RSGetArenaSeasonInitDataPacketBody>(
        socket, this, &P::OnResponseGetArenaSeasonInitData);
    mRequests.On<RQGetAllPotDataPacketBody, RSGetAllPotDataPacketBody>(socket, this,
                                                                       &P::OnResponseGetAllPotData);
    mRequests.On<RQGetPotRewardHistoryDetailDataPacketBody, RSGetPotRewardHistoryDetailDataPacketBody>(
        socket, this, &P::OnResponseGetPotRewardHistoryDetailData);
    mRequests.On<RQGetRankTabDataPacketBody, RSGetRankTabDataPacketBody>(socket, this,
                                                                         &P::OnResponseGetRankTab);
    mRequests.On<RQGetSelectPageRankDataPacketBody, RSGetSelectPageRankDataPacketBody>(
        socket, this, &P::OnResponseGetSelectRankPage);
    mRequests.On<RQGetArenaBattleLogDataPacketBody, RSGetArenaBattleLogDataPacketBody>(
        socket, this, &P::OnResponseGetArenaBattleLog);
    mRequests.On<RQGetUserDeckBattleLogDataPacketBody, RSGetUserDeckBattleLogDataPacketBody>(
        socket, this, &P::OnResponseGetUserDeckBattleLog);
}

void ProgressionOperations::RequestGetAllDailyQuest(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.GuardedSend(kGetAllDailyQuestPath, RQGetAllDailyQuestDataPacketBody{},
                          std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseGetAllDailyQuest);
}

// Claims the reward of one daily quest, named by its quest index; achievements are claimed by
// group key instead.
void ProgressionOperations::RequestDailyQuestReward(int32_t nQuestIndex,
                                                    LobbyRequests::ResponseCallback responseCallback) {
    RQDailyQuestRewardPacketBody body;
    body.questIndex = nQuestIndex;
    mRequests.GuardedSend(kDailyQuestRewardPath, body, std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseDailyQuestReward);
}

void ProgressionOperations::RequestGetAllAchievementQuest(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.GuardedSend(kGetAllAchievementQuestPath, RQGetAllAchievementQuestDataPacketBody{},
                          std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseGetAllAchievementQuest);
}

// The key names a group of achievement quests rather than one quest, and the reply may return
// several completed entries.
void ProgressionOperations::RequestAchievementQuestReward(int32_t nQuestGroupKey,
                                                          LobbyRequests::ResponseCallback responseCallback) {
    RQAchievementQuestRewardPacketBody body;
    body.questGroupKey = nQuestGroupKey;
    mRequests.GuardedSend(kAchievementQuestRewardPath, body, std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseAchievementQuestReward);
}

void ProgressionOperations::RequestGetAllProfile(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.GuardedSend(kGetAllProfilePath, RQGetAllProfilePacketBody{}, std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseGetAllProfile);
}

// With bAll false the caller wants the pot amount only. The handler does not remember this choice:
// it goes by the allData flag that comes back in the reply.
void ProgressionOperations::RequestIndicateBadgeNotice(bool bAll,
                                                       LobbyRequests::ResponseCallback responseCallback) {
    RQIndicateBadgeNoticePacketBody body;
    body.allData = bAll;
    mRequests.GuardedSend(kIndicateBadgeNoticePath, body, std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseIndicateBadgeNotice);
}

void ProgressionOperations::RequestGetDailyInitData(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.GuardedSend(kGetDailyInitDataPath, RQGetDailyInitDataPacketBody{}, std::move(responseCallback),
                          this, &ProgressionOperations::OnResponseGetDailyInitData);
}

void ProgressionOperations::RequestGetArenaSeasonInitData(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.GuardedSend(kGetArenaSeasonInitDataPath, RQGetArenaSeasonInitDataPacketBody{},
                          std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseGetArenaSeasonInitData);
}

void ProgressionOperations::RequestGetAllPotData(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.GuardedSend(kGetAllPotDataPath, RQGetAllPotDataPacketBody{}, std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseGetAllPotData);
}

// The date is passed on unchanged as the 32-bit number that the history entries also use for their
// day.
void ProgressionOperations::RequestGetPotRewardHistoryDetailData(
    int32_t nDate, LobbyRequests::ResponseCallback responseCallback) {
    RQGetPotRewardHistoryDetailDataPacketBody body;
    body.date = nDate;
    mRequests.GuardedSend(kGetPotRewardHistoryDetailPath, body, std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseGetPotRewardHistoryDetailData);
}

void ProgressionOperations::RequestGetRankTab(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.GuardedSend(kGetRankTabPath, RQGetRankTabDataPacketBody{}, std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseGetRankTab);
}

// Season and page travel in the body and come back in the reply, so nothing about the chosen page
// is stored here.
void ProgressionOperations::RequestGetSelectRankPage(bool bCurrentSeason, int32_t nSelectPage,
                                                     LobbyRequests::ResponseCallback responseCallback) {
    RQGetSelectPageRankDataPacketBody body;
    body.currentSeason = bCurrentSeason;
    body.rankPage = nSelectPage;
    mRequests.GuardedSend(kGetSelectRankPagePath, body, std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseGetSelectRankPage);
}

// This userKey names the player whose log is wanted. The request envelope has a userKey field of
// its own for the signed-in player.
void ProgressionOperations::RequestGetArenaBattleLog(int64_t userSN,
                                                     LobbyRequests::ResponseCallback responseCallback) {
    RQGetArenaBattleLogDataPacketBody body;
    body.userKey = userSN;
    mRequests.GuardedSend(kGetArenaBattleLogPath, body, std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseGetArenaBattleLog);
}

// The reply handler takes only the cards from the reply, so the name, key and tier points needed
// to show the deck are remembered here before sending. They are overwritten by each call, even if
// an earlier reply is still to come, and a reply is shown with the values of the latest call.
void ProgressionOperations::RequestGetUserDeckBattleLog(int64_t battlelogSN, int64_t usn,
                                                        const std::string& userName, int16_t tierPoint,
                                                        LobbyRequests::ResponseCallback responseCallback) {
    mBattleLogUserDeckData.mName = userName;
    mBattleLogUserDeckData.mUserKey = usn;
    mBattleLogUserDeckData.mTierPoint = tierPoint;
    mBattleLogUserDeckData.mShowName = true;
    // The tier points are kept a second time because ShowDeckInfo takes them as a separate
    // argument beside the deck data.
    mBattleLogUserTierPoint = tierPoint;
    RQGetUserDeckBattleLogDataPacketBody body;
    body.logSN = battlelogSN;
    body.userKey = usn;
    mRequests.GuardedSend(kGetUserDeckBattleLogPath, body, std::move(responseCallback), this,
                          &ProgressionOperations::OnResponseGetUserDeckBattleLog);
}

// Adds the gold in a reward list to the player's gold and returns one combined entry for display.
// For entries (index 10, count 300), (index 7, count 5) and (index 10, count 200) it adds 300 and
// then 200, and returns index 10 with count 500. A list without gold, or an empty one, changes
// nothing and returns a count of 0.
Inventory ProgressionOperations::CollectGold(const std::vector<Inventory>& rewardItems) {
    Inventory reward;
    reward.mIndex = kGoldItemIndex;
    int64_t shown = 0;
    for (const Inventory& item : rewardItems) {
        // Entries of another index are neither written to the state nor included in the reward
        // shown.
        if (item.mIndex == kGoldItemIndex) {
            mState.AddGold(item.mCount);
            // The sum is kept in 64 bits and added with saturation, since overflow of a signed
            // number is undefined in C++.
            shown = ServerNumbers::SaturatingAdd(shown, item.mCount);
        }
    }
    // The displayed count has 32 bits, so the sum is clamped before the cast. Two entries of
    // 2,000,000,000 sum to 4,000,000,000 and are shown as 2,147,483,647, while the player state is
    // given both amounts in full.
    reward.mCount = static_cast<int32_t>(
        std::clamp<int64_t>(shown, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    return reward;
}

// Run this after CollectGold, so that the redraw raised here finds the new gold amount. The reward
// is shown even when its count is 0.
void ProgressionOperations::ShowQuestReward(const Inventory& reward) {
    mView.ShowReward(reward, LobbyReplyView::kRewardDescTextId);
    mState.RaiseGoodsChange();
}

// Hands over the quest list together with its expire time and the day's tier and power figures in
// one call, so the four always come from the same reply.
void ProgressionOperations::OnResponseGetAllDailyQuest(const WebRequestEvent& request,
                                                       engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSGetAllDailyQuestDataPacketBody>(
        data, [this](const RSGetAllDailyQuestDataPacketBody& body) {
            mState.SetDailyQuestData(body.expireTime, body.dailyBestTierPoint, body.dailyMyTotalPower,
                                     body.lDailyQuestDatas);
        });
    LobbyRequests::Answer(request, result);
}

void ProgressionOperations::OnResponseDailyQuestReward(const WebRequestEvent& request,
                                                       engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<RSDailyQuestRewardPacketBody>(data, [this](const RSDailyQuestRewardPacketBody& body) {
            // When the completed quest is absent from the reply, only this write is skipped; the
            // gold is still collected and the reward still shown.
            if (const WebDailyQuestData* claimed =
                    LobbyRequests::Required(body.dailyQuestDataCompleteData, "RSDailyQuestRewardPacketBody",
                                            "dailyQuestDataCompleteData")) {
                mState.SetDailyQuestCompleteData(*claimed);
            }
            const Inventory reward = CollectGold(body.lRewardItemList);
            // The check must follow SetDailyQuestCompleteData, or the quest just claimed could
            // still count as ready. With two rewards ready and one claimed, the badge stays on;
            // after the second claim it goes off.
            mState.SetIndicateBadgeDailyQuest(mState.CheckDailyQuestCompleteData());
            ShowQuestReward(reward);
        });
    LobbyRequests::Answer(request, result);
}

void ProgressionOperations::OnResponseGetAllAchievementQuest(const WebRequestEvent& request,
                                                             engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSGetAllAchievementQuestDataPacketBody>(
        data, [this](const RSGetAllAchievementQuestDataPacketBody& body) {
            mState.SetAchievementQuestData(body.lAchievementQuestDatas);
        });
    LobbyRequests::Answer(request, result);
}

// Follows the daily quest reward, except that completed quests arrive as a list. An empty list
// marks none as complete, yet the gold is still collected and the reward shown.
void ProgressionOperations::OnResponseAchievementQuestReward(const WebRequestEvent& request,
                                                             engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSAchievementQuestRewardPacketBody>(
        data, [this](const RSAchievementQuestRewardPacketBody& body) {
            for (const AchievementQuestData& claimed : body.lAchievementQuestDataCompleteData) {
                mState.SetAchievementQuestCompleteData(claimed);
            }
            const Inventory reward = CollectGold(body.lRewardItemList);
            // Asked once after the loop, when the claimed quests have been recorded, so the badge
            // reflects what is still left to claim.
            mState.SetIndicateBadgeAchievementQuest(mState.CheckAchievementQuestCompleteData());
            ShowQuestReward(reward);
        });
    LobbyRequests::Answer(request, result);
}

void ProgressionOperations::OnResponseGetAllProfile(const WebRequestEvent& request,
                                                    engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<RSGetAllProfilePacketBody>(data, [this](const RSGetAllProfilePacketBody& body) {
            constexpr const char* kReply = "RSGetAllProfilePacketBody";
            const ProfileData* current =
                LobbyRequests::Required(body.currentSeasonProfileData, kReply, "currentSeasonProfileData");
            const ProfileData* previous =
                LobbyRequests::Required(body.prevSeasonProfileData, kReply, "prevSeasonProfileData");
            const ProfileData* all =
                LobbyRequests::Required(body.allSeasonProfileData, kReply, "allSeasonProfileData");
            // SetProfileData takes three references, so the profile is replaced as a whole or not
            // at all: one missing season keeps the old figures of all three. The lookups stand
            // before this test, so each of them runs even when an earlier one gave null.
            if (current && previous && all) {
                mState.SetProfileData(*current, *previous, *all);
            }
        });
    LobbyRequests::Answer(request, result);
}

void ProgressionOperations::OnResponseIndicateBadgeNotice(const WebRequestEvent& request,
                                                          engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSIndicateBadgeNoticePacketBody>(
        data, [this](const RSIndicateBadgeNoticePacketBody& body) {
            // A pot-only refresh raises the badge event through the pot amount; a full one through the
            // badges.
            mState.SetTotalWorldPotAmount(body.totalPotAmount, !body.allData);
            // A pot-only reply skips the lookup, so badge data is required only when the reply
            // says it is a full one.
            if (body.allData) {
                if (const IndicateBadgeData* badges = LobbyRequests::Required(
                        body.indicateBadgeData, "RSIndicateBadgeNoticePacketBody", "indicateBadgeData")) {
                    // The first argument is the reset flag: this refresh passes false, whereas the
                    // daily data reply passes true.
                    mState.SetIndicateBadgeData(false, badges);
                }
            }
        });
    LobbyRequests::Answer(request, result);
}

// Applies the start of a new day in one go: quests, pot amount, badges and arena data, then the
// rank refresh and two redraws. A missing badge or arena part skips only its own write, and the
// later steps still run.
void ProgressionOperations::OnResponseGetDailyInitData(const WebRequestEvent& request,
                                                       engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<RSGetDailyInitDataPacketBody>(data, [this](const RSGetDailyInitDataPacketBody& body) {
            constexpr const char* kReply = "RSGetDailyInitDataPacketBody";
            if (body.lDailyQuestData) {
                mState.SetDailyQuestData(body.expireTime, body.dailyBestTierPoint, body.dailyMyTotalPower,
                                         *body.lDailyQuestData);
            } else {
                // A reply without a quest list empties the stored quests and zeroes their expire
                // time and figures, so the previous day's quests do not stay on.
                mState.SetDailyQuestData(0, 0, 0, {});
            }
            // The flag is false because SetIndicateBadgeData just below raises the badge event;
            // with true, a full reply would raise it twice.
            mState.SetTotalWorldPotAmount(body.totalPotAmount, false);
            if (const IndicateBadgeData* badges =
                    LobbyRequests::Required(body.indicateBadgeData, kReply, "indicateBadgeData")) {
                mState.SetIndicateBadgeData(true, badges);
            }
            if (const WebArenaData* arena = LobbyRequests::Required(body.arenaData, kReply, "arenaData")) {
                mState.SetArenaData(arena);
            }
            mState.ResetRankTabRefresh();
            // Both redraws come last so that they draw from the state written above.
            mView.RedrawLobbyBadge();
            mView.RedrawDailyQuest();
        });
    LobbyRequests::Answer(request, result);
}

void ProgressionOperations::OnResponseGetArenaSeasonInitData(const WebRequestEvent& request,
                                                             engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSGetArenaSeasonInitDataPacketBody>(
        data, [this](const RSGetArenaSeasonInitDataPacketBody& body) {
            // The lobby head is redrawn only when arena data arrived, since without it nothing has
            // changed.
            if (const WebArenaData* arena = LobbyRequests::Required(
                    body.arenaData, "RSGetArenaSeasonInitDataPacketBody", "arenaData")) {
                mState.SetArenaData(arena);
                mView.RedrawLobbyHead();
            }
        });
    LobbyRequests::Answer(request, result);
}

void ProgressionOperations::OnResponseGetAllPotData(const WebRequestEvent& request,
                                                    engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<RSGetAllPotDataPacketBody>(data, [this](const RSGetAllPotDataPacketBody& body) {
            if (const PotTabData* pot =
                    LobbyRequests::Required(body.potTabData, "RSGetAllPotDataPacketBody", "potTabData")) {
                // The flag is true here because this reply writes no badges that would raise the
                // event. The amount comes from the same record as the pot tab data below, so the
                // lobby total and the pot screen agree.
                mState.SetTotalWorldPotAmount(pot->totalPotAmount, true);
                mState.SetPotTabData(*pot);
            }
        });
    LobbyRequests::Answer(request, result);
}

void ProgressionOperations::OnResponseGetPotRewardHistoryDetailData(const WebRequestEvent& request,
                                                                    engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSGetPotRewardHistoryDetailDataPacketBody>(
        data, [this](const RSGetPotRewardHistoryDetailDataPacketBody& body) {
            if (const MyPotRewardHistoryDetailData* detail = LobbyRequests::Required(
                    body.potRewardHistoryDetailData, "RSGetPotRewardHistoryDetailDataPacketBody",
                    "potRewardHistoryDetailData")) {
                // The detail goes straight to the view and is not kept in the player state, so
                // opening it again takes a new request.
                mView.ShowPotRewardDetail(*detail);
            }
        });
    LobbyRequests::Answer(request, result);
}

void ProgressionOperations::OnResponseGetRankTab(const WebRequestEvent& request,
                                                 engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<RSGetRankTabDataPacketBody>(data, [this](const RSGetRankTabDataPacketBody& body) {
            if (const RankTabData* rank =
                    LobbyRequests::Required(body.sData, "RSGetRankTabDataPacketBody", "sData")) {
                // SetRankTabData takes its argument by value, so the state receives its own copy
                // and does not depend on the parsed body, which is a const reference here.
                mState.SetRankTabData(*rank);
            }
        });
    LobbyRequests::Answer(request, result);
}

// Files the list under the season and page named in the reply, not under those last requested. If
// page 2 is requested and then page 3, a reply for page 2 still lands on page 2. An empty list
// replaces the page with an empty one.
void ProgressionOperations::OnResponseGetSelectRankPage(const WebRequestEvent& request,
                                                        engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSGetSelectPageRankDataPacketBody>(
        data, [this](const RSGetSelectPageRankDataPacketBody& body) {
            mState.SetRankPage(body.bCurrentSeason, body.rankPage, body.mlRankData);
        });
    LobbyRequests::Answer(request, result);
}

// No lambda is passed, so this handler itself changes neither the player state nor the view; the
// parse result in the answer is its whole effect.
void ProgressionOperations::OnResponseGetArenaBattleLog(const WebRequestEvent& request,
                                                        engine::codec::ByteView data) {
    LobbyRequests::Answer(request, mRequests.Parse<RSGetArenaBattleLogDataPacketBody>(data));
}

void ProgressionOperations::OnResponseGetUserDeckBattleLog(const WebRequestEvent& request,
                                                           engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSGetUserDeckBattleLogDataPacketBody>(
        data, [this](const RSGetUserDeckBattleLogDataPacketBody& body) {
            // Completes the record begun in RequestGetUserDeckBattleLog. The cards replace those
            // of the deck shown before, and must be set before ShowDeckInfo receives the record.
            mBattleLogUserDeckData.lCardDatas = body.lBattleLogCardData;
            mView.ShowDeckInfo(mBattleLogUserTierPoint, mBattleLogUserDeckData);
        });
    LobbyRequests::Answer(request, result);
}
