/*
 * Keeps the shared count of icon-drawing units in step with each unit's own flag, and takes a
 * dying unit through its death steps once.
 */
#include "battle/BoardUnitBase.h"

#include "battle/Player.h"

std::atomic<std::int32_t> BoardUnitBase::sBuffDrawingUnits = 0;

BoardUnitBase::~BoardUnitBase() {
    // A unit destroyed while still drawing gives its count back here; otherwise AnyDrawsBuffs
    // would stay true.
    SetDrawsBuffs(false);
}

void BoardUnitBase::SetDrawsBuffs(bool draws) {
    if (draws != mDrawsBuffs) {
        mDrawsBuffs = draws;
        sBuffDrawingUnits.fetch_add(draws ? 1 : -1, std::memory_order_relaxed);
    }
}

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
