#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleUserState.h"
#include "battle/ReplayGameData.h"
#include "foundation/Singleton.h"
#include "net/BannerData.h"
#include "net/Mail.h"
#include "net/PlayerStateWriter.h"
#include "net/PotTabData.h"
#include "net/RankTabData.h"
#include "net/UpgradeCardProbabilityData.h"
#include "shell/ArenaSeasonStateType.h"
#include "shell/CardFilterData.h"
#include "shell/PlayerStateHost.h"
#include "shell/QuickUI.h"
#include "shell/UserData.h"
#include "tables/TableEnums.h"

// The signed-in player's own state, in memory for the whole run. Server answers write it through the
// setters; screens, scenes and the battle read it, and ask it the answers derived from it. Main thread only.
class UserManager final : public GameCore::Pattern::Singleton<UserManager>, public PlayerStateWriter {
public:
    static constexpr const char* kNoUserName = "***";
    static constexpr int32_t kBoardSoundId = 121;
    static constexpr int32_t kCrashedGameTextId = 1200079;

    UserManager();

    // Resets the session values; the records made at construction stay in place.
    void Initialize();
    // Where the lobby windows, the tutorial progress and the server requests are reached.
    void SetHost(std::unique_ptr<PlayerStateHost> host);
    PlayerStateHost& GetHost() { return *mHost; }

    // --- setters of the server answers ---
    void SetUserkey(int64_t userKey) override { mUserData.mInfo.mUserKey = userKey; }
    void SetUserLoginID(const std::string& id) override { mUserData.mInfo.mLoginID = id; }
    void SetUserName(const std::string& name) override { mUserData.mInfo.mName = name; }
    void SetUserNameCount(int32_t nameCnt) override { mUserData.mInfo.mNameChangeCount = nameCnt; }
    void SetGold(int64_t gold) override { mUserData.gold = gold; }
    // Gold never falls below 0.
    void AddGold(int64_t addGold) override;
    void SetTutorialStageIndex(int32_t index) override { mUserData.clearTutorialStageIndex = index; }
    void SetPVEStageIndex(int32_t index) override { mUserData.clearPVEStageIndex = index; }
    void SetTutorialCompleteData(const std::vector<int32_t>& tutorials) override;
    void SetArenaData(const WebArenaData* arenaData) override { mUserData.mArenaData.CopyValue(arenaData); }
    void SetLoginUserCardCollectionData(
        const std::vector<CollectionData>& collections,
        const std::vector<CollectionQuestCompleteData>& collCompletes) override;
    // A list that is not given leaves its collection as it is.
    void SetRefreshCardData(const std::vector<WebCardData>* cards, const std::vector<UserCardDeckData>* decks,
                            const std::vector<CollectionData>* collectionDatas) override;
    void SetRefreshCardDeckData(const std::vector<UserCardDeckData>* decks) override;
    bool HasCardData(int64_t cardSN) const override {
        return mUserData.mUserCards.GetData(cardSN) != nullptr;
    }
    void SetCardData(const WebCardData& card) override { mUserData.mUserCards.SetData(&card); }
    void DeleteCardData(int64_t cardSN) override { mUserData.mUserCards.DeleteData(cardSN); }
    void SetCardLockData(int64_t cardSN, bool cardLock) override {
        mUserData.mUserCards.SetCardLockData(cardSN, cardLock);
    }
    void SetCardDeckData(const UserCardDeckData& deck) override {
        mUserData.mUserCardDeckDatas.SetData(deck);
    }
    void AddCollectionData(int64_t cardIndex) override;
    void SetCollectionQuestCompleteData(const CollectionQuestCompleteData& data) override {
        mUserData.mCollectionQuestCompleteData.SetData(data);
    }
    void SetDailyQuestCompleteData(const WebDailyQuestData& data) override {
        mUserData.mDailyQuestDatas.SetData(&data);
    }
    void SetAchievementQuestCompleteData(const AchievementQuestData& data) override {
        mUserData.mAchievementQuestDatas.SetData(data);
    }
    void SetPotTabData(const PotTabData& data) override { mPotTabData = data; }
    void SetProfileData(const ProfileData& current, const ProfileData& previous,
                        const ProfileData& all) override;
    void SetBattleLogData(int64_t showUSN, ArenaBattleLogDatas data);
    void SetDailyQuestData(int64_t expireTime, int32_t bestTierPoint, int32_t myTotalPower,
                           const std::vector<WebDailyQuestData>& list) override;
    void SetAchievementQuestData(const std::vector<AchievementQuestData>& list) override;
    void SetUpgradeCardProbabilityData(const std::vector<UpgradeCardProbabilityData>& array) override;
    void SetShopBuyPurchaseData(const std::vector<PurchaseApiData>& array) override;
    void SetTotalWorldPotAmount(int64_t amount, bool callEventBadge) override;
    void SetMadeWallet(bool flag) override { mMadeWallet = flag; }
    void SetPVPModeEntryTimeLimit(int64_t limit, int32_t todaySyncErrorCount) override;
    void SetBannerData(const std::vector<BannerData>& banners) override { mArrayBannerData = banners; }
    // The first argument changes nothing.
    void SetIndicateBadgeData(bool bResetIndicatData, const IndicateBadgeData* data) override;
    void SetIndicateBadgeMail(bool flag) override;
    void SetIndicateBadgeDailyQuest(bool flag) override {
        mUserData.mIndicateBadgeData.mDailyQuestBadge = flag;
    }
    void SetIndicateBadgeAchievementQuest(bool flag) override {
        mUserData.mIndicateBadgeData.mAchievementQuestBadge = flag;
    }
    void SetRankTabData(RankTabData rankTabData) override;
    void SetRankPage(bool bCurrentSeason, int32_t selectPage, const std::vector<RankData>& list) override;
    // No list empties the mailbox.
    void SetMailList(const std::vector<Mail>* list) override;
    void RemoveMail(int64_t mailID) override;
    // The recorded match to replay, from its first action.
    void SetReplayGameData(const Duelframe::ReplayGameData& packet);
    void RaiseGoodsChange() override { mHost->RaiseGoodsChange(); }

