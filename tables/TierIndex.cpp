/*
 * Answers questions about season rewards and arena tiers. Rewards are grouped by season in a
 * stored map, which RebuildRankRewards must fill before the season lookups find anything. The tier
 * methods keep no state and scan the table passed to them, where the first matching row in table
 * order wins. The level gauge combines the current tier and the next one.
 */
#include "tables/TierIndex.h"

// The old groups go first, so a null table leaves no rewards behind.
void TierIndex::RebuildRankRewards(const Table<RankRewardTable>* table) {
    mRankRewardTable.Clear();
    if (table == nullptr)
        return;
    // GetOrAdd starts a season's list at its first reward; later rewards are appended, so each
    // list keeps the table order that the ranking search relies on.
    for (const auto& [key, reward] : *table)
        mRankRewardTable.GetOrAdd(reward.season).push_back(reward);
}

// Null means the season has no rewards. The list belongs to this index, so do not keep the pointer
// across a RebuildRankRewards call, which clears the map.
const std::vector<RankRewardTable>* TierIndex::GetSeasonRewardList(std::int32_t seasonId) const {
    return mRankRewardTable.Find(seasonId);
}

std::optional<RankRewardTable> TierIndex::GetSeasonRewardByRanking(std::int32_t seasonId,
                                                                   std::int32_t ranking) const {
    const auto* rewards = GetSeasonRewardList(seasonId);
    if (rewards == nullptr)
        return std::nullopt;
    for (const RankRewardTable& reward : *rewards) {
        // Both ends belong to the band: with rankMin 2 and rankMax 10, ranks 2 and 10 both match
        // and 11 does not. Where bands overlap, the earlier row wins.
        if (reward.rankMin <= ranking && ranking <= reward.rankMax)
            return reward;
    }
    return std::nullopt;
}

// Returns a copy, which stays usable after the table is reloaded, unlike the pointer from
// FindCurrentTier.
std::optional<TierTable> TierIndex::GetCurrentTierTableByPoint(const Table<TierTable>* tiers,
                                                               std::int32_t arenaPoint) {
    const TierTable* tier = FindCurrentTier(tiers, arenaPoint);
    return tier ? std::optional<TierTable>(*tier) : std::nullopt;
}

// The pointer leads into the caller's table and is valid only as long as that row is. Null stands
// for a missing table as well as for points outside every band.
const TierTable* TierIndex::FindCurrentTier(const Table<TierTable>* tiers, std::int32_t arenaPoint) {
    if (tiers == nullptr)
        return nullptr;
    for (const auto& [key, tier] : *tiers) {
        if (tier.wpMin <= arenaPoint && arenaPoint <= tier.wpMax)
            return &tier;
    }
    return nullptr;
}

std::optional<TierTable> TierIndex::GetNextTierTable(const Table<TierTable>* tiers, std::int32_t arenaPoint) {
    if (tiers == nullptr)
        return std::nullopt;
    for (const auto& [key, tier] : *tiers) {
        // The upper end is excluded here, while FindCurrentTier includes it. With bands 0 to 99
        // and 100 to 199, 99 points still have a current tier but no next tier, which the gauge
        // shows as full.
        if (tier.wpMin <= arenaPoint && arenaPoint < tier.wpMax) {
            // nextTier is looked up as a table key; a tier that names no existing row, as a top
            // tier may, gives none.
            const TierTable* next = tiers->Find(tier.nextTier);
            return next ? std::optional<TierTable>(*next) : std::nullopt;
        }
    }
    return std::nullopt;
}

// Picks the tier with the largest dailyRewardRate, not the one with the highest points.
std::int32_t TierIndex::GetHighTierIndex(const Table<TierTable>* tiers) {
    if (tiers == nullptr)
        return 0;
    std::int32_t bestRate = 0;
    std::int32_t bestIndex = 0;
    for (const auto& [key, tier] : *tiers) {
        // The strict comparison keeps the earliest row on a tie, and the start value of 0 means
        // that rates of 0 or less are never chosen; if no rate is positive, the result is 0.
        if (tier.dailyRewardRate > bestRate) {
            bestRate = tier.dailyRewardRate;
            bestIndex = tier.index;
        }
    }
    return bestIndex;
}

// The result is a fraction, not a value out of 100: with the current tier starting at 100 and the
// next at 200, 150 points give 50 / 100 = 0.5.
float TierIndex::GetTierLevelUpPercentGauge(const Table<TierTable>* tiers, std::int32_t arenaPoint) {
    // Players without points get an empty gauge before any table is read, even if a tier band
    // begins at 0 or below.
    if (arenaPoint < 1)
        return 0.0f;
    const auto current = GetCurrentTierTableByPoint(tiers, arenaPoint);
    if (!current)
        return 0.0f;
    const auto next = GetNextTierTable(tiers, arenaPoint);
    // With no tier left to climb to, or points exactly at the band's end, the gauge is full rather
    // than empty.
    if (current->nextTier < 1 || !next)
        return 1.0f;
    // Table values may sit anywhere in the 32-bit range, so the differences are taken in 64 bits.
    const std::int64_t span = std::int64_t{next->wpMin} - current->wpMin;
    // Two tiers that start at the same points would otherwise lead to a division by zero.
    if (span == 0)
        return 0.0f;
    return static_cast<float>(std::int64_t{arenaPoint} - current->wpMin) / static_cast<float>(span);
}
