#pragma once

#include <cstdint>
#include <vector>

#include "net/PotTabData.h"
#include "tables/TierTable.h"

// Which tier is the player's on the reward pot screens, and the tiers they list.
class PotTiers {
public:
    // The best point once the main mission is done, else the arena point (0 while still unranked).
    static std::int32_t PlayerPoint(const PotTabData& pot);
    // A tier covers wpMin <= point < wpMax; an unranked player (point 0 or less) belongs to a tier
    // without reward.
    static bool IsPlayersTier(const TierTable& tier, std::int32_t point);
    // The tier rows that cover any point (wpMax above 0), by index.
    static std::vector<TierTable> RankedTiers(bool ascending);
};
