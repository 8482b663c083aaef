#pragma once

#include "engine/core/FrameWake.h"

namespace engine {

// What a suspended routine waits for; the scheduler asks it once per frame, never in the frame it was set.
class RoutineWait {
public:
    virtual bool IsReady() const = 0;
    // When asking again can first give a different answer, read once when the routine suspends: a wait
    // that polls is asked every frame; one on a time is over once the clock reaches it, which the scheduler
    // sees without asking; one on state is asked before every skip as well.
    virtual FrameWake GetWake() const { return FrameWake::NextFrame(); }

protected:
    ~RoutineWait() = default;
};

}  // namespace engine
