/*
 * Sets up a side's zones and proves at compile time that each zone type's value equals its place
 * in the list, as GetZone indexes by it.
 */
#include "battle/PlayerInfo.h"

namespace Duelframe {

namespace {

constexpr bool ZoneTypesNumberTheirSlots() {
    for (std::size_t i = 0; i < std::size(kAllCardZoneTypes); ++i) {
        if (static_cast<std::size_t>(kAllCardZoneTypes[i]) != i) {
            return false;
        }
    }
    return true;
}

static_assert(ZoneTypesNumberTheirSlots(), "the zones are indexed by zone type");

}  // namespace

void PlayerInfo::MakeZones(std::int32_t maxCards) {
    // A repeated call changes nothing, even with another maxCards.
    if (mZonesMade) {
        return;
    }
    for (const CardZoneType type : kAllCardZoneTypes) {
        RuntimeZone& zone = mZones[static_cast<std::size_t>(type)];
        zone.zoneId = static_cast<std::int32_t>(type);
        zone.maxCards = maxCards;
    }
    // Set last: until then GetZone answers null.
    mZonesMade = true;
}

}  // namespace Duelframe
