/*
 * Answers look-ups about the battle by walking the sides that GetPlayers returns, passing over
 * null entries. The first side that fits wins, so the fixed order of the sides decides ties, and a
 * search without a match gives null.
 */
#include "battle/ISystemEffectBattle.h"

#include "battle/BoardUnitBase.h"
#include "battle/Player.h"

using Duelframe::Player;

Player* ISystemEffectBattle::GetPlayer(const Duelframe::PlayerInfo* sPlayerInfo) const {
    for (Player* side : GetPlayers()) {
        if (side && side->playerInfo.get() == sPlayerInfo) {
            return side;
        }
    }
    return nullptr;
}

// Takes the first side whose info is a different object, so an info that belongs to no side yields
// the first non-null side rather than null.
Player* ISystemEffectBattle::GetOponentPlayer(const Duelframe::PlayerInfo* sPlayerInfo) const {
    for (Player* side : GetPlayers()) {
        if (side && side->playerInfo.get() != sPlayerInfo) {
            return side;
        }
    }
    return nullptr;
}

Player* ISystemEffectBattle::GetPlayerByTeam(bool bTeam) const {
    for (Player* side : GetPlayers()) {
        if (side && side->isMyteam == bTeam) {
            return side;
        }
    }
    return nullptr;
}

std::int32_t ISystemEffectBattle::GetAllBoardUnitCount() const {
    std::int32_t count = 0;
    for (const Player* side : GetPlayers()) {
        if (!side) {
            continue;
        }
        for (const auto& unit : side->playerBoardCards) {
            // A board list may hold null entries; they add nothing, so a list of three with one
            // null counts 2.
            count += unit ? 1 : 0;
        }
    }
    return count;
}

void ISystemEffectBattle::DrawAllUnitBuffUI() const {
    // A battle without a view has no icons to draw; most redraws of a headless battle end here.
    if (!BoardUnitBase::AnyDrawsBuffs()) {
        return;
    }
    for (Player* side : GetPlayers()) {
        if (side) {
            side->DrawBuffUI();
        }
    }
}
