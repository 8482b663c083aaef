/*
 * Answers device questions from SDL and from the running engine's host.
 */
#include "engine/media/SystemInfo.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/PlatformHost.h"

namespace engine {

int SystemInfo::GetSystemMemorySize() {
    return SDL_GetSystemRAM();
}

std::string SystemInfo::GetGraphicsDeviceName() {
    // No engine, no host and an empty name all end in kNullGraphicsDevice, so the result is never
    // empty.
    const Engine* engine = Engine::Current();
    const PlatformHost* host = engine ? engine->GetHost() : nullptr;
    const std::string name = host ? host->GetGraphicsDeviceName() : std::string();
    return name.empty() ? kNullGraphicsDevice : name;
}

}  // namespace engine
