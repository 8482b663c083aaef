#pragma once

#include <optional>

#include "battle/InGameCameraShakeType.h"
#include "engine/core/CameraShakeInstance.h"

// The battle camera's shake presets: each ask makes a new shake instance.
namespace CameraShakePresets {

// None for a value that names no preset.
std::optional<engine::CameraShakeInstance> Make(InGameCameraShakeType type);

}  // namespace CameraShakePresets
