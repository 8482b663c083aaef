/*
 * Numbers the avatar animations from 1, so a zero-initialised value matches none of the named
 * ones.
 */
#pragma once

#include <cstdint>

// The animations of a side's avatar.
enum class PlayerAniType : std::int32_t {
    Idle = 1,
    Ready = 2,
    entry = 3,
    Idle_HpBase = 4,
    Chip_Dead = 5,
    Chip_Attack = 6,
    PlayerDamage = 7,
    PlayerAttack = 8,
    MyTurn = 9,
    Boring = 10,
    UseMagic = 11,
    Lose = 12,
    Win = 13,
};
