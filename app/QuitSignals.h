#pragma once

#include "engine/core/Behaviour.h"

namespace client {

// SIGINT, SIGTERM and SIGHUP ask the client to quit through its own quit path at the next frame, so the
// preferences and the session end as after a normal quit. A second signal ends the process at once.
class QuitSignals {
public:
    static void Install();
    // The first signal received; 0 while none came.
    static int Received();
    // The exit status of a run ended by that signal (128 + its number).
    static int ExitStatus();
};

// Turns a received quit signal, or a quit the engine was asked for (the window closed), into the game's quit,
// checked once a frame on the main thread: on the desktop every quit is the user's, never a crash to report.
class QuitWatcher final : public engine::Behaviour {
public:
    void Update() override;

private:
    bool mQuitting = false;
};

}  // namespace client
