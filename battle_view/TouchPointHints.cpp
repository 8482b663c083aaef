/*
 * Works out the two slot hints from the registry's state at the time of the call and draws nothing
 * itself. AttackRangeSlots answers with pointers to slots, HoverArrows with three pairs of flags
 * in the form TouchSurfaceView::SetHoverArrows takes. Neither keeps anything between calls, so a
 * caller asks again after the board changes.
 */
#include "battle_view/TouchPointHints.h"

#include <cstdlib>

#include "battle/BoardSlotRegistry.h"
#include "battle/BoardUnitBase.h"
#include "battle/RuntimeCard.h"
#include "battle/StatManager.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"

namespace TouchPointHints {

std::vector<const BoardSlot*> AttackRangeSlots(BoardSlotRegistry& slots, const BoardUnitBase& attacker) {
    std::vector<const BoardSlot*> marked;
    const Table<CardTable>* cards = GameTableManager::Instance().FindTable<CardTable>();
    const CardTable* row = cards && attacker.runtimeCard
                               ? cards->Find(static_cast<std::int32_t>(attacker.runtimeCard->cardIndex))
                               : nullptr;
    if (!row || !attacker.statManager || attacker.statManager->GetStatValue(StatType::Confuse) > 0) {
        return marked;
    }
    const std::int32_t own = slots.FindUnitTouchPointIndex(attacker.isMyteam, &attacker);
    for (const BoardSlot& slot : slots.GetUnitTouchPoints()) {
        // Distance is counted in slot numbers across the teams: with own 2 and range 1, opposite
        // slots 1, 2 and 3 are marked, occupied or not.
        if (slot.bIsMyTeam != attacker.isMyteam && std::abs(slot.unitSlot - own) <= row->attackRange) {
            marked.push_back(&slot);
        }
    }
    return marked;
}

std::array<ArrowPair, 3> HoverArrows(BoardSlotRegistry& slots, bool bHoveredTeam, std::int32_t hoveredSlot) {
    std::array<ArrowPair, 3> arrows{};
    for (std::int32_t k = 0; k < 3; ++k) {
        // For hovered slot 2 this asks for opposite slots 1, 2 and 3; one that does not exist
        // leaves both its flags false.
        if (const BoardSlot* opposite = slots.FindUnitTouchPoint(!bHoveredTeam, hoveredSlot - 1 + k)) {
            const bool occupied = opposite->currentOnUnitBaseObject.Get() != nullptr;
            arrows[static_cast<std::size_t>(k)] = {!occupied, occupied};
        }
    }
    return arrows;
}

}  // namespace TouchPointHints
