/*
 * Works out which points count for the player on the pot screens, matches them against a tier row
 * and lists the tier rows in index order.
 */
#include "screens/progression/PotTiers.h"

#include <algorithm>

#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

std::int32_t PotTiers::PlayerPoint(const PotTabData& pot) {
    return pot.completeMainMission ? pot.bestTierPoint : UserManager::Instance().GetArenaPoint(true);
}

bool PotTiers::IsPlayersTier(const TierTable& tier, std::int32_t point) {
    // With wpMin 100 and wpMax 200, point 199 matches and 200 does not. At point 0 a tier without
    // reward matches whatever its range, so more than one row can match.
    return (tier.wpMin <= point && point < tier.wpMax) || (point <= 0 && tier.dailyRewardRate <= 0);
}

std::vector<TierTable> PotTiers::RankedTiers(bool ascending) {
    std::vector<TierTable> tiers;
    if (!GameTableManager::IsInstance())
        return tiers;
    if (const Table<TierTable>* table = GameTableManager::Instance().FindTable<TierTable>()) {
        for (const auto& [key, row] : *table) {
            if (row.wpMax > 0)
                tiers.push_back(row);
        }
    }
    // The rows are copies, so sorting them leaves the table alone; rows with equal index keep the
    // table's order.
    std::stable_sort(tiers.begin(), tiers.end(), [ascending](const TierTable& a, const TierTable& b) {
        return ascending ? a.index < b.index : a.index > b.index;
    });
    return tiers;
}
