#pragma once

#include <SDL.h>

namespace engine::testing {

// Events as SDL would report them from the player's hand, for window tests.
// The left mouse button pressed (SDL_MOUSEBUTTONDOWN) or released (SDL_MOUSEBUTTONUP) at a window point.
inline SDL_Event MouseButtonEvent(Uint32 type, SDL_Point at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = at.x;
    event.button.y = at.y;
    return event;
}

// The mouse moved to a window point, with the left button held or not.
inline SDL_Event MouseMotionEvent(SDL_Point at, bool held) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.state = held ? SDL_BUTTON_LMASK : 0;
    event.motion.x = at.x;
    event.motion.y = at.y;
    return event;
}

// The events queued; a refused push fails the test that made it.
void PushSdlEvent(SDL_Event event);
void PushMouseButton(Uint32 type, SDL_Point at);
// The mouse moved to a window point with the left button held.
void PushMouseDrag(SDL_Point at);

}  // namespace engine::testing
