#pragma once

#include "tables/OrderedMap.h"
#include "tables/Table.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Rows of a weighted random table grouped by `randomGroupKey`, with each group's weight total.
// Only rows with a probability of 1 or more take part. Draws use the engine's generator: they make
// cards on the client and never touch a battle.
template <class Row>
class WeightedRandomGroups {
public:
    // Draws a uniform integer in [0, maxExclusive). Totals are 64-bit: a group's weights may add up past
    // the 32-bit range.
    using RandomRange = std::function<std::int64_t(std::int64_t maxExclusive)>;

    // Rebuilds the groups in store order. The totals are cleared with the lists, so loading the
    // tables again does not add every weight twice.
    void Rebuild(const Table<Row>* table) {
        mGroups.Clear();
        mTotals.Clear();
        if (table == nullptr)
            return;
        for (const auto& [key, row] : *table) {
            if (row.probability < 1)
                continue;
            mGroups.GetOrAdd(row.randomGroupKey).push_back(row);
            mTotals.GetOrAdd(row.randomGroupKey) += row.probability;
        }
    }

    // A new list of the group's rows with a weight, or none when no group has that key.
    std::optional<std::vector<Row>> AvailableItems(std::int32_t group) const {
        const std::vector<Row>* rows = mGroups.Find(group);
        if (rows == nullptr)
            return std::nullopt;
        std::vector<Row> available;
        for (const Row& row : *rows) {
            if (row.probability != 0)
                available.push_back(row);
        }
        return available;
    }

    std::int64_t StoredTotal(std::int32_t group) const {
        const std::int64_t* total = mTotals.Find(group);
        return total ? *total : 0;
    }

    std::optional<Row> Draw(std::int32_t group, const RandomRange& random) const {
        const auto available = AvailableItems(group);
        if (!available || available->empty())
            return std::nullopt;
        std::int64_t total = StoredTotal(group);
        if (total == 0) {
            for (const Row& row : *available)
                total += row.probability;
        }
        const std::int64_t r = total > 0 ? random(total) : 0;
        return Pick(*available, r);
    }

    // The first row for which r falls below the running weight sum; the first row when none does.
    static Row Pick(const std::vector<Row>& available, std::int64_t r) {
        std::int64_t running = 0;
        for (const Row& row : available) {
            running += row.probability;
            if (r < running)
                return row;
        }
        return available.front();
    }

    const OrderedMap<std::int32_t, std::vector<Row>>& Groups() const { return mGroups; }

private:
    OrderedMap<std::int32_t, std::vector<Row>> mGroups;
    OrderedMap<std::int32_t, std::int64_t> mTotals;
};
