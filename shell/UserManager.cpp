/*
 * Holds the signed-in player's state and answers questions derived from it. Server answers
 * overwrite records through the setters, and the queries combine those records with table rows and
 * one of two clocks: the server's for seasons and refreshes, the device's for banners, first
 * logins and purchase limits. Windows, sounds and requests go out through the host, which is never
 * null. Values remembered on the device are stored under the user key, so that key must be set
 * before they are loaded or saved. When the configuration is absent, its limits and intervals
 * count as 0.
 */
#include "shell/UserManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>
#include <tuple>
#include <utility>

#include "engine/core/Application.h"
#include "foundation/StringExtensions.h"
#include "net/ServerNumbers.h"
#include "services/TimeManager.h"
#include "shell/TutorialManager.h"
#include "shell/UIUtils.h"
#include "shell/UserDeviceMemory.h"
#include "tables/GameTableManager.h"

namespace {

using GameCore::Utils::UIUtils;

// Counted in seconds. Times compared with this must come from the server too, not from
// DeviceUtcNow.
int64_t ServerNow() {
    return TimeManager::Instance()->GetRealServerTimeLong();
}

// The device's UTC clock, which the day's first login and the purchase limits follow.
GameCore::Utils::DateTime DeviceUtcNow() {
    return engine::Application::GetClock().UtcNow();
}

// Null while no configuration is loaded, so each caller has to supply its own fallback. Use the
// pointer at once rather than keeping it, since it refers to the table manager's data.
const FEConfiguration* ContentsConf() {
    const std::optional<FEConfiguration>& conf = GameTableManager::Instance().ContentsConf();
    return conf ? &*conf : nullptr;
}

std::optional<StageTable> FindStage(int32_t stageIndex) {
    return GameTableManager::GetNullableData<StageTable>(stageIndex);
}

// A whole-text decimal number; none for anything else.
template <class Int>
std::optional<Int> TryParse(const std::string& text) {
    Int value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed: "12" gives 12, while "12a", "none" and an empty text give
    // nothing. A number too large for Int is also refused instead of being cut down.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Clears before filling, so a record absent from the new list disappears and an empty list leaves
// the collection empty.
template <class Datas, class Record>
void ReplaceAll(Datas& datas, const std::vector<Record>& records) {
    datas.DeleteAll();
    for (const Record& record : records)
        datas.SetData(record);
}

}  // namespace

// Starts with a plain host so that calls through mHost have a target before SetHost is called.
UserManager::UserManager() : mHost(std::make_unique<PlayerStateHost>()) {}

void UserManager::Initialize() {
    mDrawQuickWindowUI = QuickUI::None;
    ResetCurrentPlayStage();
    mFirstEnter = true;
}

// Null puts the plain host back, which keeps mHost non-null; the methods here use it without
// checking.
void UserManager::SetHost(std::unique_ptr<PlayerStateHost> host) {
    mHost = host ? std::move(host) : std::make_unique<PlayerStateHost>();
}

// --- setters ---

void UserManager::AddGold(int64_t addGold) {
    // A negative amount spends: 50 gold with -80 added ends at 0, not -30. The saturating sum
    // stops at the int64 limits, so a huge reward cannot wrap round to a negative balance.
    mUserData.gold = std::max<int64_t>(0, ServerNumbers::SaturatingAdd(mUserData.gold, addGold));
}

void UserManager::SetTutorialCompleteData(const std::vector<int32_t>& tutorials) {
    TutorialManager::Instance().SetCompleteData(&tutorials);
}

void UserManager::SetLoginUserCardCollectionData(
    const std::vector<CollectionData>& collections,
    const std::vector<CollectionQuestCompleteData>& collCompletes) {
    ReplaceAll(mUserData.mCollectionData, collections);
    ReplaceAll(mUserData.mCollectionQuestCompleteData, collCompletes);
}

// Null and empty differ here: null leaves the owned cards alone, an empty list removes them all.
// Decks are taken as received, even if they name serials that are not among the cards;
// ReviseCardDeck removes those.
void UserManager::SetRefreshCardData(const std::vector<WebCardData>* cards,
                                     const std::vector<UserCardDeckData>* decks,
                                     const std::vector<CollectionData>* collectionDatas) {
    if (cards) {
        mUserData.mUserCards.DeleteAll();
        for (const WebCardData& card : *cards)
            mUserData.mUserCards.SetData(&card);
    }
    SetRefreshCardDeckData(decks);
    if (collectionDatas)
        ReplaceAll(mUserData.mCollectionData, *collectionDatas);
}

void UserManager::SetRefreshCardDeckData(const std::vector<UserCardDeckData>* decks) {
    if (decks)
        ReplaceAll(mUserData.mUserCardDeckDatas, *decks);
}

// Only the card index is filled in; the other fields of the record keep their defaults.
void UserManager::AddCollectionData(int64_t cardIndex) {
    CollectionData collected;
    collected.mCardIndex = cardIndex;
    mUserData.mCollectionData.SetData(collected);
}

// Builds new objects instead of editing the old ones, so a holder of an earlier pointer keeps the
// profile it had.
void UserManager::SetProfileData(const ProfileData& current, const ProfileData& previous,
                                 const ProfileData& all) {
    mUserData.mProfileData.mCurrentSeasonProfileData = std::make_shared<ProfileData>(current);
    mUserData.mProfileData.mPrevSeasonProfileData = std::make_shared<ProfileData>(previous);
    mUserData.mProfileData.mAllSeasonProfileData = std::make_shared<ProfileData>(all);
}

void UserManager::SetBattleLogData(int64_t showUSN, ArenaBattleLogDatas data) {
    mUserData.mLastShowArenaBattleLogUSN = showUSN;
    mUserData.mArenaBattleLogDatas = std::move(data);
}

// Replaces the whole day's set. The expiry stored here is what CheckInitDailyDataExpireTime later
// compares with the server clock.
void UserManager::SetDailyQuestData(int64_t expireTime, int32_t bestTierPoint, int32_t myTotalPower,
                                    const std::vector<WebDailyQuestData>& list) {
    DailyQuestDatas& quests = mUserData.mDailyQuestDatas;
    quests.DeleteAll();
    quests.mDailyDataExpireTime = expireTime;
    quests.mBestTierPoint = bestTierPoint;
    quests.mMyTotalPower = myTotalPower;
    for (const WebDailyQuestData& quest : list)
        quests.SetData(&quest);
}

void UserManager::SetAchievementQuestData(const std::vector<AchievementQuestData>& list) {
    ReplaceAll(mUserData.mAchievementQuestDatas, list);
}

void UserManager::SetUpgradeCardProbabilityData(const std::vector<UpgradeCardProbabilityData>& array) {
    ReplaceAll(mUpgradeCardProbabilityData, array);
}

void UserManager::SetShopBuyPurchaseData(const std::vector<PurchaseApiData>& array) {
    ReplaceAll(mUserData.mPurchaseApiData, array);
}

void UserManager::SetTotalWorldPotAmount(int64_t amount, bool callEventBadge) {
    const FEConfiguration* conf = ContentsConf();
    // The field holds the moment the next refresh is due: at server time 1000 with an interval of
    // 60 it becomes 1060. Without a configuration it is due at once.
    mLastSendPacketTime_WolrdPotAmountRefresh = ServerNow() + (conf ? conf->potRefreshInterval : 0);
    mTotalWorldPotAmount = amount;
    if (callEventBadge)
        mHost->RaiseEventBadge();
}

void UserManager::SetPVPModeEntryTimeLimit(int64_t limit, int32_t todaySyncErrorCount) {
    mPVPModeEntryTimeLimit = limit;
    mTodayDataSyncErrorCount = todaySyncErrorCount;
}

// Moves only the badge refresh on by its interval; the pot amount has its own due time, set in
// SetTotalWorldPotAmount.
void UserManager::SetIndicateBadgeData(bool /*bResetIndicatData*/, const IndicateBadgeData* data) {
    const FEConfiguration* conf = ContentsConf();
    mLastSendPacketTime_BadgeRefresh = ServerNow() + (conf ? conf->reddotRefreshInterval : 0);
    mUserData.mIndicateBadgeData.SetIndicateBadge(data);
    mHost->RaiseEventBadge();
}

// Raises the badge event itself, unlike the daily and achievement quest badge setters, which only
// store their flag.
void UserManager::SetIndicateBadgeMail(bool flag) {
    mUserData.mIndicateBadgeData.mMailBadge = flag;
    mHost->RaiseEventBadge();
}

// Both pages go back to 1 whatever the answer carried, because CheckRankTabRefresh treats any
// other page as a reason to fetch again.
void UserManager::SetRankTabData(RankTabData rankTabData) {
    mRankTabData = std::move(rankTabData);
    mRankTabData.mCurrentSeasonRankPage = 1;
    mRankTabData.mPrevSeasonRankPage = 1;
}

void UserManager::SetRankPage(bool bCurrentSeason, int32_t selectPage, const std::vector<RankData>& list) {
    // The bindings are references into mRankTabData, so the assignments below change the chosen
    // season's fields and not copies.
    auto [ranks, page, myRank] =
        bCurrentSeason
            ? std::tie(mRankTabData.mlRankData, mRankTabData.mCurrentSeasonRankPage, mRankTabData.mMyRankData)
            : std::tie(mRankTabData.mlPrevSeasonRankData, mRankTabData.mPrevSeasonRankPage,
                       mRankTabData.mPrevSeasonMyRankData);
    ranks = list;
    page = selectPage;
    const int64_t userKey = GetUserKey();
    const auto own = std::find_if(ranks.begin(), ranks.end(),
                                  [userKey](const RankData& rank) { return rank.mUserKey == userKey; });
    // The player's own rank changes only when the new page contains their row. Browsing a page
    // without it keeps the rank known before.
    if (own != ranks.end())
        myRank.mRank = own->mRank;
}

void UserManager::SetMailList(const std::vector<Mail>* list) {
    mUserData.mMail.mMailList = list ? *list : std::vector<Mail>{};
}

// An unknown id changes nothing. At most one mail is removed, the first with that id.
void UserManager::RemoveMail(int64_t mailID) {
    std::vector<Mail>& mails = mUserData.mMail.mMailList;
    const auto found =
        std::find_if(mails.begin(), mails.end(), [mailID](const Mail& mail) { return mail.id == mailID; });
    if (found != mails.end())
        mails.erase(found);
}

void UserManager::SetReplayGameData(const Duelframe::ReplayGameData& packet) {
    mReplayGameData = packet;
    mReplayGameData.nPlayActionNum = 0;
}

// --- queries ---

std::string UserManager::GetUserName() const {
    return mUserData.mInfo.mName.empty() ? kNoUserName : mUserData.mInfo.mName;
}

DailyQuestDatas::RecordPtr UserManager::GetMainQuest() const {
    const auto& quests = mUserData.mDailyQuestDatas.Datas;
    return quests.empty() ? nullptr : quests.begin()->second;
}

std::vector<BannerData> UserManager::GetSortBannerData() const {
    std::vector<BannerData> shown;
    if (!mArrayBannerData)
        return shown;
    const int64_t now = UIUtils::GetUnixTimestamp(DeviceUtcNow());
    // Both ends are inclusive: a banner from 100 to 200 shows at 100 and at 200, but not at 201.
    std::copy_if(mArrayBannerData->begin(), mArrayBannerData->end(), std::back_inserter(shown),
                 [now](const BannerData& banner) { return banner.begin <= now && now <= banner.end; });
    // A lower priority number comes first. Banners equal in priority, begin and name stay in the
    // order in which they were received.
    std::stable_sort(shown.begin(), shown.end(), [](const BannerData& a, const BannerData& b) {
        return std::tie(a.priority, a.begin, a.name) < std::tie(b.priority, b.begin, b.name);
    });
    return shown;
}

// --- the battle to start ---

void UserManager::SetCurrentPlayStage(int32_t stageIndex) {
    if (const std::optional<StageTable> stage = FindStage(stageIndex)) {
        mCurrentPlayStageIndex = stageIndex;
        mCurrentPlayStageMode = stage->stageMode;
    }
}

void UserManager::ResetCurrentPlayStage() {
    mCurrentPlayStageMode = StageModeType::PVE;
    mCurrentPlayStageIndex = 0;
}

// Call this again before each battle, since the fields are copied in here and do not follow later
// changes. Whoever still holds the pointer from an earlier call sees the new values, because the
// object is shared.
std::shared_ptr<BattleUserState> UserManager::GetBattleUserState() {
    BattleUserState& state = *mBattleUserState;
    state.userKey = GetUserKey();
    state.mCurrentPlayStageMode = mCurrentPlayStageMode;
    state.mCurrentPlayStageIndex = mCurrentPlayStageIndex;
    GetLastSelectDeckCardList(state.lastSelectDeck);
    // The real points are passed even while the player is unranked; false skips the unranked
    // check.
    state.arenaPoint = GetArenaPoint(false);
    state.seasonPlayCount = GetCurrentSeasonPlayCount();
    state.seasonCalculateTime = mUserData.mArenaData.GetSeasonCalculateTime();
    // The battle walks its own copy, so the same match can be replayed again from the start.
    state.mReplayGameData = IsReplayGame() ? std::optional(mReplayGameData) : std::nullopt;
    // The room id goes to device memory, where IsCrashErrorPVPGame finds it if the match was not
    // finished.
    state.onLastPVPRoomIDChanged = [](int32_t roomId) { UserManager::Instance().SetLastPVPRoomID(roomId); };
    return mBattleUserState;
}

// --- arena season ---

int32_t UserManager::GetCurrentSeasonPlayCount() const {
    // Draws count as played games too, so they help a player reach a rank.
    const ArenaData& arena = mUserData.mArenaData;
    return ServerNumbers::ClampedSum(arena.mWinCount, arena.mLoseCount, arena.mDrawCount);
}

// With seasonStartGames at 10, a player with 4 wins, 3 losses and 2 draws has 9 games and is
// unranked; the tenth game ends that. Without a configuration the threshold is 0 and the check
// does not hold anyone back.
bool UserManager::checkArenaUnRank() const {
    const FEConfiguration* conf = ContentsConf();
    return GetCurrentSeasonPlayCount() < (conf ? conf->seasonStartGames : 0);
}

// With the check on, an unranked player reads as 0 points; with it off, the stored points come
// back regardless.
int32_t UserManager::GetArenaPoint(bool bCheckUnRank) const {
    return bCheckUnRank && checkArenaUnRank() ? 0 : mUserData.mArenaData.mCurrentTierPoint;
}

// Here 0 stands for having no rank yet.
int32_t UserManager::GetArenaRank(bool bCheckUnRank) const {
    return bCheckUnRank && checkArenaUnRank() ? 0 : mUserData.mArenaData.mRank;
}

ArenaSeasonStateType UserManager::GetSeasonStateType() const {
    // The record carries the calculation's lead in minutes; the state turns on the moment it starts.
    const int64_t now = ServerNow();
    const int64_t calc = mUserData.mArenaData.GetSeasonCalculateTime();
    const int64_t end = mUserData.mArenaData.mSeasonEndTime;
    if (now < calc)
        return ArenaSeasonStateType::Running;
    if (now > calc && now < end)
        return ArenaSeasonStateType::Calculate;
    return ArenaSeasonStateType::End;
}

// With one free change allowed, a count of 0 is free and a count of 1 is not. Without a
// configuration no change is free.
bool UserManager::IsNickNameChangeFree() const {
    const FEConfiguration* conf = ContentsConf();
    return mUserData.mInfo.mNameChangeCount < (conf ? conf->nameChangeFreeCount : 0);
}

// --- decks ---

void UserManager::ReviseCardDeck() {
    // Both the cards and the decks must be loaded before this runs: with no owned cards, every
    // deck would be emptied. The shared deck records are edited in place, and a deck left without
    // cards stays in the collection.
    const CardDatas& owned = mUserData.mUserCards;
    for (auto& [key, deck] : mUserData.mUserCardDeckDatas.Datas) {
        std::erase_if(deck->mDeckCardList, [&owned](int64_t serial) { return !owned.GetData(serial); });
    }
}

void UserManager::GetLastSelectDeckCardList(std::vector<CardData>& list) const {
    // Clearing first means an unknown deck gives an empty list rather than the caller's old
    // contents.
    list.clear();
    const auto deck = mUserData.mUserCardDeckDatas.GetData(mUserData.mLastSelectCardDeckKey);
    if (!deck)
        return;
    for (const int64_t serial : deck->mDeckCardList) {
        // Serials without an owned card are skipped, so the list can be shorter than the deck.
        // Cards are copied, so changing the list does not touch the player's records.
        if (const CardDatas::RecordPtr card = mUserData.mUserCards.GetData(serial))
            list.push_back(*card);
    }
}

int32_t UserManager::GetLastSelectDeckCardCount() const {
    const auto deck = mUserData.mUserCardDeckDatas.GetData(mUserData.mLastSelectCardDeckKey);
    return deck ? deck->GetDeckCount(mUserData.mUserCards) : 0;
}

// An unknown or empty deck gives false.
bool UserManager::CheckDeckCardLimitedTime(int32_t deckKey) const {
    const auto deck = mUserData.mUserCardDeckDatas.GetData(deckKey);
    if (!deck)
        return false;
    const int64_t now = ServerNow();
    return std::any_of(deck->mDeckCardList.begin(), deck->mDeckCardList.end(), [&](int64_t serial) {
        const CardDatas::RecordPtr card = mUserData.mUserCards.GetData(serial);
        // The grade lookup serves only to tell whether the card has a table row; its value is not
        // used.
        if (!card || !UserCardDeckData::TableCardGrade(card->mIndex))
            return true;
        // A limited time of 0 means no limit. With a limit of 500, the card counts at server time
        // 400 but no longer at 500.
        return card->mLimitedTime > 0 && now < card->mLimitedTime;
    });
}

int32_t UserManager::GetDeckCardTotalGrade(int32_t deckKey) const {
    const auto deck = mUserData.mUserCardDeckDatas.GetData(deckKey);
    if (!deck)
        return 0;
    int32_t total = 0;
    for (const int64_t serial : deck->mDeckCardList) {
        const CardDatas::RecordPtr card = mUserData.mUserCards.GetData(serial);
        if (!card)
            continue;
        // A card without a table row adds nothing, so the total covers only owned cards with a
        // known grade.
        if (const std::optional<int16_t> grade = UserCardDeckData::TableCardGrade(card->mIndex))
            total += *grade;
    }
    return total;
}

// --- quests and badges ---

bool UserManager::CheckDailyQuestCompleteData() const {
    // Unranked players have no daily quest to claim, so later steps can use the real points.
    if (checkArenaUnRank())
        return false;
    const GameTableManager& tables = GameTableManager::Instance();
    const std::optional<TierTable> tier = tables.GetCurrentTierTableByPoint(GetArenaPoint(false));
    // A tier that starts below 1 point has no claimable daily quests either.
    if (!tier || tier->wpMin < 1)
        return false;
    for (const auto& [key, quest] : mUserData.mDailyQuestDatas.Datas) {
        const std::optional<QuestTable> row =
            tables.GetQuestData(static_cast<int32_t>(QuestType::Daily), quest->mQuestIndex);
        // Quests already completed are passed over, so only a reward still waiting can make the
        // result true.
        if (!row || quest->mQuestComplete)
            continue;
        // Reaching the requirement is enough: with 3 required, a value of 3 counts and 2 does not.
        if (quest->mQuestValue >= row->require)
            return true;
    }
    return false;
}

// Looks at one quest per group, the next one to claim, and stops at the first that is ready.
bool UserManager::CheckAchievementQuestCompleteData() const {
    const GameTableManager& tables = GameTableManager::Instance();
    constexpr auto kOnce = static_cast<int32_t>(QuestType::Once);
    for (const auto& [groupKey, entry] : mUserData.mAchievementQuestDatas.Datas) {
        int32_t target = 0;
        // If quest 11 was claimed last and its row names 12 as next, 12 is tested. A next below 1
        // means the group is finished. With nothing claimed yet, the group's first quest is the
        // target.
        if (entry->mQuestCompleteIndex >= 1) {
            const std::optional<QuestTable> claimed = tables.GetQuestData(kOnce, entry->mQuestCompleteIndex);
            if (!claimed || claimed->next < 1)
                continue;
            target = claimed->next;
        } else {
            const std::optional<QuestTable> first = tables.GetQuestOnceGroupFirstData(entry->mQuestGroupKey);
            if (!first)
                continue;
            target = first->index;
        }
        if (target < 1)
            continue;
        const std::optional<QuestTable> row = tables.GetQuestData(kOnce, target);
        if (!row)
            continue;
        const std::optional<TierTable> tier = GameTableManager::GetNullableData<TierTable>(row->tier);
        // An unranked player counts as having 0 points here, so quests of tiers that need more
        // stay closed however far their value has come. A quest whose tier row is absent does not
        // count.
        if (entry->mQuestValue >= row->require && tier && GetArenaPoint(true) >= tier->wpMin)
            return true;
    }
    return false;
}

// Starts both intervals from now, so that the first check does not send a request straight away.
void UserManager::InitHeadMenuDataRefreshInterval() {
    const FEConfiguration* conf = ContentsConf();
    const int64_t now = ServerNow();
    mLastSendPacketTime_BadgeRefresh = now + (conf ? conf->reddotRefreshInterval : 0);
    mLastSendPacketTime_WolrdPotAmountRefresh = now + (conf ? conf->potRefreshInterval : 0);
}

// Sends at most one request per call, and the badge refresh wins when both are due. The due times
// are not moved here; SetIndicateBadgeData and SetTotalWorldPotAmount do that.
void UserManager::CheckSendPacketBadgeRefresh() {
    const int64_t now = ServerNow();
    if (now >= mLastSendPacketTime_BadgeRefresh)
        mHost->RequestIndicateBadgeNotice(true);
    else if (now >= mLastSendPacketTime_WolrdPotAmountRefresh)
        mHost->RequestIndicateBadgeNotice(false);
}

// --- refreshes by time ---

bool UserManager::CheckInitDailyDataExpireTime() const {
    // An expiry of 0 or less means there is none and never counts as expired.
    const int64_t expire = mUserData.mDailyQuestDatas.mDailyDataExpireTime;
    return expire > 0 && expire < ServerNow();
}

// When nothing is sent, the callback runs before this method returns, so a caller should continue
// from either the callback or the result, not both.
bool UserManager::CheckSendPacketResetDailyData(std::function<void(bool)> responseCallback) {
    if (!CheckInitDailyDataExpireTime()) {
        if (responseCallback)
            responseCallback(false);
        return false;
    }
    mHost->RequestGetDailyInitData([callback = std::move(responseCallback)] {
        if (callback)
            callback(true);
    });
    return true;
}

// Due when the time was cleared by ResetRankTabRefresh, when it has passed, or when either season
// was left on a page other than 1.
bool UserManager::CheckRankTabRefresh() const {
    const int64_t next = mRankTabData.mNextRankRefreshTime;
    return next == 0 || next < ServerNow() || mRankTabData.mCurrentSeasonRankPage != 1 ||
           mRankTabData.mPrevSeasonRankPage != 1;
}

bool UserManager::CheckMyCardListRefresh() const {
    return mLastSendPacketTime_CardRefresh == 0 || mLastSendPacketTime_CardRefresh < ServerNow();
}

// On the 14th, a record dated the 14th goes back to 0 and one dated the 15th keeps its count. The
// record itself stays in the collection.
void UserManager::PurchaseLimitInfoExpireRefrsh() {
    const int32_t tomorrow = UIUtils::DateConvertIntTime(DeviceUtcNow() + std::chrono::days{1});
    for (auto& [productId, purchase] : mUserData.mPurchaseApiData.Datas) {
        if (purchase->date < tomorrow)
            purchase->count = 0;
    }
}

// --- device memory of the player ---

void UserManager::LoadLocalLastStageData() {
    const std::string stored = UserDeviceMemory(GetUserKey()).ReadLastSelectStageIndex();
    if (stored != UserDeviceMemory::kNoStage) {
        const int32_t stageIndex = GameCore::Utils::StringExtensions::ToInt(stored);
        if (const std::optional<StageTable> stage = FindStage(stageIndex)) {
            mUserData.mLastSelectStageMode = stage->stageMode;
            mUserData.mLastSelectStageIndex = stage->index;
            return;
        }
    }
    InitSettingLastStageData();
}

// Picks the stage to offer from tutorial progress and saves it. With nothing cleared, or a cleared
// stage without a row, it is the first tutorial stage.
void UserManager::InitSettingLastStageData() {
    const GameTableManager& tables = GameTableManager::Instance();
    const int32_t cleared = mUserData.clearTutorialStageIndex;
    const std::optional<StageTable> clearedStage = cleared > 0 ? FindStage(cleared) : std::nullopt;
    StageModeType mode = StageModeType::Tutorial;
    int32_t index = 0;
    if (!clearedStage) {
        index = tables.GetModeFirstStageIndex(static_cast<int32_t>(StageModeType::Tutorial));
    } else if (clearedStage->nextStage != 0) {
        // If stage 3 is cleared and its nextStage is 4, 4 is chosen; a negative nextStage stays on
        // 3. Only 0 ends the tutorial.
        index = clearedStage->nextStage > 0 ? clearedStage->nextStage : cleared;
    } else {
        // The tutorial is over.
        mode = StageModeType::PVP;
        index = tables.GetModeFirstStageIndex(static_cast<int32_t>(StageModeType::PVP));
    }
    mUserData.mLastSelectStageMode = mode;
    mUserData.mLastSelectStageIndex = index;
    SaveLocalLastStageData(index);
}

void UserManager::SaveLocalLastStageData(int32_t stageIndex) {
    if (FindStage(stageIndex))
        UserDeviceMemory(GetUserKey()).WriteLastSelectStageIndex(stageIndex);
}

// Asking changes the answer: a true result stores the current time, so a second call on the same
// day gives false. Stored text that is not a number gives false and is left as it is.
bool UserManager::IsTodayFirstLogin() {
    const GameCore::Utils::DateTime today = DeviceUtcNow();
    const std::optional<int64_t> stored = TryParse<int64_t>(UserDeviceMemory(GetUserKey()).ReadFirstLogin());
    if (!stored)
        return false;
    // Calendar days are compared, not 24-hour spans: a login at 23:59 and another at 00:01 fall on
    // different days.
    if (UIUtils::DateConvertIntTime(UIUtils::GetUnixTime(*stored)) >= UIUtils::DateConvertIntTime(today))
        return false;
    SetPlayerFirstLogin(UIUtils::GetUnixTimestamp(today));
    return true;
}

void UserManager::SetPlayerFirstLogin(int64_t time) {
    UserDeviceMemory(GetUserKey()).WriteFirstLogin(time);
}

void UserManager::AutoShowBoardUI() {
    // The lobby check has to come first. IsTodayFirstLogin uses up the day's only true, so asking
    // it while the lobby is closed would lose the popup until the next day.
    if (!mHost->IsLobbyWindowOpen() || !IsTodayFirstLogin())
        return;
    mHost->PlaySound(kBoardSoundId);
    if (mMadeWallet)
        mHost->OpenNoticePopup();
    else
        mHost->OpenCheckWalletPopup();
}

void UserManager::SetLastPVPRoomID(int32_t roomid) {
    UserDeviceMemory(GetUserKey()).WriteLastPVPRoomID(roomid);
}

// A stored room below 1 means no match is waiting to be reported.
bool UserManager::IsCrashErrorPVPGame() {
    const std::optional<int32_t> roomid =
        TryParse<int32_t>(UserDeviceMemory(GetUserKey()).ReadLastPVPRoomID());
    if (!roomid || *roomid < 1)
        return false;
    // Forgotten before the dialog opens, so the same match is not reported again even if the game
    // closes while the dialog is showing.
    SetLastPVPRoomID(0);
    // The room number is copied into the callback, because the local value is gone by the time the
    // player closes the dialog.
    mHost->OpenSystemMessage(kCrashedGameTextId, [this, room = *roomid] {
        mHost->RequestCrashErrorGameResult(room, [this](bool success) {
            // The lobby is checked when the reply arrives, as the player may have left it since
            // the request.
            if (success && mHost->IsLobbyWindowOpen())
                mHost->RedrawLobbyHead();
        });
    });
    return true;
}
