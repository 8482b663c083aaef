#pragma once

#include <SDL.h>

namespace engine::testing {

// Events queued as SDL would report them from the player's hand, for window tests. A refused push fails the
// test that made it.
void PushSdlEvent(SDL_Event event);
// The left mouse button pressed (SDL_MOUSEBUTTONDOWN) or released (SDL_MOUSEBUTTONUP) at a window point.
void PushMouseButton(Uint32 type, SDL_Point at);
// The mouse moved to a window point with the left button held.
void PushMouseDrag(SDL_Point at);

}  // namespace engine::testing
