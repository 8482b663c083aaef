/*
 * Keeps one process-wide window mode and an optional handler, and routes each resolution request
 * to that handler, or straight to Screen when none is set.
 */
#include "engine/core/ScreenMode.h"

#include <utility>

#include "engine/core/Screen.h"

namespace engine {
namespace {

struct ModeState {
    FullScreenMode mode = FullScreenMode::MaximizedWindow;
    ScreenMode::Handler handler;
};

ModeState& State() {
    static ModeState state;
    return state;
}

}  // namespace

void ScreenMode::SetResolution(int width, int height, FullScreenMode mode) {
    ModeState& state = State();
    // Stored before the handler runs, so GetMode called from inside it already gives the new mode.
    state.mode = mode;
    if (state.handler) {
        state.handler(width, height, mode);
    } else {
        Screen::SetSize(width, height);
    }
}

FullScreenMode ScreenMode::GetMode() {
    return State().mode;
}

void ScreenMode::SetHandler(Handler handler) {
    State().handler = std::move(handler);
}

}  // namespace engine
