#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/AchievementQuestData.h"
#include "net/ArenaData.h"
#include "net/BannerData.h"
#include "net/CardData.h"
#include "net/CollectionData.h"
#include "net/CollectionQuestCompleteData.h"
#include "net/DailyQuestData.h"
#include "net/IndicateBadgeData.h"
#include "net/Mail.h"
#include "net/PotTabData.h"
#include "net/ProfileData.h"
#include "net/PurchaseApiData.h"
#include "net/RankData.h"
#include "net/RankTabData.h"
#include "net/UpgradeCardProbabilityData.h"
#include "net/UserCardDeckData.h"

// Where the replies of the lobby requests write the player's state; the player state (and
// its tutorial progress) answers for it, under the same operation names.
class PlayerStateWriter {
public:
    virtual ~PlayerStateWriter() = default;

    virtual void SetUserkey(int64_t userKey) = 0;
    virtual void SetUserLoginID(const std::string& id) = 0;
    virtual void SetUserName(const std::string& name) = 0;
    virtual void SetUserNameCount(int32_t nameCnt) = 0;
    virtual void SetGold(int64_t gold) = 0;
    virtual void SetPVEStageIndex(int32_t index) = 0;
    virtual void SetTutorialStageIndex(int32_t index) = 0;
    // The tutorial progress's completed steps become these.
    virtual void SetTutorialCompleteData(const std::vector<int32_t>& tutorials) = 0;
    virtual void SetUpgradeCardProbabilityData(const std::vector<UpgradeCardProbabilityData>& datas) = 0;
    virtual void SetShopBuyPurchaseData(const std::vector<PurchaseApiData>& datas) = 0;
    virtual void SetTotalWorldPotAmount(int64_t amount, bool callEventBadge) = 0;
    virtual void SetMadeWallet(bool madeWallet) = 0;
    virtual void SetPVPModeEntryTimeLimit(int64_t pvpModeEntryTimeLimit, int32_t todaySyncErrorCount) = 0;
    virtual void SetBannerData(const std::vector<BannerData>& banners) = 0;
    virtual void SetLoginUserCardCollectionData(
        const std::vector<CollectionData>& collections,
        const std::vector<CollectionQuestCompleteData>& completes) = 0;
    // Each list given replaces the player's whole set; a list not given leaves its set as it is.
    virtual void SetRefreshCardData(const std::vector<WebCardData>* cards,
                                    const std::vector<UserCardDeckData>* decks,
                                    const std::vector<CollectionData>* collectionDatas) = 0;

    // The owned cards by serial: a card given is added or replaces the card of its serial.
    virtual bool HasCardData(int64_t cardSN) const = 0;
    virtual void SetCardData(const WebCardData& card) = 0;
    virtual void DeleteCardData(int64_t cardSN) = 0;
    // Nothing when no card of that serial is owned.
    virtual void SetCardLockData(int64_t cardSN, bool cardLock) = 0;
    // A deck given is added or replaces the deck of its key; a list given replaces every deck.
    virtual void SetCardDeckData(const UserCardDeckData& deck) = 0;
    virtual void SetRefreshCardDeckData(const std::vector<UserCardDeckData>* decks) = 0;
    virtual void AddCollectionData(int64_t cardIndex) = 0;
    virtual void SetCollectionQuestCompleteData(const CollectionQuestCompleteData& data) = 0;
    // Adds to the gold, never below 0.
    virtual void AddGold(int64_t addGold) = 0;

    virtual void SetAchievementQuestData(const std::vector<AchievementQuestData>& datas) = 0;
    virtual void SetDailyQuestData(int64_t expireTime, int32_t bestTierPoint, int32_t myTotalPower,
                                   const std::vector<WebDailyQuestData>& datas) = 0;
    // Raises the badge event.
    virtual void SetIndicateBadgeData(bool resetIndicateData, const IndicateBadgeData* data) = 0;
    virtual void SetArenaData(const WebArenaData* data) = 0;
    virtual void SetDailyQuestCompleteData(const WebDailyQuestData& data) = 0;
    virtual void SetAchievementQuestCompleteData(const AchievementQuestData& data) = 0;
    // Whether another quest reward is ready to claim.
    virtual bool CheckDailyQuestCompleteData() const = 0;
    virtual bool CheckAchievementQuestCompleteData() const = 0;
    virtual void SetIndicateBadgeDailyQuest(bool flag) = 0;
    virtual void SetIndicateBadgeAchievementQuest(bool flag) = 0;
    virtual void SetProfileData(const ProfileData& current, const ProfileData& previous,
                                const ProfileData& all) = 0;
    virtual void SetPotTabData(const PotTabData& data) = 0;
    // The rank record becomes this one, on the first page of both seasons.
    virtual void SetRankTabData(RankTabData rankTabData) = 0;
    // The season's page is replaced; the player's own entry on it gives that season's own rank.
    virtual void SetRankPage(bool bCurrentSeason, int32_t selectPage, const std::vector<RankData>& list) = 0;
    // The next rank visit reads the rank tab again.
    virtual void ResetRankTabRefresh() = 0;

    // The mailbox: none empties it.
    virtual void SetMailList(const std::vector<Mail>* list) = 0;
    virtual void RemoveMail(int64_t mailID) = 0;
    virtual int32_t GetMailListCount() const = 0;
    // Raises the badge event.
    virtual void SetIndicateBadgeMail(bool flag) = 0;

    // True while the stored nickname change count is below the free count.
    virtual bool IsNickNameChangeFree() const = 0;
    // The goods shown in the top menu must be redrawn.
    virtual void RaiseGoodsChange() = 0;
};
