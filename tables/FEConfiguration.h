/*
 * Holds the client settings as one record with a member per keyword. A keyword without a row
 * leaves its member at the initial value, 0 or an empty string, so readers have to treat that as
 * "not set".
 */
#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>

// Client settings, from the keyword/value file "config_FE.csv" (times in seconds unless said).
struct FEConfiguration {
    std::int32_t comIndicator = 0;
    // GameTableManager uses a positive value up to a ceiling of 10 and falls back to 8 for zero or
    // less.
    std::int32_t platformTimeOut = 0;
    std::int32_t loadingTipMax = 0;
    // Used when positive and no override is set in GameTableManager; otherwise the fallback there
    // is 5.
    std::int32_t webRequestTimeOut = 0;
    std::int32_t reWebRequestTimeOut = 0;
    std::int32_t deckSlotMax = 0;
    std::int32_t deckSlotInit = 0;
    std::int32_t deckSlotAddCost = 0;
    std::int32_t randomStatId = 0;
    std::int32_t upgradeSlotMax = 0;
    std::int32_t upgradeSlotInit = 0;
    std::int32_t upgradeShopId = 0;
    std::int32_t upgradeTime = 0;
    std::int32_t nameChangeFreeCount = 0;
    std::int32_t nameChangeCost = 0;
    std::int32_t gameLoadingMinTime = 0;
    std::int32_t rankRefreshTime = 0;
    std::int32_t seasonStartGames = 0;
    std::string mainURL;
    std::string cbtRewardURL;
    std::string termsURL;
    std::string customerURL;
    std::string cardCompoundURL;
    std::string cardRecycleURL;
    std::int32_t seasonRewardMailIndex = 0;
    std::int32_t highlightTimeToSeasonClose = 0;
    std::int32_t seasonRewanoticeTimeToSeasonClose = 0;
    std::string discordURL;
    std::string twitterURL;
    std::string mediumURL;
    std::int32_t missionRewardMailIndex = 0;
    std::string customSeasonName;
    std::int64_t potRefreshInterval = 0;
    std::int64_t reddotRefreshInterval = 0;

    static const RowFields<FEConfiguration>& Fields();
};
