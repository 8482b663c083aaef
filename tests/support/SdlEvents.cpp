/*
 * Queues SDL events on SDL's own event queue; the mouse helpers build theirs with the header's
 * functions.
 */
#include "tests/support/SdlEvents.h"

#include <gtest/gtest.h>

namespace engine::testing {

void PushSdlEvent(SDL_Event event) {
    // SDL_PushEvent answers 0 for an event dropped by a filter, so only 1 passes.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushMouseButton(Uint32 type, SDL_Point at) {
    PushSdlEvent(MouseButtonEvent(type, at));
}

void PushMouseDrag(SDL_Point at) {
    PushSdlEvent(MouseMotionEvent(at, true));
}

}  // namespace engine::testing
