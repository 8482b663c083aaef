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
#include "net/PurchaseApiData.h"
#include "net/UpgradeCardProbabilityData.h"
#include "net/UserCardDeckData.h"

// Where the replies of the account, user and card requests write the player's state; the player state (and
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

    virtual void SetAchievementQuestData(const std::vector<AchievementQuestData>& datas) = 0;
    virtual void SetDailyQuestData(int64_t expireTime, int32_t bestTierPoint, int32_t myTotalPower,
                                   const std::vector<WebDailyQuestData>& datas) = 0;
    // Raises the badge event.
    virtual void SetIndicateBadgeData(bool resetIndicateData, const IndicateBadgeData* data) = 0;
    virtual void SetArenaData(const WebArenaData* data) = 0;

    // True while the stored nickname change count is below the free count.
    virtual bool IsNickNameChangeFree() const = 0;
    // The goods shown in the top menu must be redrawn.
    virtual void RaiseGoodsChange() = 0;
};
