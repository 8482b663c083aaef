/*
 * Supplies the default position of a hand card as its index in the Hand zone, so handlers that
 * compare positions get the hand's order without a view.
 */
#include "battle/ISystemEffectPresenter.h"

#include "battle/Player.h"

float ISystemEffectPresenter::GetHandCardWorldX(const Duelframe::Player& side,
                                                const RuntimeCard& card) const {
    const Duelframe::RuntimeZone* hand = side.GetZone(CardZoneType::Hand);
    if (!hand) {
        return 0;
    }
    const auto& cards = hand->GetCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Matched by object, not by content: an equal copy of the card is not found.
        if (cards[i].get() == &card) {
            return static_cast<float>(i);
        }
    }
    // The same value as for the first card, so 0 does not tell whether the card is in the hand.
    return 0;
}
