#include "battle/PlayerInfo.h"

namespace Duelframe {

RuntimeZone* PlayerInfo::GetZone(CardZoneType type) const {
    const auto found = zones.find(type);
    return found == zones.end() ? nullptr : found->second.get();
}

}  // namespace Duelframe
