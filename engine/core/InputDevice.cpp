/*
 * Keeps one process-wide flag, false until set, that does not depend on an engine.
 */
#include "engine/core/InputDevice.h"

namespace engine {
namespace {

bool sTouchSupported = false;

}  // namespace

bool InputDevice::IsTouchSupported() {
    return sTouchSupported;
}

void InputDevice::SetTouchSupported(bool supported) {
    sTouchSupported = supported;
}

}  // namespace engine
