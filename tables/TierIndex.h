#pragma once

#include "tables/OrderedMap.h"
#include "tables/RankRewardTable.h"
#include "tables/Table.h"
#include "tables/TierTable.h"

#include <cstdint>
#include <optional>
#include <vector>

// Tiers by arena point and the season rank rewards by season.
class TierIndex {
public:
    void RebuildRankRewards(const Table<RankRewardTable>* table);  // RankRewardTableWrapping

    const std::vector<RankRewardTable>* GetSeasonRewardList(std::int32_t seasonId) const;
    std::optional<RankRewardTable> GetSeasonRewardByRanking(std::int32_t seasonId,
                                                            std::int32_t ranking) const;

    // Bounds are inclusive for the current tier; the next tier is taken from the tier whose upper
    // bound is exclusive.
    static std::optional<TierTable> GetCurrentTierTableByPoint(const Table<TierTable>* tiers,
                                                               std::int32_t arenaPoint);
    // The stored row of the current tier, null when none holds the point.
    static const TierTable* FindCurrentTier(const Table<TierTable>* tiers, std::int32_t arenaPoint);
    static std::optional<TierTable> GetNextTierTable(const Table<TierTable>* tiers, std::int32_t arenaPoint);
    static std::int32_t GetHighTierIndex(const Table<TierTable>* tiers);
    static float GetTierLevelUpPercentGauge(const Table<TierTable>* tiers, std::int32_t arenaPoint);

private:
    OrderedMap<std::int32_t, std::vector<RankRewardTable>> mRankRewardTable;
};
