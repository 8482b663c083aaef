#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/PlayerStateWriter.h"

// The player's state as the replies wrote it, with the order of the writes.
struct RecordingPlayerState final : PlayerStateWriter {
    int32_t nameChangeFreeCount = 1;

    std::vector<std::string> writes;
    int64_t userKey = 0;
    std::string loginId;
    std::string name;
    int32_t nameCount = 0;
    int64_t gold = 0;
    int32_t pveStage = 0;
    int32_t tutorialStage = 0;
    std::vector<int32_t> tutorials;
    std::size_t upgradePrices = 0;
    int64_t potAmount = 0;
    bool madeWallet = false;
    std::size_t banners = 0;
    std::size_t collections = 0;
    std::size_t cards = 0;
    std::size_t decks = 0;
    std::size_t achievements = 0;
    std::size_t dailyQuests = 0;
    int64_t dailyExpireTime = 0;
    bool badgeSet = false;
    bool arenaSet = false;
    int goodsChanges = 0;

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
    void SetShopBuyPurchaseData(const std::vector<PurchaseApiData>&) override {
        Note("SetShopBuyPurchaseData");
    }
    void SetTotalWorldPotAmount(int64_t value, bool) override {
        Note("SetTotalWorldPotAmount");
        potAmount = value;
    }
    void SetMadeWallet(bool value) override {
        Note("SetMadeWallet");
        madeWallet = value;
    }
    void SetPVPModeEntryTimeLimit(int64_t, int32_t) override { Note("SetPVPModeEntryTimeLimit"); }
    void SetBannerData(const std::vector<BannerData>& value) override {
        Note("SetBannerData");
        banners = value.size();
    }
    void SetLoginUserCardCollectionData(const std::vector<CollectionData>& value,
                                        const std::vector<CollectionQuestCompleteData>&) override {
        Note("SetLoginUserCardCollectionData");
        collections = value.size();
    }
    // Like the player state: a list not given leaves its count.
    void SetRefreshCardData(const std::vector<WebCardData>* cardList,
                            const std::vector<UserCardDeckData>* deckList,
                            const std::vector<CollectionData>* collectionList) override {
        Note("SetRefreshCardData");
        CountWhenGiven(cardList, cards);
        CountWhenGiven(deckList, decks);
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
        badgeSet = value != nullptr;
    }
    void SetArenaData(const WebArenaData* value) override {
        Note("SetArenaData");
        arenaSet = value != nullptr;
    }
    bool IsNickNameChangeFree() const override { return nameCount < nameChangeFreeCount; }
    void RaiseGoodsChange() override {
        Note("RaiseGoodsChange");
        ++goodsChanges;
    }

private:
    void Note(const char* write) { writes.emplace_back(write); }
    template <class T>
    static void CountWhenGiven(const std::vector<T>* list, std::size_t& count) {
        if (list) {
            count = list->size();
        }
    }
};
