#pragma once

#include <cstdint>

// The kinds of floating text the battle screen shows over a card, a unit or a side.
enum class UIFXAnimationType : std::int32_t {
    Damage = 1,
    Heal = 2,
    Poison = 3,
    Growth = 4,
    AddBuff = 5,
    AddDebuff = 6,
    TriggerBuff = 7,
    MyTeam_CounterDamage = 9,
    OtherTeam_CounterDamage = 10,
};
