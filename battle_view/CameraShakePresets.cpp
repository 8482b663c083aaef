/*
 * Turns a shake type into a ready camera shake. Make looks the type up in a constant table of
 * settings, builds a new instance from the row's magnitude, roughness and fade times, then sets
 * its position and rotation influence. The table is never written, so a change to one returned
 * shake cannot reach another.
 */
#include "battle_view/CameraShakePresets.h"

#include <array>

namespace CameraShakePresets {
namespace {

struct Preset {
    float magnitude;
    float roughness;
    float fadeIn;
    float fadeOut;
    engine::Vector3 positionInfluence;
    engine::Vector3 rotationInfluence;
};

constexpr engine::Vector3 kQuarter{0.25f, 0.25f, 0.25f};
constexpr engine::Vector3 kFifth{0.2f, 0.2f, 0.2f};
constexpr engine::Vector3 kNone{0, 0, 0};

// Indexed by shake type - 1.
constexpr std::array<Preset, 13> kPresets{{
    {3, 5, 0.1f, 0.8f, {0.45f, 0.45f, 0}, kNone},      // PlayerAttack
    {3, 6, 0, 4, kQuarter, {1, 1, 1}},                 // Dead_Player
    {2, 5, 0, 1.5f, {0, 0, 0.2f}, {0.25f, 0.25f, 0}},  // Dead_Unit
    {4, 5, 0, 2, {0.25f, 0.25f, 0.1f}, {1, 1, 0}},     // EndGame
    {3, 10, 0, 6, kQuarter, kQuarter},                 // AcidSprayBomb
    {10, 10, 0, 1, kQuarter, kNone},                   // BladeArmor
    {4.3f, 7.7f, 0, 0.43f, kQuarter, kNone},           // CardAttack
    {7, 7, 0, 2.57f, kQuarter, kNone},                 // GrabityCannon
    {5, 10, 0, 3, kQuarter, kFifth},                   // ChargedParticleCannon
    {7, 8, 0, 3, kQuarter, kFifth},                    // MeteoStrike
    {10, 12, 0, 2.86f, kQuarter, kFifth},              // Finale
    {7, 8, 0, 3.75f, kQuarter, kFifth},                // Barrage
    {3, 10, 0, 2.75f, kQuarter, kQuarter},             // CorruptedCube
}};

}  // namespace

std::optional<engine::CameraShakeInstance> Make(InGameCameraShakeType type) {
    // Types count from 1 and rows from 0, so type 7 reads row 6 and type 13 reads the last row.
    // Type 0 gives -1, which wraps to a huge unsigned index; the signed test below refuses it
    // before the table is read.
    const auto index = static_cast<std::size_t>(static_cast<int>(type) - 1);
    if (static_cast<int>(type) < 1 || index >= kPresets.size()) {
        return std::nullopt;
    }
    const Preset& preset = kPresets[index];
    engine::CameraShakeInstance shake(preset.magnitude, preset.roughness, preset.fadeIn, preset.fadeOut);
    shake.SetPositionInfluence(preset.positionInfluence);
    shake.SetRotationInfluence(preset.rotationInfluence);
    return shake;
}

}  // namespace CameraShakePresets
