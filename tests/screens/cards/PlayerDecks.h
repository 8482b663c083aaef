#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/CardData.h"
#include "net/UserCardDeckData.h"
#include "shell/UserManager.h"

namespace testing_decks {

// A run of one card in a deck: `count` owned copies of the card table's `cardIndex`.
struct CardRun {
    int64_t cardIndex = 0;
    int count = 0;
};

// Gives the player the owned cards and saves them as the deck under the key. A run whose card index has no
// card row still gives owned cards, which the deck counts skip.
inline void GiveDeck(int32_t deckKey, const std::vector<CardRun>& runs, std::string name = {}) {
    static int64_t nextSerial = 1000;
    UserData& data = UserManager::Instance().mUserData;
    UserCardDeckData deck;
    deck.mDeckKey = deckKey;
    deck.mDeckName = std::move(name);
    for (const CardRun& run : runs) {
        for (int i = 0; i < run.count; ++i) {
            CardData card;
            card.mCardSN = ++nextSerial;
            card.mIndex = run.cardIndex;
            data.mUserCards.SetData(card);
            deck.mDeckCardList.push_back(card.mCardSN);
        }
    }
    data.mUserCardDeckDatas.SetData(deck);
}

// Thirty cards: units of costs 1 and 2, magics of cost 1.
inline std::vector<CardRun> CompleteDeck() {
    return {{2001, 10}, {2002, 10}, {3002, 10}};
}

}  // namespace testing_decks
