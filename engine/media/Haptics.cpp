/*
 * Finds a rumble device and holds it open for the object's lifetime. Open starts SDL's haptic
 * subsystem and the destructor closes it, so each successful Open is paired with one shutdown.
 */
#include "engine/media/Haptics.h"

#include <SDL.h>

#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr float kDefaultStrength = 0.75f;

}  // namespace

std::unique_ptr<Haptics> Haptics::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device)
            continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
            return std::unique_ptr<Haptics>(new Haptics(device));
        // A device that opened but cannot rumble must be closed before the next is tried.
        SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

Haptics::~Haptics() {
    // The device is closed while its subsystem is still running.
    SDL_HapticClose(mDevice);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool Haptics::Vibrate() {
    if (SDL_HapticRumblePlay(mDevice, kDefaultStrength, kDefaultMilliseconds) == 0)
        return true;
    Debug::LogWarning(std::string("Haptics: ") + SDL_GetError());
    return false;
}

}  // namespace engine
