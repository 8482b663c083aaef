/*
 * Splits an effect's targets into one list per side, dropping null targets and those that are no
 * board unit, then sorts each list by the slot the registry finds. The two public orders differ
 * only in direction.
 */
#include "battle/EffectOrderings.h"

#include <algorithm>

#include "battle/BoardSlotRegistry.h"
#include "battle/BoardUnitBase.h"
#include "battle/EffectTargetKinds.h"

namespace EffectOrderings {

namespace {

UnitLists OrderBySlot(const std::vector<UnitBase*>& lTarget, const BoardSlotRegistry& slots, bool ascending) {
    UnitLists lists;
    for (UnitBase* target : lTarget) {
        if (auto* unit = EffectTargetKinds::AsBoardUnit(target)) {
            lists[unit->isMyteam ? 0 : 1].push_back(unit);
        }
    }
    for (std::size_t side = 0; side < lists.size(); ++side) {
        const bool sideFlag = side == 0;
        std::vector<BoardUnitBase*>& list = lists[side];
        std::stable_sort(list.begin(), list.end(),
                         [&](const BoardUnitBase* left, const BoardUnitBase* right) {
                             // Slots are looked up anew for each comparison, so the registry must
                             // not change during the sort. Units on slots 3, 1, 2 come out as 1,
                             // 2, 3 for the hand and 3, 2, 1 for the deck.
                             const int leftSlot = slots.FindUnitTouchPointIndex(sideFlag, left);
                             const int rightSlot = slots.FindUnitTouchPointIndex(sideFlag, right);
                             return ascending ? leftSlot < rightSlot : leftSlot > rightSlot;
                         });
    }
    return lists;
}

}  // namespace

UnitLists OrderUnitsForFieldToHand(const std::vector<UnitBase*>& lTarget, const BoardSlotRegistry& slots) {
    return OrderBySlot(lTarget, slots, true);
}

UnitLists OrderUnitsForFieldToDeck(const std::vector<UnitBase*>& lTarget, const BoardSlotRegistry& slots) {
    return OrderBySlot(lTarget, slots, false);
}

}  // namespace EffectOrderings
