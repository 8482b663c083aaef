/*
 * Keeps the board's places in two lists and answers who stands where. AddTouchPoint also files
 * each unit-list place under its team, as a pointer into that list, so the pointers must be filed
 * again whenever the list moves. Places are added first; afterwards the setters change only a
 * place's occupant handle, which the searches read back. The random search depends on list order
 * and on the shared seeded value.
 */
#include "battle/BoardSlotRegistry.h"

#include <algorithm>

#include "battle/RandomSyncReader.h"

void BoardSlotRegistry::BuildStandardLayout(std::int32_t slotMax) {
    // Both teams' unit slots and player slot, their board zones and the field, set up without regrowing.
    const auto unitSlots = static_cast<std::size_t>(std::max(slotMax, 0));
    // With slotMax 5 this reserves 2 * (5 + 1) = 12 places, so no add below moves the list and
    // each place is filed just once.
    lUIUnitTouchPointList.reserve(lUIUnitTouchPointList.size() + 2 * (unitSlots + 1));
    for (std::vector<BoardSlot*>& team : mPlacesOfTeam) {
        team.reserve(team.size() + unitSlots + 1);
    }
    lUIFieldTouchPointList.reserve(lUIFieldTouchPointList.size() + 2 + 1);
    for (const bool team : {true, false}) {
        for (std::int32_t slot = 1; slot <= slotMax; ++slot) {
            AddTouchPoint({team, slot, InGameTouchPointAreaType::Unit_Slot, nullptr});
        }
        AddTouchPoint({team, 0, InGameTouchPointAreaType::Player_Slot, nullptr});
    }
    for (const bool team : {true, false}) {
        AddTouchPoint({team, 0, InGameTouchPointAreaType::Board_Zone, nullptr});
    }
    AddTouchPoint({true, 0, InGameTouchPointAreaType::AllField, nullptr});
}

BoardSlot& BoardSlotRegistry::AddTouchPoint(const BoardSlot& slot) {
    const bool unitList = slot.eTouchPointAreaType == InGameTouchPointAreaType::Unit_Slot ||
                          slot.eTouchPointAreaType == InGameTouchPointAreaType::Player_Slot;
    if (!unitList) {
        return lUIFieldTouchPointList.emplace_back(slot);
    }
    // Taken before the add: a different address afterwards means that the places moved and that
    // the pointers filed so far no longer lead to them.
    const BoardSlot* listBefore = lUIUnitTouchPointList.data();
    BoardSlot& added = lUIUnitTouchPointList.emplace_back(slot);
    FileUnitListPlace(added, listBefore);
    return added;
}

void BoardSlotRegistry::FileUnitListPlace(BoardSlot& place, const BoardSlot* listBefore) {
    if (lUIUnitTouchPointList.data() == listBefore) {
        FileUnderTeam(place);
        return;
    }
    // The walk below starts at the front of the list and includes the place just added, so each
    // team's places keep list order, on which the random choice depends.
    for (std::vector<BoardSlot*>& team : mPlacesOfTeam) {
        team.clear();
    }
    for (BoardSlot& each : lUIUnitTouchPointList) {
        FileUnderTeam(each);
    }
}

BoardSlot* BoardSlotRegistry::FindFirst(std::vector<BoardSlot>& list, InGameTouchPointAreaType type,
                                        bool anyTeam, bool bMyTeam) {
    for (BoardSlot& slot : list) {
        if (slot.eTouchPointAreaType == type && (anyTeam || slot.bIsMyTeam == bMyTeam)) {
            return &slot;
        }
    }
    return nullptr;
}

void BoardSlotRegistry::SetPlayerOnSpawnPoint(bool bMyTeam, UnitBase& unitBase) {
    // Without a player slot for that team, nothing is recorded.
    if (BoardSlot* slot =
            FindFirst(lUIUnitTouchPointList, InGameTouchPointAreaType::Player_Slot, false, bMyTeam)) {
        slot->currentOnUnitBaseObject = &unitBase;
    }
}

void BoardSlotRegistry::SetUnitBaseOnSpawnPoint(BoardSlot& selectSpawnPoint, UnitBase& unitBase) {
    selectSpawnPoint.currentOnUnitBaseObject = &unitBase;
}

void BoardSlotRegistry::RemoveUnitBaseOnSpawnPoint(const UnitBase& removeUnitBase) {
    for (BoardSlot& slot : lUIUnitTouchPointList) {
        if (slot.currentOnUnitBaseObject.Get() == &removeUnitBase) {
            slot.currentOnUnitBaseObject.Reset();
            return;
        }
    }
}

BoardSlot* BoardSlotRegistry::FindRandomEmptySpawnPoint(bool bMyTeam, std::int32_t randomSeedOffset) {
    const std::vector<BoardSlot*>& team = PlacesOfTeam(bMyTeam);
    // A destroyed unit's handle reads as null, so its slot counts as empty.
    const auto isEmpty = [](const BoardSlot* place) { return !place->currentOnUnitBaseObject; };
    const auto count = static_cast<std::int32_t>(std::count_if(team.begin(), team.end(), isEmpty));
    // Leaving here also keeps the remainders below from dividing by 0.
    if (count == 0) {
        return nullptr;
    }
    // The value is folded into 0 to count - 1: with 3 empty slots, -7 leaves -1, adding 3 gives 2,
    // and the third empty slot is taken.
    const std::int32_t value = mRandom.GetRandomSeedValue(RandomSeedType::Basic, randomSeedOffset, 0);
    // A negative table value must still name a slot.
    std::int32_t pick = ((value % count) + count) % count;
    // The empty slots are counted again rather than listed: this runs on every summon and unit play.
    for (BoardSlot* place : team) {
        // The emptiness test comes first, so an occupied place does not use up a step of the
        // countdown.
        if (isEmpty(place) && pick-- == 0) {
            return place;
        }
    }
    return nullptr;
}

std::int32_t BoardSlotRegistry::FindUnitTouchPointIndex(const BoardSlot& touchPoint) const {
    for (const BoardSlot& slot : lUIUnitTouchPointList) {
        // Compared by address, so a copy of a listed place gives 0.
        if (&slot == &touchPoint) {
            return slot.unitSlot;
        }
    }
    return 0;
}

BoardSlot* BoardSlotRegistry::FindUnitTouchPoint(bool bMyTeam, std::int32_t findSlot) {
    for (BoardSlot* slot : PlacesOfTeam(bMyTeam)) {
        // The team's player slot is in the same list with number 0; the type test keeps a search
        // for 0 from returning it.
        if (slot->eTouchPointAreaType == InGameTouchPointAreaType::Unit_Slot && slot->unitSlot == findSlot) {
            return slot;
        }
    }
    return nullptr;
}

BoardSlot* BoardSlotRegistry::FindTouchPoint(InGameTouchPointAreaType eTouchPointAreaType, bool bMyTeam,
                                             std::int32_t findSlot) {
    switch (eTouchPointAreaType) {
        case InGameTouchPointAreaType::Unit_Slot:
            return FindUnitTouchPoint(bMyTeam, findSlot);
        case InGameTouchPointAreaType::Player_Slot:
            return FindFirst(lUIUnitTouchPointList, eTouchPointAreaType, false, bMyTeam);
        case InGameTouchPointAreaType::Board_Zone:
            return FindFirst(lUIFieldTouchPointList, eTouchPointAreaType, false, bMyTeam);
        default:
            // The whole field is filed once, under the local team, so the search must ignore the
            // team or the other side would not find it.
            return FindFirst(lUIFieldTouchPointList, InGameTouchPointAreaType::AllField, true, bMyTeam);
    }
}
