#pragma once

#include <cstdint>

#include "tables/GameTableManager.h"

// A player still playing the season's placement games counts as 0 points wherever a tier is shown for them.
namespace PlacementTier {

inline std::int32_t SeasonStartGames() {
    const auto& conf = GameTableManager::Instance().ContentsConf();
    return conf ? conf->seasonStartGames : 0;
}

// The tier row shown for a player of that point after that many games; null when no tier covers it.
inline const TierTable* TierOf(std::int32_t playCount, std::int32_t point) {
    return GameTableManager::Instance().FindCurrentTierByPoint(playCount < SeasonStartGames() ? 0 : point);
}

}  // namespace PlacementTier
