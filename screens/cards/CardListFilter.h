#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "net/CardData.h"
#include "net/UserCardDeckData.h"
#include "screens/cards/CardListOrder.h"
#include "screens/cards/CardListType.h"
#include "screens/cards/UpgradeCardSelectResourceData.h"
#include "shell/CardFilterData.h"

class GameTableManager;

// Which owned cards the grid shows, in which order: the page's rules, the tab, cost and grade filters,
// then the status switches, then the page's sort order.
class CardListFilter {
public:
    struct Context {
        const CardFilterData& filter;
        CardListType page = CardListType::MyCardList_Page;
        const UpgradeCardSelectResourceData* upgrade = nullptr;  // upgrade page only
        const CardDatas& cards;
        const UserCardDeckDatas& decks;
        const GameTableManager& tables;
        int64_t now = 0;  // server seconds
    };

    // The shown serials out of the handed-in ones; serials no longer owned are left out.
    static std::vector<int64_t> MakeFilterList(const std::vector<int64_t>& allCardSNs,
                                               const Context& context);

    // A limited card is not available until the server time reaches its time.
    static bool IsNotAvailable(const CardData& card, int64_t now) {
        return card.mLimitedTime > 0 && now < card.mLimitedTime;
    }

private:
    static void Keep(const CardData& card, const std::unordered_set<int64_t>& inDecks, const Context& context,
                     std::vector<CardOrderKey>& kept);
    static bool PassesStatus(const CardData& card, bool inDeck, const Context& context);
};
