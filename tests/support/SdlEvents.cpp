#include "tests/support/SdlEvents.h"

#include <gtest/gtest.h>

namespace engine::testing {

void PushSdlEvent(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushMouseButton(Uint32 type, SDL_Point at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = at.x;
    event.button.y = at.y;
    PushSdlEvent(event);
}

void PushMouseDrag(SDL_Point at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = at.x;
    event.motion.y = at.y;
    PushSdlEvent(event);
}

}  // namespace engine::testing
