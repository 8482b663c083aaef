#pragma once

#include <cstdint>
#include <vector>

#include "battle/BoardUnitBase.h"
#include "battle/Player.h"

// The two kinds of target an effect meets, and the numbers it reads and changes of them.
namespace EffectTargetKinds {

inline Duelframe::Player* AsPlayer(UnitBase* target) {
    return target ? target->AsPlayer() : nullptr;
}
inline const Duelframe::Player* AsPlayer(const UnitBase* target) {
    return target ? target->AsPlayer() : nullptr;
}
inline BoardUnitBase* AsBoardUnit(UnitBase* target) {
    return target ? target->AsBoardUnit() : nullptr;
}
inline const BoardUnitBase* AsBoardUnit(const UnitBase* target) {
    return target ? target->AsBoardUnit() : nullptr;
}

// A side's own stats, or a board unit's card's stats; null when there are none. Shared, so that a lethal
// blow that resets a card's stats cannot pull them away from the step still working on them.
inline std::shared_ptr<StatManager> StatsOf(const UnitBase& target) {
    if (const auto* unit = AsBoardUnit(&target)) {
        return unit->runtimeCard ? unit->runtimeCard->statManager : nullptr;
    }
    return target.statManager;
}

inline std::int32_t CountCards(const Duelframe::Player& side, CardZoneType type) {
    const Duelframe::RuntimeZone* zone = side.GetZone(type);
    return zone ? static_cast<std::int32_t>(zone->GetCards().size()) : 0;
}

// A copy of the zone's cards; empty without the zone.
inline std::vector<RuntimeCardPtr> CardsOf(const Duelframe::Player& side, CardZoneType type) {
    const Duelframe::RuntimeZone* zone = side.GetZone(type);
    return zone ? zone->GetCards() : std::vector<RuntimeCardPtr>{};
}

// The zone's cards in place, for reading while nothing changes the zone; empty without the zone.
inline const std::vector<RuntimeCardPtr>& CardsIn(const Duelframe::Player& side, CardZoneType type) {
    static const std::vector<RuntimeCardPtr> kNone;
    const Duelframe::RuntimeZone* zone = side.GetZone(type);
    return zone ? zone->GetCards() : kNone;
}

// Calls visit on each live unit of the side's board, in board-list order; visit must leave the board as it
// is.
template <class Visit>
void ForEachBoardUnit(const Duelframe::Player& side, Visit&& visit) {
    for (const auto& handle : side.playerBoardCards) {
        if (BoardUnitBase* unit = handle.Get()) {
            visit(*unit);
        }
    }
}

// The live units of the side's board, in board-list order.
inline std::vector<BoardUnitBase*> BoardUnitsOf(const Duelframe::Player& side) {
    std::vector<BoardUnitBase*> units;
    ForEachBoardUnit(side, [&units](BoardUnitBase& unit) { units.push_back(&unit); });
    return units;
}

// Takes the cut from the card's cost when the cut is above 0; a cost stops at 0.
inline void CutCost(const RuntimeCardPtr& card, std::int32_t cut) {
    if (cut > 0 && card->statManager) {
        card->statManager->AddStatValue(StatType::MANA_COST, -cut);
    }
}

}  // namespace EffectTargetKinds
