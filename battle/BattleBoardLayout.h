#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

class BoardSlotRegistry;
class UnitBase;

// The board as the rules measure it: where each anchor of the battle screen and each unit slot lies, in the
// screen's design units (1920 x 1080, centre at 0, the local side below). Bullets timed by speed fly these
// distances, so a headless battle, a drawn battle and a replay wait alike; the battle screen puts its
// anchors at the same points.
class BattleBoardLayout {
public:
    // The fields of a presentation that stand for objects rather than fixed anchors.
    struct PointObjects {
        bool cardOfLocalTeam = true;
        std::optional<engine::Vector3> card;
        std::optional<engine::Vector3> summonUnit;
        std::optional<engine::Vector3> target;
    };

    explicit BattleBoardLayout(std::int32_t slotMax) : mSlotMax(slotMax) {}

    // Anchor types 1..13, seen from the local side; none for any other type.
    static std::optional<engine::Vector3> AnchorPosition(std::int32_t type);
    // An enemy card's own anchors are the enemy's: types 1..12 swap between MY_ and OTHER_.
    static std::int32_t MirroredForOwner(std::int32_t type, bool cardOfLocalTeam);

    // Slots are numbered from 1, spread evenly around the board's centre line.
    engine::Vector3 UnitSlotPosition(bool bMyTeam, std::int32_t unitSlot) const;
    // A side stands at its player area, a board unit on its slot; none for a unit on no slot.
    std::optional<engine::Vector3> PositionOf(const UnitBase& unit, const BoardSlotRegistry& slots) const;
    // The point a presentation starts or ends at; none when the row names a point that is not there.
    std::optional<engine::Vector3> GetVFXPoint(std::int32_t type, const PointObjects& objects) const;

private:
    std::int32_t mSlotMax;
};