    // --- queries ---
    int64_t GetUserKey() const { return mUserData.mInfo.mUserKey; }
    std::string GetUserName() const;
    const std::string& GetUserLoginID() const { return mUserData.mInfo.mLoginID; }
    int64_t GetGold() const { return mUserData.gold; }
    int64_t GetTotalWorldPotAmount() const { return mTotalWorldPotAmount; }
    // The first daily quest in key order; none when there is none.
    DailyQuestDatas::RecordPtr GetMainQuest() const;
    int32_t GetMailListCount() const override {
        return static_cast<int32_t>(mUserData.mMail.mMailList.size());
    }
    // The banners showing at the device's current UTC second, by priority, begin and name.
    std::vector<BannerData> GetSortBannerData() const;
    bool IsNeworkGame() const {
        return mCurrentPlayStageMode == StageModeType::PVP || mCurrentPlayStageMode == StageModeType::FRIEND;
    }
    bool IsReplayGame() const { return mCurrentPlayStageMode == StageModeType::REPLAY; }

    // --- the battle to start ---
    // A stage key without a stage row keeps the previous mode and index.
    void SetCurrentPlayStage(int32_t stageIndex);
    void ResetCurrentPlayStage();
    // The battle's view of the player state, refreshed from it on each call: with the replay record in a
    // replay only. It is the same object every time, so the two side records the battle driver writes
    // into it carry over to the next battle.
    std::shared_ptr<BattleUserState> GetBattleUserState();

    // --- arena season ---
    int32_t GetCurrentSeasonPlayCount() const;
    bool checkArenaUnRank() const;
    int32_t GetArenaPoint(bool bCheckUnRank) const;
    int32_t GetArenaRank(bool bCheckUnRank) const;
    ArenaSeasonStateType GetSeasonStateType() const;
    bool IsNickNameChangeFree() const override;

    // --- decks ---
    // Removes from every deck each serial that is not an owned card.
    void ReviseCardDeck();
    // The owned cards of the last chosen deck, in deck order.
    void GetLastSelectDeckCardList(std::vector<CardData>& list) const;
    int32_t GetLastSelectDeckCardCount() const;
    // True when the deck holds a card that cannot be played now: not owned, without a card row, or with a
    // limited time still ahead on the server clock.
    bool CheckDeckCardLimitedTime(int32_t deckKey) const;
    int32_t GetDeckCardTotalGrade(int32_t deckKey) const;

    // --- quests and badges ---
    bool CheckDailyQuestCompleteData() const override;
    bool CheckAchievementQuestCompleteData() const override;
    void InitHeadMenuDataRefreshInterval();
    void CheckSendPacketBadgeRefresh();

    // --- refreshes by time ---
    bool CheckInitDailyDataExpireTime() const;
    // True when the day's data had expired and were requested; responseCallback (may be empty) hears true
    // once the reply arrives, or false at once when nothing was sent.
    bool CheckSendPacketResetDailyData(std::function<void(bool)> responseCallback);
    bool CheckRankTabRefresh() const;
    void ResetRankTabRefresh() override { mRankTabData.mNextRankRefreshTime = 0; }
    bool CheckMyCardListRefresh() const;
    // Purchase counts dated before tomorrow's UTC date start again from 0.
    void PurchaseLimitInfoExpireRefrsh();

    // --- device memory of the player ---
    void LoadLocalLastStageData();
    void InitSettingLastStageData();
    // Only stage keys with a stage row are remembered.
    void SaveLocalLastStageData(int32_t stageIndex);
    // True once per UTC day.
    bool IsTodayFirstLogin();
    void SetPlayerFirstLogin(int64_t time);
    void AutoShowBoardUI();
    void SetLastPVPRoomID(int32_t roomid);
    // True when a PvP match was left unfinished; it is then forgotten and reported once the player closes
    // the dialog.
    bool IsCrashErrorPVPGame();

    UserData mUserData;
    StageModeType mCurrentPlayStageMode = StageModeType::PVE;
    int32_t mCurrentPlayStageIndex = 0;
    Duelframe::ReplayGameData mReplayGameData;
    UpgradeCardProbabilityDatas mUpgradeCardProbabilityData;
    RankTabData mRankTabData;
    PotTabData mPotTabData;
    // The owned-card grid's choices: the deck editor's, and the upgrade screen's.
    CardFilterData mCardDeckFilterData;
    CardFilterData mUpgradeFilterData;
    // Server seconds after which the list is fetched again; 0 = not fetched yet.
    int64_t mLastSendPacketTime_CardRefresh = 0;
    int64_t mLastSendPacketTime_BadgeRefresh = 0;
    int64_t mLastSendPacketTime_WolrdPotAmountRefresh = 0;
    QuickUI mDrawQuickWindowUI = QuickUI::None;
    int64_t mTotalWorldPotAmount = 0;
    bool mMadeWallet = false;
    int64_t mTodayDataSyncErrorCount = 0;
    int64_t mPVPModeEntryTimeLimit = 0;
    bool mFirstEnter = true;
    bool mLastAutoRetryUpgradeCard = false;
    std::optional<std::vector<BannerData>> mArrayBannerData;

private:
    std::unique_ptr<PlayerStateHost> mHost;
    // Holds the battle's two side records (mBattleMyUserCardData, mBattleOtherUserCardData).
    std::shared_ptr<BattleUserState> mBattleUserState = std::make_shared<BattleUserState>();
};
