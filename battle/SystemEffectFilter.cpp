/*
 * Picks cards or board units for an effect by the filter row its record names. Both public list
 * functions feed one template, which tests each item with CheckFilter, places it, sorts if the row
 * asks for it and cuts the list last. Unsorted items get their places from the random-sync table,
 * so the result depends on the seed type and on the order of the input, and callers must pass the
 * same order on all peers. Without a row, everything passes in input order.
 */
#include "battle/SystemEffectFilter.h"

#include <algorithm>

#include "battle/BattleRuleTables.h"
#include "battle/BoardUnitBase.h"
#include "battle/RandomSyncReader.h"

namespace {

// CardOf leads from an item to its card, or to null, which lets cards and units share the code. An
// item without a card is dropped when there is a row.
template <class Item, class CardOf>
std::vector<Item> Filter(const SystemEffectData& data, const std::vector<Item>& input, std::int32_t getCount,
                         const RandomSyncReader& random, CardOf cardOf) {
    const CardFilterTable* row = BattleRuleTables::FindCardFilter(data.nFilterIndex);
    std::vector<Item> result;
    if (!row) {
        result = input;
    } else {
        const bool sorted = SystemEffectFilter::IsSorted(*row);
        for (std::size_t i = 0; i < input.size(); ++i) {
            const RuntimeCard* card = cardOf(input[i]);
            if (!card || !SystemEffectFilter::CheckFilter(*card, row)) {
                continue;
            }
            std::size_t position = 0;
            if (!sorted && !result.empty()) {
                // The seed offset is the input index, counted over rejected items too. The double
                // remainder keeps negative values in range: -4 with length 3 gives -1, then 2. The
                // place is always before an existing item, never at the end.
                const std::int32_t value =
                    random.GetRandomSeedValue(data.eRandomSeedType, static_cast<std::int32_t>(i), 0);
                const auto length = static_cast<std::int32_t>(result.size());
                position = static_cast<std::size_t>(((value % length) + length) % length);
            }
            result.insert(result.begin() + static_cast<std::ptrdiff_t>(position), input[i]);
        }
        if (sorted) {
            // Items to be sorted were each inserted at the front, so equal keys come out in
            // reverse input order.
            std::stable_sort(result.begin(), result.end(), [&](const Item& left, const Item& right) {
                return SystemEffectFilter::SortsBefore(
                    *row, SystemEffectFilter::GetFilterTypeValue(*cardOf(left), row->sortType),
                    SystemEffectFilter::GetFilterTypeValue(*cardOf(right), row->sortType));
            });
        }
    }
    // Cutting last means a sorted row keeps the best matches, not the first ones met.
    if (getCount > 0 && static_cast<std::size_t>(getCount) < result.size()) {
        result.resize(static_cast<std::size_t>(getCount));
    }
    return result;
}

}  // namespace

std::vector<RuntimeCardPtr> SystemEffectFilter::GetFilterCardList(
    const SystemEffectData& data, const std::vector<RuntimeCardPtr>& lFilterTarget, std::int32_t getCount,
    const RandomSyncReader& random) {
    return Filter(data, lFilterTarget, getCount, random,
                  [](const RuntimeCardPtr& card) { return card.get(); });
}

std::vector<BoardUnitBase*> SystemEffectFilter::GetFilterUnitList(
    const SystemEffectData& data, const std::vector<BoardUnitBase*>& lFilterTarget, std::int32_t getCount,
    const RandomSyncReader& random) {
    // An index above 0 whose row is missing goes on to Filter and is still cut to getCount.
    if (data.nFilterIndex <= 0) {
        return lFilterTarget;
    }
    return Filter(data, lFilterTarget, getCount, random, [](const BoardUnitBase* unit) -> const RuntimeCard* {
        return unit ? unit->runtimeCard.get() : nullptr;
    });
}

bool SystemEffectFilter::CheckFilter(const RuntimeCard& sCheckCard, const SystemEffectData& data) {
    return CheckFilter(sCheckCard, BattleRuleTables::FindCardFilter(data.nFilterIndex));
}

bool SystemEffectFilter::CheckFilter(const RuntimeCard& sCheckCard, const CardFilterTable* row) {
    if (!row) {
        return true;
    }
    if (row->type != CardType::none && row->type != sCheckCard.cardType) {
        return false;
    }
    const std::int32_t value = GetFilterTypeValue(sCheckCard, row->filterType);
    switch (row->filter) {
        case FilterCndType::equal:
            return value == row->filterValue;
        case FilterCndType::unequal:
            return value != row->filterValue;
        // Both high and low include the limit: with a filterValue of 3, a 3 passes either.
        case FilterCndType::high:
            return value >= row->filterValue;
        case FilterCndType::low:
            return value <= row->filterValue;
        default:
            return true;
    }
}

std::int32_t SystemEffectFilter::GetFilterTypeValue(const RuntimeCard& card, CardFilterType type) {
    const StatManager& stats = card.GetStatManager();
    switch (type) {
        case CardFilterType::hp:
            return stats.GetHp();
        case CardFilterType::atk:
            return stats.GetAtk();
        case CardFilterType::cost:
            return stats.GetCost();
        case CardFilterType::grade:
            return stats.GetGrade();
        // A type without a quantity reads as 0, and the row's test then compares that 0.
        default:
            return 0;
    }
}

bool SystemEffectFilter::IsSorted(const CardFilterTable& row) {
    return row.sort != SortType::none && row.sortType != CardFilterType::none;
}

bool SystemEffectFilter::SortsBefore(const CardFilterTable& row, std::int32_t left, std::int32_t right) {
    // Equal values give false both ways round, as std::stable_sort requires.
    return row.sort == SortType::lowest ? left < right : left > right;
}
