/*
 * Turns a list of card serials into the sorted serials a page shows. MakeFilterList gathers the
 * serials used in decks, matches the input against the owned cards and passes each match to Keep,
 * which tests page, type, grade, cost and status in turn. Survivors become CardOrderKey entries,
 * from which CardListOrder::Sort makes the result. Serials with no owned card or no table row drop
 * out.
 */
#include "screens/cards/CardListFilter.h"

#include <algorithm>
#include <unordered_set>

#include "tables/GameTableManager.h"

namespace {

bool PassesPage(const CardData& card, const CardTable& row, const CardListFilter::Context& context) {
    if (context.page != CardListType::CardGradeUp_Page)
        return true;
    // Without a target, candidates are the cards that have a next grade; with one, the cards of
    // the target's grade other than the target itself.
    const UpgradeCardSelectResourceData* upgrade = context.upgrade;
    if (!upgrade || !upgrade->HasTarget())
        return row.nextGrade != 0;
    if (card.mCardSN == upgrade->sUpgradeTargetCardSN)
        return false;
    const CardDatas::RecordPtr target = context.cards.GetData(upgrade->sUpgradeTargetCardSN);
    const CardWappingTable* targetRow = target ? context.tables.GetCardWappingTable(target->mIndex) : nullptr;
    // A target that is not among the owned cards, or has no table row, sets no grade limit, so
    // cards of any grade pass.
    return !targetRow || targetRow->table.grade == row.grade;
}

bool PassesFilters(const CardTable& row, const CardFilterData& filter) {
    if (filter.filterCardType == CardDeckTabType::UNIT && row.type != CardType::unit)
        return false;
    if (filter.filterCardType == CardDeckTabType::MAGIC && row.type != CardType::magic)
        return false;
    if (filter.filterGrade != CardGradeType::ALL && static_cast<int32_t>(filter.filterGrade) != row.grade)
        return false;
    return filter.filterCost == CardCostType::ALL || static_cast<int32_t>(filter.filterCost) == row.cost;
}

}  // namespace

bool CardListFilter::PassesStatus(const CardData& card, bool inDeck, const Context& context) {
    const CardFilterData& f = context.filter;
    // Both arrays must keep one order. A locked card in a deck stays with showLocked off and
    // showInDeck on; with both off and no other status it goes. A card with no status stays.
    const bool statuses[] = {card.mCardLock, inDeck, card.mNFT, card.mOnSale,
                             IsNotAvailable(card, context.now)};
    const bool switches[] = {f.showLocked, f.showInDeck, f.showNFT, f.showOnSale, f.showNotAvailable};
    // One switched-on status keeps the card, whatever its others; only a card whose every status is
    // switched off goes.
    bool hasOffStatus = false;
    for (std::size_t i = 0; i < std::size(statuses); ++i) {
        if (!statuses[i])
            continue;
        if (switches[i])
            return true;
        hasOffStatus = true;
    }
    return !hasOffStatus;
}

void CardListFilter::Keep(const CardData& card, const std::unordered_set<int64_t>& inDecks,
                          const Context& context, std::vector<CardOrderKey>& kept) {
    const CardWappingTable* row = context.tables.GetCardWappingTable(card.mIndex);
    if (!row || !PassesPage(card, row->table, context) || !PassesFilters(row->table, context.filter) ||
        !PassesStatus(card, inDecks.contains(card.mCardSN), context))
        return;
    kept.push_back(CardOrderKey::Of(card, row->table));
}

std::vector<int64_t> CardListFilter::MakeFilterList(const std::vector<int64_t>& allCardSNs,
                                                    const Context& context) {
    // Every deck's serials once, instead of a walk through the decks for each card.
    std::unordered_set<int64_t> inDecks;
    for (const auto& [key, deck] : context.decks.Datas)
        inDecks.insert(deck->mDeckCardList.begin(), deck->mDeckCardList.end());
    std::vector<CardOrderKey> kept;
    kept.reserve(allCardSNs.size());
    const auto& owned = context.cards.Datas;
    if (std::is_sorted(allCardSNs.begin(), allCardSNs.end())) {
        // The hosts hand in the owned cards in serial order: one walk along both.
        auto card = owned.begin();
        for (const int64_t cardSN : allCardSNs) {
            // The cursor stops on a match and does not step past it, so a repeated serial is kept
            // twice, as in the lookup branch. This needs Datas ordered by serial.
            while (card != owned.end() && card->first < cardSN)
                ++card;
            // Later serials are no smaller, so none of them can match either.
            if (card == owned.end())
                break;
            if (card->first == cardSN)
                Keep(*card->second, inDecks, context, kept);
        }
    } else {
        for (const int64_t cardSN : allCardSNs) {
            if (const auto card = owned.find(cardSN); card != owned.end())
                Keep(*card->second, inDecks, context, kept);
        }
    }
    return CardListOrder::Sort(kept, context.filter.sortType);
}
