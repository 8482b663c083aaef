#pragma once

#include "engine/core/FrameWake.h"

namespace engine {

// What a suspended routine waits for; the scheduler asks it once per frame, never in the frame it was set.
class RoutineWait {
public:
    virtual bool IsReady() const = 0;
    // When asking again can first give a different answer; a wait that polls is asked every frame.
    virtual FrameWake GetWake() const { return FrameWake::NextFrame(); }

protected:
    ~RoutineWait() = default;
};

}  // namespace engine
