#pragma once

#include <cstdint>

// The numbers a card, a board unit or a battle side carries. For a side, MANA_COST is its current mana.
enum class StatType : std::int32_t {
    NONE = 0,
    ATK = 1,
    HP = 2,
    AGI = 3,
    MANA_COST = 4,
    Grade = 5,
    Deadly_Attack = 11,
    Growth = 12,
    Posion = 13,
    Stun = 14,
    Counter = 15,
    Confuse = 16,
    Immortal = 17,
    Quick = 18,
    Silence = 19,
    Sleep = 20,
    ManaCellAdd = 21,
    ManaCellSub = 22,
    Player_ShieldHP = 23,
};

constexpr bool IsDefinedStatType(std::int32_t value) {
    return (value >= 0 && value <= 5) || (value >= 11 && value <= 23);
}
