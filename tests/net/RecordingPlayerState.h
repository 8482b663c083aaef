/*
 * Holds the player state in public fields that a test can both seed and read. Each override that
 * changes the state first logs its own name in writes and then updates the fields; the const
 * queries log nothing and mostly answer from those same fields, so a seeded value steers the code
 * that asks. Some data is kept whole, some just as a size or as whether it was given. The event
 * counters go up until a test sets them back.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/CardData.h"
#include "net/PlayerStateWriter.h"
#include "net/UserCardDeckData.h"

// The player's state as the replies wrote it, with the order of the writes.
struct RecordingPlayerState final : PlayerStateWriter {
    int32_t nameChangeFreeCount = 1;

    // Method names in call order, without their arguments. Repeated calls give repeated entries.
    std::vector<std::string> writes;
    int64_t userKey = 0;
    std::string loginId;
    std::string name;
    int32_t nameCount = 0;
    int64_t gold = 0;
    int32_t pveStage = 0;
    int32_t tutorialStage = 0;
    std::vector<int32_t> tutorials;
    // Just the number of rows in the last list written; the rows themselves are not kept.
    std::size_t upgradePrices = 0;
    int64_t potAmount = 0;
    bool madeWallet = false;
    std::size_t banners = 0;
    std::size_t collections = 0;
    // After a refresh this is the length of the given list, after a single card write or delete
    // the size of ownedCards.Datas. A test that fills ownedCards by hand does not change it.
    std::size_t cards = 0;
    std::size_t decks = 0;
    std::size_t achievements = 0;
    std::size_t dailyQuests = 0;
    int64_t dailyExpireTime = 0;
    bool badgeSet = false;
    bool arenaSet = false;
    int goodsChanges = 0;
    int badgeEvents = 0;
    // The held sets, for the replies that add to them or look into them.
    CardDatas ownedCards;
    UserCardDeckDatas deckSet;
    std::vector<int64_t> collectedIndices;
    std::vector<PurchaseApiData> purchases;
    std::vector<Mail> mails;
    bool mailBadge = false;
    // Set by a test to choose what CheckDailyQuestCompleteData answers; no write changes it.
    bool dailyQuestReady = false;
    PotTabData pot;
    RankTabData rank;
    int64_t rankRefreshResets = 0;
    std::vector<int32_t> claimedCollections;

    void SetUserkey(int64_t value) override {
        Note("SetUserkey");
        userKey = value;
    }
    void SetUserLoginID(const std::string& value) override {
        Note("SetUserLoginID");
        loginId = value;
    }
    void SetUserName(const std::string& value) override {
        Note("SetUserName");
        name = value;
    }
    void SetUserNameCount(int32_t value) override {
        Note("SetUserNameCount");
        nameCount = value;
    }
    void SetGold(int64_t value) override {
        Note("SetGold");
        gold = value;
    }
    void SetPVEStageIndex(int32_t value) override {
        Note("SetPVEStageIndex");
        pveStage = value;
    }
    void SetTutorialStageIndex(int32_t value) override {
        Note("SetTutorialStageIndex");
        tutorialStage = value;
    }
    void SetTutorialCompleteData(const std::vector<int32_t>& value) override {
        Note("SetTutorialCompleteData");
        tutorials = value;
    }
    void SetUpgradeCardProbabilityData(const std::vector<UpgradeCardProbabilityData>& value) override {
        Note("SetUpgradeCardProbabilityData");
        upgradePrices = value.size();
    }
    void SetShopBuyPurchaseData(const std::vector<PurchaseApiData>& value) override {
        Note("SetShopBuyPurchaseData");
        purchases = value;
    }
    void SetTotalWorldPotAmount(int64_t value, bool callEventBadge) override {
        Note("SetTotalWorldPotAmount");
        potAmount = value;
        // Counts an event only when the caller asks for one; the amount is stored either way.
        badgeEvents += callEventBadge ? 1 : 0;
    }
    void SetMadeWallet(bool value) override {
        Note("SetMadeWallet");
        madeWallet = value;
    }
    // Leaves just its name in the log. The time limit and the count are not kept.
    void SetPVPModeEntryTimeLimit(int64_t, int32_t) override { Note("SetPVPModeEntryTimeLimit"); }
    void SetBannerData(const std::vector<BannerData>& value) override {
        Note("SetBannerData");
        banners = value.size();
    }
    void SetLoginUserCardCollectionData(const std::vector<CollectionData>& value,
                                        const std::vector<CollectionQuestCompleteData>&) override {
        // The list of completed collection quests is ignored here, so claimedCollections grows
        // through SetCollectionQuestCompleteData alone.
        Note("SetLoginUserCardCollectionData");
        collections = value.size();
    }
    // Like the player state: a list not given leaves its count.
    void SetRefreshCardData(const std::vector<WebCardData>* cardList,
                            const std::vector<UserCardDeckData>* deckList,
                            const std::vector<CollectionData>* collectionList) override {
        Note("SetRefreshCardData");
        // Null means no change, while an empty list that is given clears the cards. The old set is
        // emptied first, so the list replaces it and is not merged into it.
        if (cardList) {
            ownedCards.DeleteAll();
            for (const WebCardData& card : *cardList) {
                ownedCards.SetData(&card);
            }
        }
        CountWhenGiven(cardList, cards);
        ReplaceDecks(deckList);
        CountWhenGiven(collectionList, collections);
    }
    void SetAchievementQuestData(const std::vector<AchievementQuestData>& value) override {
        Note("SetAchievementQuestData");
        achievements = value.size();
    }
    void SetDailyQuestData(int64_t expireTime, int32_t, int32_t,
                           const std::vector<WebDailyQuestData>& value) override {
        Note("SetDailyQuestData");
        dailyExpireTime = expireTime;
        dailyQuests = value.size();
    }
    void SetIndicateBadgeData(bool, const IndicateBadgeData* value) override {
        Note("SetIndicateBadgeData");
        // Null counts as an event as well: it leaves badgeSet false and still adds 1 to
        // badgeEvents.
        badgeSet = value != nullptr;
        ++badgeEvents;
    }
    void SetArenaData(const WebArenaData* value) override {
        Note("SetArenaData");
        // Follows the last call, so a null after real data turns the flag back to false.
        arenaSet = value != nullptr;
    }
    bool HasCardData(int64_t cardSN) const override { return ownedCards.GetData(cardSN) != nullptr; }
    void SetCardData(const WebCardData& card) override {
        Note("SetCardData");
        ownedCards.SetData(&card);
        // Taken from the set and not counted up, because the card may replace one that is already
        // held.
        cards = ownedCards.Datas.size();
    }
    void DeleteCardData(int64_t cardSN) override {
        Note("DeleteCardData");
        ownedCards.DeleteData(cardSN);
        // Read again from the set, so deleting a card that is not held cannot push the count below
        // the real size.
        cards = ownedCards.Datas.size();
    }
    void SetCardLockData(int64_t cardSN, bool cardLock) override {
        Note("SetCardLockData");
        ownedCards.SetCardLockData(cardSN, cardLock);
    }
    void SetCardDeckData(const UserCardDeckData& deck) override {
        Note("SetCardDeckData");
        deckSet.SetData(deck);
        decks = deckSet.Datas.size();
    }
    void SetRefreshCardDeckData(const std::vector<UserCardDeckData>* deckList) override {
        Note("SetRefreshCardDeckData");
        ReplaceDecks(deckList);
    }
    void AddCollectionData(int64_t cardIndex) override {
        Note("AddCollectionData");
        // Keeps repeats and leaves the collections count alone, which changes only when a whole
        // list is written.
        collectedIndices.push_back(cardIndex);
    }
    void SetCollectionQuestCompleteData(const CollectionQuestCompleteData& value) override {
        Note("SetCollectionQuestCompleteData");
        claimedCollections.push_back(value.mCollectionIndex);
    }
    void AddGold(int64_t value) override {
        Note("AddGold");
        // Adds to the balance where SetGold replaces it: with 100 held, AddGold(50) gives 150 and
        // SetGold(50) gives 50.
        gold += value;
    }
    void SetDailyQuestCompleteData(const WebDailyQuestData&) override { Note("SetDailyQuestCompleteData"); }
    void SetAchievementQuestCompleteData(const AchievementQuestData&) override {
        Note("SetAchievementQuestCompleteData");
    }
    bool CheckDailyQuestCompleteData() const override { return dailyQuestReady; }
    // Fixed at false, unlike the daily check, so code that asks finds no finished achievement
    // quest.
    bool CheckAchievementQuestCompleteData() const override { return false; }
    void SetIndicateBadgeDailyQuest(bool) override { Note("SetIndicateBadgeDailyQuest"); }
    void SetIndicateBadgeAchievementQuest(bool) override { Note("SetIndicateBadgeAchievementQuest"); }
    void SetProfileData(const ProfileData&, const ProfileData&, const ProfileData&) override {
        Note("SetProfileData");
    }
    void SetPotTabData(const PotTabData& value) override {
        Note("SetPotTabData");
        pot = value;
    }
    void SetRankTabData(RankTabData value) override {
        Note("SetRankTabData");
        rank = std::move(value);
    }
    void SetRankPage(bool bCurrentSeason, int32_t selectPage, const std::vector<RankData>& list) override {
        Note("SetRankPage");
        // The flag picks list, own rank and page number together, so a page of one season cannot
        // touch the fields of the other.
        auto& ranks = bCurrentSeason ? rank.mlRankData : rank.mlPrevSeasonRankData;
        auto& own = bCurrentSeason ? rank.mMyRankData : rank.mPrevSeasonMyRankData;
        (bCurrentSeason ? rank.mCurrentSeasonRankPage : rank.mPrevSeasonRankPage) = selectPage;
        ranks = list;
        for (const RankData& entry : list) {
            // The player's own rank changes only when the page holds the player. With userKey 7, a
            // page of user 5 at rank 1 and user 7 at rank 2 sets it to 2; a page without user 7
            // keeps the earlier rank.
            if (entry.mUserKey == userKey) {
                own.mRank = entry.mRank;
            }
        }
    }
    void ResetRankTabRefresh() override {
        Note("ResetRankTabRefresh");
        ++rankRefreshResets;
    }
    void SetMailList(const std::vector<Mail>* list) override {
        Note("SetMailList");
        // Here null empties the list, unlike the card and deck refreshes, where null keeps what is
        // held.
        mails = list ? *list : std::vector<Mail>{};
    }
    void RemoveMail(int64_t mailID) override {
        Note("RemoveMail");
        // An unknown id removes nothing, but the call is still logged.
        std::erase_if(mails, [mailID](const Mail& mail) { return mail.id == mailID; });
    }
    int32_t GetMailListCount() const override { return static_cast<int32_t>(mails.size()); }
    void SetIndicateBadgeMail(bool flag) override {
        Note("SetIndicateBadgeMail");
        mailBadge = flag;
        // Counted for a cleared badge too, since the event tells of the write and not of the
        // flag's value.
        ++badgeEvents;
    }

    // With the default limit of 1, a nameCount of 0 is still free and a nameCount of 1 is not.
    bool IsNickNameChangeFree() const override { return nameCount < nameChangeFreeCount; }
    void RaiseGoodsChange() override {
        Note("RaiseGoodsChange");
        ++goodsChanges;
    }

private:
    void Note(const char* write) { writes.emplace_back(write); }
    // Shared by both refresh calls, so they treat the deck list alike: null keeps the decks, and a
    // given list replaces them all, even when it is empty.
    void ReplaceDecks(const std::vector<UserCardDeckData>* deckList) {
        if (deckList) {
            deckSet.DeleteAll();
            for (const UserCardDeckData& deck : *deckList) {
                deckSet.SetData(deck);
            }
            decks = deckList->size();
        }
    }
    // Keeps the old count on null, so a refresh that brings only some of the lists leaves the
    // other counts as they were.
    template <class T>
    static void CountWhenGiven(const std::vector<T>* list, std::size_t& count) {
        if (list) {
            count = list->size();
        }
    }
};
