#pragma once

#include <cstdint>
#include <string>

#include "foundation/GameCacheFile.h"
#include "net/AchievementQuestData.h"
#include "net/ArenaBattleLogData.h"
#include "net/ArenaData.h"
#include "net/CardData.h"
#include "net/CollectionData.h"
#include "net/CollectionQuestCompleteData.h"
#include "net/DailyQuestData.h"
#include "net/IndicateBadgeData.h"
#include "net/ProfileData.h"
#include "net/PurchaseApiData.h"
#include "net/UserCardDeckData.h"
#include "net/UserInfo.h"
#include "net/UserMail.h"
#include "tables/TableEnums.h"

// The signed-in player's records as the server answers fill them, with the ready, deck and shop screens'
// last choices. It is a cache-file record by type, but it lives in memory only: nothing reads or writes
// its file.
class UserData : public GameLogic::GameCacheFile {
public:
    static constexpr std::string_view kFileName = "vkuserData.json";

    UserInfo mInfo;
    int64_t gold = 0;
    int32_t clearTutorialStageIndex = 0;  // 0 = none
    int32_t clearPVEStageIndex = 0;
    ArenaData mArenaData;
    CardDatas mUserCards;
    UserCardDeckDatas mUserCardDeckDatas;
    CollectionDatas mCollectionData;
    CollectionQuestCompleteDatas mCollectionQuestCompleteData;
    UserMail mMail;
    DailyQuestDatas mDailyQuestDatas;
    AchievementQuestDatas mAchievementQuestDatas;
    ProfileDatas mProfileData;
    int64_t mLastShowArenaBattleLogUSN = 0;
    ArenaBattleLogDatas mArenaBattleLogDatas;
    IndicateBadgeData mIndicateBadgeData;
    PurchaseApiDatas mPurchaseApiData;
    StageModeType mLastSelectStageMode = StageModeType::Tutorial;
    int32_t mLastSelectStageIndex = 0;
    int32_t mLastSelectCardDeckKey = 0;
    std::string mLastFriendModePassword;
    int32_t mLastCardSN = 0;
    int32_t mLastShopPage = 1;

protected:
    std::string GetFileName() const override { return std::string(kFileName); }
};
