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

// The handle of a side's own stats, or of a board unit's card's stats; an empty handle when there are none.
inline const std::shared_ptr<StatManager>& StatsHandleOf(const UnitBase& target) {
    static const std::shared_ptr<StatManager> kNone;
    if (const auto* unit = AsBoardUnit(&target)) {
        return unit->runtimeCard ? unit->runtimeCard->statManager : kNone;
    }
    return target.statManager;
}

// The target's stats as above, shared, so that a lethal blow that resets a card's stats cannot pull them
// away from the step still working on them.
inline std::shared_ptr<StatManager> StatsOf(const UnitBase& target) {
    return StatsHandleOf(target);
}

// The same stats unshared, for a read that changes nothing while it holds them.
inline const StatManager* StatsIn(const UnitBase& target) {
    return StatsHandleOf(target).get();
}

// Whether the card's owner is the one that handle holds, told by their shared block without taking the
// owner. Every owner is made on its own, so one block is one owner; a handle without a block holds none.
inline bool IsOwnerHeldBy(const RuntimeCard& card, const std::shared_ptr<Duelframe::PlayerInfo>& handle) {
    return handle && !card.ownerPlayer.owner_before(handle) && !handle.owner_before(card.ownerPlayer);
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
