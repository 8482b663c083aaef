#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "battle/CardZoneType.h"
#include "battle/RuntimeZone.h"
#include "battle/StatManager.h"

namespace Duelframe {

// A battle side's identity: user key, team flags, avatar card, stats, zones and the counter that numbers
// the side's cards. Held shared by the side; its cards observe it.
class PlayerInfo {
public:
    PlayerInfo() = default;
    PlayerInfo(const PlayerInfo&) = delete;
    PlayerInfo& operator=(const PlayerInfo&) = delete;

    // Makes one zone of each type, empty, once.
    void MakeZones(std::int32_t maxCards);
    // Null before the zones are made (the side's set-up stopped early) and for a type that is not a zone.
    RuntimeZone* GetZone(CardZoneType type) {
        return const_cast<RuntimeZone*>(std::as_const(*this).GetZone(type));
    }
    const RuntimeZone* GetZone(CardZoneType type) const {
        // Unsigned, so that a negative type falls outside the table too.
        const auto slot = static_cast<std::size_t>(static_cast<std::uint32_t>(type));
        return mZonesMade && slot < mZones.size() ? &mZones[slot] : nullptr;
    }
    // Hands out the next instance id of a card made for this side.
    std::int32_t TakeCardInstanceId() { return currentCardInstanceId++; }

    std::int32_t GetCurrentTurnFreeUseCardCount() const { return currentTurnFreeUseCardCount; }
    void SetCurrentTurnFreeUseCardCount(std::int32_t freeUseCount) {
        currentTurnFreeUseCardCount = freeUseCount;
    }

    std::int64_t userKey = 0;
    std::int32_t cardIndex = 0;
    std::int32_t instanceId = 0;
    std::int32_t connectionId = 0;
    std::string nickname;
    bool isConnected = false;
    bool isHuman = false;
    bool isMyteam = false;
    bool isFirstAttackTeam = false;
    std::int32_t currentTurnFreeUseCardCount = 0;
    StatManager statManager;
    std::int32_t currentCardInstanceId = 1;
    std::int32_t numTurn = 0;

private:
    // Held in place and indexed by zone type: zones are looked up on every draw, play and sync.
    std::array<RuntimeZone, std::size(kAllCardZoneTypes)> mZones;
    bool mZonesMade = false;
};

}  // namespace Duelframe
