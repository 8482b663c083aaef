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

static_assert(ZoneTypesNumberTheirSlots(), "PlayerInfo::zones is indexed by zone type");

}  // namespace

}  // namespace Duelframe
