#include "battle/BoardUnitBase.h"

#include "battle/Player.h"

void BoardUnitBase::Dead() {
    if (!MarkDead()) {
        return;
    }
    OnDying();
    // Held: leaving the board may drop the last other reference to the card.
    const RuntimeCardPtr card = runtimeCard;
    if (Duelframe::Player* owner = ownerPlayer.Get(); owner && card) {
        if (Duelframe::RuntimeZone* board = owner->GetZone(CardZoneType::Board)) {
            board->RemoveCard(card, true);
        }
    }
    OnDied();
}
