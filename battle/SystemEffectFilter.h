#pragma once

#include <cstdint>
#include <vector>

#include "battle/RuntimeCard.h"
#include "tables/CardFilterTable.h"
#include "tables/SystemEffectData.h"

class BoardUnitBase;
class RandomSyncReader;

// The card filters of the effect records: which cards or units an effect picks and in what order. Unsorted
// picks are placed at positions read from the shared random-sync table, so every peer and every replay
// keeps the same items in the same order.
class SystemEffectFilter {
public:
    // Up to getCount cards (all when getCount is 0 or less) that pass the record's filter.
    static std::vector<RuntimeCardPtr> GetFilterCardList(const SystemEffectData& data,
                                                         const std::vector<RuntimeCardPtr>& lFilterTarget,
                                                         std::int32_t getCount,
                                                         const RandomSyncReader& random);
    // As above over board units, by their cards; without a filter index every unit, uncut.
    static std::vector<BoardUnitBase*> GetFilterUnitList(const SystemEffectData& data,
                                                         const std::vector<BoardUnitBase*>& lFilterTarget,
                                                         std::int32_t getCount,
                                                         const RandomSyncReader& random);

    // True without a filter row.
    static bool CheckFilter(const RuntimeCard& sCheckCard, const SystemEffectData& data);
    // Every card passes a missing row.
    static bool CheckFilter(const RuntimeCard& sCheckCard, const CardFilterTable* row);
    static std::int32_t GetFilterTypeValue(const RuntimeCard& card, CardFilterType type);

    // Filter sorts: lowest first when the row says lowest, highest first otherwise. Stable, so equal keys
    // keep the order in which the filter placed them.
    static bool IsSorted(const CardFilterTable& row);
    static bool SortsBefore(const CardFilterTable& row, std::int32_t left, std::int32_t right);
};
