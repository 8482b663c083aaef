#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "battle/UnitBase.h"
#include "engine/core/Ref.h"
#include "net/InGameTouchPointAreaType.h"

class RandomSyncReader;

// One place of the board: a unit slot or a side's player slot (the unit list), or a board zone or the whole
// field (the field list), with the side or unit standing on it.
struct BoardSlot {
    bool bIsMyTeam = false;
    std::int32_t unitSlot = 0;  // numbered from 1 on unit slots; 0 is never a slot
    InGameTouchPointAreaType eTouchPointAreaType = InGameTouchPointAreaType::Unit_Slot;
    engine::Ref<UnitBase> currentOnUnitBaseObject;
};

// Which turn object stands on which board slot, and the seeded choice of an empty slot. The order in which
// the slots are added fixes that choice, so every peer must add them in the same order. The battle screen's
// touch surfaces are drawn over these slots.
//
// Slots are added during set-up only; pointers to them stay valid until the next Add. A slot's team and kind
// stay as added.
class BoardSlotRegistry {
public:
    explicit BoardSlotRegistry(const RandomSyncReader& random) : mRandom(random) {}
    // Not copied: each team's places point into the registry's own unit list.
    BoardSlotRegistry(const BoardSlotRegistry&) = delete;
    BoardSlotRegistry& operator=(const BoardSlotRegistry&) = delete;

    // The standard layout for each team in turn (local first): unit slots 1..slotMax, then the player slot;
    // then a board zone per team and the whole field.
    void BuildStandardLayout(std::int32_t slotMax);
    // Unit and player slots join the unit list, board zones and the whole field the field list.
    BoardSlot& AddTouchPoint(const BoardSlot& slot);

    void SetPlayerOnSpawnPoint(bool bMyTeam, UnitBase& unitBase);
    void SetUnitBaseOnSpawnPoint(BoardSlot& selectSpawnPoint, UnitBase& unitBase);
    // Clears the first unit-list slot holding the object.
    void RemoveUnitBaseOnSpawnPoint(const UnitBase& removeUnitBase);

    // Of that team's empty unit slots, in list order, the one the shared random value picks; null when full.
    BoardSlot* FindRandomEmptySpawnPoint(bool bMyTeam, std::int32_t randomSeedOffset);
    // The slot number of that team's unit slot holding the object; 0 when none does. Inline: a unit's attack
    // asks it for the attacker and for every unit it may attack.
    std::int32_t FindUnitTouchPointIndex(bool bMyTeam, const UnitBase* sFindUnitBase) const {
        if (!sFindUnitBase) {
            return 0;
        }
        for (const BoardSlot* slot : PlacesOfTeam(bMyTeam)) {
            if (slot->eTouchPointAreaType == InGameTouchPointAreaType::Unit_Slot &&
                slot->currentOnUnitBaseObject.Get() == sFindUnitBase) {
                return slot->unitSlot;
            }
        }
        return 0;
    }
    // The slot number of that place when it is in the unit list; 0 otherwise.
    std::int32_t FindUnitTouchPointIndex(const BoardSlot& touchPoint) const;
    BoardSlot* FindUnitTouchPoint(bool bMyTeam, std::int32_t findSlot);
    // Unit_Slot: as FindUnitTouchPoint; Player_Slot and Board_Zone: that team's; otherwise the first
    // whole-field place of either team.
    BoardSlot* FindTouchPoint(InGameTouchPointAreaType eTouchPointAreaType, bool bMyTeam,
                              std::int32_t findSlot);

    // Fixed in size: the team look-ups point into the list, which only AddTouchPoint may grow.
    std::span<BoardSlot> GetUnitTouchPoints() { return lUIUnitTouchPointList; }
    std::vector<BoardSlot>& GetFieldTouchPoints() { return lUIFieldTouchPointList; }

private:
    BoardSlot* FindFirst(std::vector<BoardSlot>& list, InGameTouchPointAreaType type, bool anyTeam,
                         bool bMyTeam);

    // That team's places of the unit list, in list order: the look-ups by team walk only their own team's
    // places.
    const std::vector<BoardSlot*>& PlacesOfTeam(bool bMyTeam) const { return mPlacesOfTeam[bMyTeam ? 1 : 0]; }
    // Files the place added under its team; when adding moved the unit list, files every place again.
    void FileUnitListPlace(BoardSlot& place, const BoardSlot* listBefore);
    void FileUnderTeam(BoardSlot& place) { mPlacesOfTeam[place.bIsMyTeam ? 1 : 0].push_back(&place); }

    const RandomSyncReader& mRandom;
    std::vector<BoardSlot> lUIUnitTouchPointList;
    // Pointers into the unit list, each team's apart: a walk by team reads its places without the list.
    std::array<std::vector<BoardSlot*>, 2> mPlacesOfTeam;
    std::vector<BoardSlot> lUIFieldTouchPointList;
};
