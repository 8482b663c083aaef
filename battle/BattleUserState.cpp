/*
 * Hands out a copy of the last chosen deck.
 */
#include "battle/BattleUserState.h"

void BattleUserState::GetLastSelectDeckCardList(std::vector<CardData>& cards) const {
    cards.clear();
    cards.insert(cards.end(), lastSelectDeck.begin(), lastSelectDeck.end());
}
