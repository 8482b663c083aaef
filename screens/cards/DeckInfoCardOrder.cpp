#include "screens/cards/DeckInfoCardOrder.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "tables/GameTableManager.h"

namespace {

struct Keyed {
    const CardTable* row = nullptr;
    BattleLogCardData entry;
};

bool Before(const Keyed& x, const Keyed& y) {
    if (!x.row || !y.row)
        return x.row && !y.row;
    // Cost up, grade down, index up, ATK down, HP down: the descending keys swap sides.
    return std::tie(x.row->cost, y.row->grade, x.entry.mIndex, y.entry.mAtk, y.entry.mHP) <
           std::tie(y.row->cost, x.row->grade, y.entry.mIndex, x.entry.mAtk, x.entry.mHP);
}

}  // namespace

void SortDeckInfoCards(std::vector<BattleLogCardData>& cards) {
    const GameTableManager& tables = GameTableManager::Instance();
    std::vector<Keyed> keyed;
    keyed.reserve(cards.size());
    for (const BattleLogCardData& entry : cards) {
        const CardWappingTable* row = tables.GetCardWappingTable(entry.mIndex);
        keyed.push_back({row ? &row->table : nullptr, entry});
    }
    std::stable_sort(keyed.begin(), keyed.end(), &Before);
    for (std::size_t i = 0; i < keyed.size(); ++i)
        cards[i] = keyed[i].entry;
}
