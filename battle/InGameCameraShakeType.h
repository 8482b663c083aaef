#pragma once

#include <cstdint>

// The battle camera's shake presets, by the values the effect templates and the fight name them with.
enum class InGameCameraShakeType : std::int32_t {
    PlayerAttack = 1,
    Dead_Player = 2,
    Dead_Unit = 3,
    EndGame = 4,
    AcidSprayBomb = 5,
    BladeArmor = 6,
    CardAttack = 7,
    GrabityCannon = 8,
    ChargedParticleCannon = 9,
    MeteoStrike = 10,
    Finale = 11,
    Barrage = 12,
    CorruptedCube = 13,
};
